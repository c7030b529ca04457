#ifndef TESTS_HOST_READER_MODEL_ADIF_READER_MODEL_H_
#define TESTS_HOST_READER_MODEL_ADIF_READER_MODEL_H_

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adif_input_model.h"

namespace zmtcup {
namespace model {

// One ADIF record (or the header): field names in upper case, since ADIF
// names are case-insensitive; values exactly as the file holds them.
using AdifFields = std::map<std::string, std::string>;

struct AdifLog {
  AdifFields header;
  std::vector<AdifFields> records;
};

// Where and why a log could not be read, or what in it deserves a warning.
// `record` counts from 1; 0 means the header. `field` is empty when the
// fault is not inside a field.
struct AdifError {
  std::size_t record = 0;
  std::size_t line = 0;
  std::string field;
  std::string message;
};
using AdifWarning = AdifError;

// One record as the reader hands it over.
struct AdifRecord {
  std::size_t number = 0;  // from 1, in log order
  std::size_t line = 0;    // of its first tag
  AdifFields fields;
  std::map<std::string, std::size_t> lines;  // the line of each field's tag
  std::vector<AdifWarning> warnings;
};

struct AdifReadOptions {
  // A field repeated inside a record refuses the log; otherwise the last
  // value wins and the record carries a warning.
  bool strict = false;
  // The fields to keep (upper-case names); null keeps all. Values of the
  // others are skipped without being held in memory.
  std::function<bool(const std::string&)> keepField;
};

// Reads an ADI file (ADIF 3, tag-based; not the XML form ADX) one record at
// a time: an optional header closed by <EOH>, then records of
// <NAME:LENGTH[:TYPE]>value fields closed by <EOR>, with lengths counted in
// bytes. Text between fields is ignored, and so are tags without a length
// such as <APP_LoTW_EOF>. Only the record being read is held in memory.
class AdifReader {
 public:
  AdifReader(AdifInput* input, AdifReadOptions options);

  // The next record: true with it, false at the end of the log (with an
  // empty `error->message`) or when the bytes are not such a file.
  bool Next(AdifRecord* record, AdifError* error);

  // The header's fields; complete once Next has returned a record or the end.
  const AdifFields& header() const { return header_; }

 private:
  struct Tag;
  bool Start(AdifError* error);
  bool ReadHeaderText(AdifError* error);
  bool ReadTag(Tag* tag, AdifError* error);
  bool AddField(AdifRecord* item, const Tag& tag, AdifError* error);
  bool HeaderComesFirst();
  bool Fail(std::size_t line, std::size_t record, const std::string& field,
            const std::string& message, AdifError* error);

  AdifInput* input_;
  AdifReadOptions options_;
  AdifFields header_;
  bool started_ = false;
  bool headerDone_ = false;
  bool ended_ = false;
  std::size_t records_ = 0;
};

// Reads a whole ADI text at once (for small logs and tests).
bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error,
              const AdifReadOptions& options = AdifReadOptions());

// "record 3 (line 17), field FREQ: ..." for messages.
std::string DescribeAdifError(const AdifError& error);

}  // namespace model
}  // namespace zmtcup

#endif  // TESTS_HOST_READER_MODEL_ADIF_READER_MODEL_H_

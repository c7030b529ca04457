#ifndef HOST_ADIF_ADIF_READER_H_
#define HOST_ADIF_ADIF_READER_H_

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "adif/adif_error.h"
#include "adif/adif_field_set.h"
#include "adif/adif_input.h"
#include "adif/adif_record.h"
#include "adif/adif_tag.h"

namespace zmtcup {

// Fields by upper-case name, values exactly as the file holds them.
using AdifFields = std::map<std::string, std::string>;

struct AdifLog {
  AdifFields header;
  std::vector<AdifFields> records;
};

struct AdifReadOptions {
  // A field repeated inside a record refuses the log; otherwise the last
  // value wins and the record carries a warning.
  bool strict = false;
};

// Reads an ADI file (ADIF 3, tag-based; not the XML form ADX) one record at
// a time: an optional header closed by <EOH>, then records of
// <NAME:LENGTH[:TYPE]>value fields closed by <EOR>, with lengths counted in
// bytes. Text between fields is ignored, and so are tags without a length
// such as <APP_LoTW_EOF>. Only the record being read is held in memory, and
// of it only the values of the fields asked for; the others are passed over.
class AdifReader {
 public:
  // Keeps the values of the fields of `wanted` (which must outlive the
  // reader), or of every field when it is null.
  AdifReader(AdifInput* input, const AdifFieldSet* wanted,
             AdifReadOptions options);
  ~AdifReader();
  AdifReader(const AdifReader&) = delete;
  AdifReader& operator=(const AdifReader&) = delete;

  // Reads the next record into record(): true with it, false at the end of
  // the log (with an empty `error->message`) or when the bytes are not such
  // a file.
  bool Next(AdifError* error);
  // The record last read; its storage is used again by the next one.
  const AdifRecord& record() const { return record_; }

  // The header's fields that are kept; complete once Next has returned a
  // record or the end.
  const AdifFields& header() const { return header_; }

 private:
  bool Start(AdifError* error);
  bool ReadHeaderText(AdifError* error);
  bool ReadField(const AdifTag& tag, AdifError* error);
  enum class Plain { kNotPlain, kRead, kFailed };
  Plain ReadPlainField(bool* any, std::size_t* lastTagLine, AdifError* error);
  bool ValueShort(std::size_t line, const std::string& name,
                  std::size_t lengthSize, std::size_t valueSize,
                  AdifError* error);
  bool Repeated(std::size_t line, const AdifRecord::Placed& placed,
                AdifError* error);
  bool HeaderComesFirst();
  bool Place(std::size_t line, const std::string& field,
             const std::string& message, AdifError* error);
  bool Fail(std::size_t line, std::size_t record, const std::string& field,
            const std::string& message, AdifError* error);

  AdifInput* input_;
  AdifFieldSet none_;  // the set when every field is kept
  const AdifFieldSet* wanted_;
  bool keepAll_;
  AdifReadOptions options_;
  AdifRecord record_;
  AdifFields header_;
  bool started_ = false;
  bool headerDone_ = false;
  bool ended_ = false;
  std::size_t records_ = 0;
};

// Reads a whole ADI text at once, keeping every field (for small logs and
// tests).
bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error,
              const AdifReadOptions& options = AdifReadOptions());

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_READER_H_

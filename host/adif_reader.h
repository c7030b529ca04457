#ifndef HOST_ADIF_READER_H_
#define HOST_ADIF_READER_H_

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace zmtcup {

// One ADIF record (or the header): field names in upper case, since ADIF
// names are case-insensitive; values exactly as the file holds them.
using AdifFields = std::map<std::string, std::string>;

struct AdifLog {
  AdifFields header;
  std::vector<AdifFields> records;
};

// Where and why a log could not be read. `record` counts from 1; 0 means
// the header. `field` is empty when the fault is not inside a field.
struct AdifError {
  std::size_t record = 0;
  std::size_t line = 0;
  std::string field;
  std::string message;
};

// Reads an ADI file (ADIF 3, tag-based; not the XML form ADX): an optional
// header closed by <EOH>, then records of <NAME:LENGTH[:TYPE]>value fields
// closed by <EOR>, with lengths counted in bytes. Text between fields is
// ignored, and so are tags without a length such as <APP_LoTW_EOF>.
// Returns false and fills `error` when the bytes are not such a file.
bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error);

// "record 3 (line 17), field FREQ: ..." for messages.
std::string DescribeAdifError(const AdifError& error);

}  // namespace zmtcup

#endif  // HOST_ADIF_READER_H_

#ifndef HOST_LOG_FILE_H_
#define HOST_LOG_FILE_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "adif_reader.h"
#include "contact.h"
#include "contact_mapping.h"

namespace zmtcup {

// One record of a log, read and mapped.
struct LogEntry {
  std::size_t record = 0;  // from 1 in its file
  std::size_t line = 0;
  AdifFields fields;  // the fields the mapping and the own station read
  std::map<std::string, std::size_t> fieldLines;  // the line of each field
  Contact contact;
  // "record 3 (line 17), field FREQ: ..." for each thing worth a warning.
  std::vector<std::string> warnings;
};

// One pass over an ADI log from its first record to its last. Only the
// record at hand is held in memory, so a log can be read as often as a run
// needs without holding it.
class LogPass {
 public:
  LogPass(const MappingRules& rules, bool strict);
  ~LogPass();
  LogPass(const LogPass&) = delete;
  LogPass& operator=(const LogPass&) = delete;

  // Opens `path`, which must be a regular file (a folder, a FIFO or a device
  // is refused without being read). `shownName` names it in messages.
  bool Open(const std::string& path, const std::string& shownName,
            std::string* error);

  // The next record: true with it; false at the end (with an empty
  // `error`) or with a message that names the file and, for a malformed
  // log, the record, line and field: "LOG.adi: record 3 (line 17), field
  // FREQ: ...". A single-line field holding a control character is such a
  // fault.
  bool Next(LogEntry* entry, std::string* error);

 private:
  MappingRules rules_;
  bool strict_;
  std::string shownName_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<AdifInput> input_;
  std::unique_ptr<AdifReader> reader_;
};

}  // namespace zmtcup

#endif  // HOST_LOG_FILE_H_

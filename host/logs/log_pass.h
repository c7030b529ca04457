#ifndef HOST_LOGS_LOG_PASS_H_
#define HOST_LOGS_LOG_PASS_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "adif/adif_input.h"
#include "adif/adif_reader.h"
#include "logs/contact_mapping.h"
#include "logs/record_layout.h"
#include "plugin/contact.h"

namespace zmtcup {

// One record of a log, read and mapped; valid until the pass reads the
// next, which reuses its storage.
struct LogEntry {
  std::size_t record = 0;  // from 1 in its file
  std::size_t line = 0;
  // The fields the mapping and the own station read, and where each stands.
  const AdifRecord* fields = nullptr;
  const RecordLayout* layout = nullptr;
  ContactView contact;
  ZoneFrom zoneFrom = ZoneFrom::kItuzField;
  // "record 3 (line 17), field FREQ: ..." for each thing worth a warning.
  std::vector<std::string> warnings;
  // Set when the record is refused alone (the layout's refuseRecords): why,
  // with its place, as for a refused log. The contact is then none.
  std::string refusal;
};

// One pass over an ADI log from its first record to its last. Only the
// record at hand is held in memory, so a log can be read as often as a run
// needs without holding it.
class LogPass {
 public:
  // Without `texts` the contacts' texts are left empty: for a pass that
  // checks the log and takes its dates only.
  LogPass(const MappingRules& rules, bool strict, bool texts = true);
  ~LogPass();
  LogPass(const LogPass&) = delete;
  LogPass& operator=(const LogPass&) = delete;

  // Opens `path`, which must be a regular file (a folder, a FIFO or a device
  // is refused without being read). `shownName` names it in messages.
  bool Open(const std::string& path, const std::string& shownName,
            std::string* error);
  // Reads an open stream instead; the caller closes it. `window` is the
  // size in bytes of the reader's window on it.
  void Read(std::FILE* stream, const std::string& shownName,
            std::size_t window = AdifInput::kDefaultWindow);

  // Reads the next record into entry(): true with it; false at the end
  // (with an empty `error`) or with a message that names the file and, for
  // a malformed log, the record, line and field: "LOG.adi: record 3 (line
  // 17), field FREQ: ...". A single-line field holding a control character
  // is such a fault; with the rules' refuseRecords (and not strict) it, and
  // a call longer than kLongestCall, refuse the record alone instead: true
  // with entry().refusal set.
  bool Next(std::string* error);
  LogEntry& entry() { return entry_; }

 private:
  bool CallsFit(const AdifRecord& record, bool alone, std::string* error);
  void WarnOfBand(const AdifRecord& record,
                  std::vector<FieldFault>* notes) const;
  std::string Describe(const AdifRecord& record, const std::string& field,
                       const std::string& message) const;

  RecordLayout layout_;
  AdifReadOptions options_;
  std::string shownName_;
  std::FILE* file_ = nullptr;  // when opened here
  std::unique_ptr<AdifInput> input_;
  std::unique_ptr<AdifReader> reader_;
  bool texts_;
  LogEntry entry_;
  MappedContact mapped_;
  std::vector<FieldFault> notes_;
};

}  // namespace zmtcup

#endif  // HOST_LOGS_LOG_PASS_H_

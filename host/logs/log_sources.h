#ifndef HOST_LOGS_LOG_SOURCES_H_
#define HOST_LOGS_LOG_SOURCES_H_

#include <functional>
#include <string>
#include <vector>

#include "logs/contact_mapping.h"
#include "logs/log_pass.h"

namespace zmtcup {

// A log named on the command line, ready to be read as often as a run
// needs: standard input ("-") is spooled once to a temporary file.
struct LogSource {
  std::string path;       // absolute, so a change of folder does not matter
  std::string shownName;  // as the user named it; "standard input" for "-"
};

class LogSources {
 public:
  LogSources() = default;
  ~LogSources();
  LogSources(const LogSources&) = delete;
  LogSources& operator=(const LogSources&) = delete;

  // False with a message when standard input cannot be spooled.
  bool Prepare(const std::vector<std::string>& names, std::string* error);
  const std::vector<LogSource>& sources() const { return sources_; }

 private:
  std::vector<LogSource> sources_;
  std::string spool_;
};

// Where a pass over the logs has got to, for a message when memory runs out.
struct PassPosition {
  std::string log;
  std::size_t record = 0;
};

// Reads every record of the logs in order and hands each to `take`, an
// element of `sources` with it. False with a message naming file, record,
// line and field at the first fault. Without `texts` the contacts' texts
// are left empty. A record refused alone (the rules' refuseRecords) is not
// handed over: its refusal goes to `refused`, or without it fails the pass.
bool ForEachRecord(const std::vector<LogSource>& sources,
                   const MappingRules& rules, bool strict,
                   const std::function<void(const LogSource&, LogEntry&)>& take,
                   PassPosition* position, std::string* error,
                   bool texts = true,
                   std::vector<std::string>* refused = nullptr);

// "LOG.adi: record 3 (line 17), field MY_ITU_ZONE" when the record gives
// the own station's zone, else empty: where a message about the zone points.
std::string OwnZonePlace(const LogSource& source, const LogEntry& entry);

}  // namespace zmtcup

#endif  // HOST_LOGS_LOG_SOURCES_H_

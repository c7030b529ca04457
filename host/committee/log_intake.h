#ifndef HOST_COMMITTEE_LOG_INTAKE_H_
#define HOST_COMMITTEE_LOG_INTAKE_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "committee/categories.h"
#include "committee/worked_station_facts.h"

namespace zmtcup {
namespace report {

// The group a log whose category holds a value the setup dialog does not
// offer is ranked under, until the stations file gives a valid one.
constexpr const char* kCategoryNotValid = "not valid";

// What the committee made of one log on reading it, beside its contacts.
struct LogIntake {
  // Another log of the same station replaces this one: its index into the
  // committee's logs, and the rule that chose it.
  int32_t supersededBy = -1;
  std::string supersededReason;
  // Why the log cannot be scored although it was read ("no own ITU zone:
  // ..."); empty when it can.
  std::string unscorable;
  // What the stations file changed: "own ITU zone 29 -> 30 (stations file
  // line 4)".
  std::vector<std::string> overrides;
  CategoryCheck categories;
  // A Cabrillo log's worked stations, as their regions and zones were found.
  FillCounts filled;
  // The log's own folder under the output folder, for its module reports.
  std::string folder;
  // The module's reports of this log (check report, Cabrillo log): their
  // file names in `folder`.
  std::vector<std::string> moduleReports;
};

// Where a committee's run puts each log's module reports as they are made,
// so that no more than one is held at a time: the file's path in the output
// folder ("QQ1ABC/QQ1ABC.cbr") and its bytes. False with a reason.
class ModuleReportSink {
 public:
  virtual ~ModuleReportSink() = default;
  virtual bool Keep(const std::string& path, const std::string& bytes,
                    std::string* error) = 0;
};

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_LOG_INTAKE_H_

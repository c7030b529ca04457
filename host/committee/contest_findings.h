#ifndef HOST_COMMITTEE_CONTEST_FINDINGS_H_
#define HOST_COMMITTEE_CONTEST_FINDINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// A station that sent no log although many participants worked it: the
// committee asks it for its log.
struct MissingLog {
  std::string call;
  int32_t workedBy = 0;  // logs with a contact with it
};

// A call is listed once this many logs worked it.
constexpr int32_t kMissingLogMinimum = 3;

// The calls that at least `minimum` logs worked (a call busted by the log
// that holds it not counted) and that no log names as its own, most worked
// first (equal counts by call).
std::vector<MissingLog> MissingLogs(const CommitteeReport& report,
                                    int32_t minimum);

// A log whose station cost the other logs contacts: theirs not in its log,
// or its call busted by them.
struct CostlyLog {
  std::size_t checkLog = 0;  // index into CommitteeReport::checkLogs
  int32_t notInLog = 0;
  int32_t busted = 0;
};

// How many of them the results show.
constexpr std::size_t kCostliestShown = 10;

// The logs that cost the others most, at most `most`, largest sum first
// (equal sums by call); logs that cost nothing are left out.
std::vector<CostlyLog> CostliestLogs(const CommitteeReport& report,
                                     std::size_t most);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CONTEST_FINDINGS_H_

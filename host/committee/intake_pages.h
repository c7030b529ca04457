#ifndef HOST_COMMITTEE_INTAKE_PAGES_H_
#define HOST_COMMITTEE_INTAKE_PAGES_H_

#include <cstddef>
#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The results page's account of how the logs were taken in: the contest
// period, the stations file and what it changed, categories not valid or
// contradicted, CHECKLOG entries, superseded submissions, contacts whose
// worked station's region or zone was not found, and the files ignored.
std::string IntakeSections(const CommitteeReport& report);

// The same for one log, on its check page.
std::string IntakeOfLog(const CommitteeReport& report, std::size_t log);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_INTAKE_PAGES_H_

#ifndef HOST_COMMITTEE_CONTEST_FINDINGS_HTML_H_
#define HOST_COMMITTEE_CONTEST_FINDINGS_HTML_H_

#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The results page's sections on the contest as a whole: the logs to ask
// for (calls many participants worked that sent none) and the logs that
// cost the others most contacts. Each says so when it has nothing to list.
std::string MissingLogsHtml(const CommitteeReport& report);
std::string CostliestLogsHtml(const CommitteeReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CONTEST_FINDINGS_HTML_H_

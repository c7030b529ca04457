#ifndef HOST_COMMITTEE_COMMITTEE_PAGES_H_
#define HOST_COMMITTEE_COMMITTEE_PAGES_H_

#include <cstddef>
#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The committee's results page: the ranking, the logs not scored and the
// malformed ones, and each log's cross-check counts with a link to its
// check page.
std::string CommitteeResultsPage(const CommitteeReport& report);

// The check page of one log (an index into report.logs that is readable):
// every finding of the cross-check.
std::string CommitteeCheckPage(const CommitteeReport& report, std::size_t log);

// The check page's file name, beside the results page:
// "check-NNNN-CALL.html" with the log's place and its call made safe for a
// file name.
std::string CheckPageName(const CommitteeReport& report, std::size_t log);

// The results page's file name in the committee's output folder.
constexpr const char* kCommitteeResultsPage = "index.html";

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_COMMITTEE_PAGES_H_

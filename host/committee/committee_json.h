#ifndef HOST_COMMITTEE_COMMITTEE_JSON_H_
#define HOST_COMMITTEE_COMMITTEE_JSON_H_

#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The results page and every log's findings in one document, as the
// operator's JSON is written.
std::string CommitteeJson(const CommitteeReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_COMMITTEE_JSON_H_

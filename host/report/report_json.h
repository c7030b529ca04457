#ifndef HOST_REPORT_REPORT_JSON_H_
#define HOST_REPORT_REPORT_JSON_H_

#include <string>

#include "committee_run.h"
#include "operator_report.h"

namespace zmtcup {
namespace report {

// The pages' content for other tools: UTF-8 JSON, keys in a fixed order,
// two-blank indentation, a line feed at the end.
std::string OperatorJson(const OperatorReport& report);

// The results page and every log's findings in one document.
std::string CommitteeJson(const CommitteeReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_REPORT_JSON_H_

#ifndef HOST_REPORT_REPORT_JSON_H_
#define HOST_REPORT_REPORT_JSON_H_

#include <string>

#include "report/operator_report.h"

namespace zmtcup {
namespace report {

// The operator's page's content for other tools: UTF-8 JSON, keys in a
// fixed order, two-blank indentation, a line feed at the end.
std::string OperatorJson(const OperatorReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_REPORT_JSON_H_

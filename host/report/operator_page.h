#ifndef HOST_REPORT_OPERATOR_PAGE_H_
#define HOST_REPORT_OPERATOR_PAGE_H_

#include <string>

#include "report/operator_report.h"

namespace zmtcup {
namespace report {

// The operator's page of one log: self-contained HTML (UTF-8).
std::string OperatorPage(const OperatorReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_OPERATOR_PAGE_H_

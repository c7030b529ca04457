#ifndef HOST_REPORT_REPORT_OUTPUT_H_
#define HOST_REPORT_REPORT_OUTPUT_H_

#include <string>

#include "report/operator_report.h"

namespace zmtcup {
namespace report {

// CSV only for the committee's results.
enum class ReportFormat { kHtml, kJson, kCsv };

// The operator's report as one page or one JSON document.
std::string RenderOperator(const OperatorReport& report, ReportFormat format);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_REPORT_OUTPUT_H_

#include "report/report_output.h"

#include "report/operator_page.h"
#include "report/report_json.h"

namespace zmtcup {
namespace report {

std::string RenderOperator(const OperatorReport& report, ReportFormat format) {
  return format == ReportFormat::kJson ? OperatorJson(report)
                                       : OperatorPage(report);
}

}  // namespace report
}  // namespace zmtcup

#include "report_output.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "report_json.h"
#include "report_pages.h"

namespace zmtcup {
namespace report {
namespace {

bool WriteFile(const std::string& path, const std::string& bytes,
               std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out) return true;
  *error = path + ": cannot be written";
  return false;
}

}  // namespace

std::string RenderOperator(const OperatorReport& report, ReportFormat format) {
  return format == ReportFormat::kJson ? OperatorJson(report)
                                       : OperatorPage(report);
}

bool WriteCommitteeOutput(const CommitteeReport& report,
                          const std::string& folder, ReportFormat format,
                          std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(std::filesystem::u8path(folder), code);
  if (code) {
    *error = folder + ": cannot be made: " + code.message();
    return false;
  }
  const std::string prefix = folder + "/";
  if (format == ReportFormat::kJson)
    return WriteFile(prefix + "committee.json", CommitteeJson(report), error);
  if (!WriteFile(prefix + kCommitteeResultsPage, CommitteeResultsPage(report),
                 error))
    return false;
  for (std::size_t i = 0; i < report.logs.size(); ++i) {
    if (!report.logs[i].readable) continue;
    if (!WriteFile(prefix + CheckPageName(report, i),
                   CommitteeCheckPage(report, i), error))
      return false;
  }
  return true;
}

}  // namespace report
}  // namespace zmtcup

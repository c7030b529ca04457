#include "committee/committee_output.h"

#include "committee/committee_json.h"
#include "committee/committee_pages.h"
#include "system/host_system.h"

namespace zmtcup {
namespace report {
namespace {

// Makes `folder` and the folders above it that are missing.
bool MakeFolders(const std::string& folder, std::string* error) {
  std::string reason;
  if (MakeFolder(folder, &reason)) return true;
  const std::size_t end = folder.find_last_not_of("/\\");
  const std::size_t slash =
      end == std::string::npos ? end : folder.find_last_of("/\\", end);
  std::string ignored;
  if (slash == std::string::npos || slash == 0 ||
      !MakeFolders(folder.substr(0, slash), &ignored) ||
      !MakeFolder(folder, &reason)) {
    *error = folder + ": cannot be made: " + reason;
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, const std::string& bytes,
               std::string* error) {
  std::string reason;
  if (WriteWholeFile(path, bytes, &reason)) return true;
  *error = path + ": cannot be written: " + reason;
  return false;
}

}  // namespace

bool WriteCommitteeOutput(const CommitteeReport& report,
                          const std::string& folder, ReportFormat format,
                          std::string* error) {
  if (!MakeFolders(folder, error)) return false;
  const std::string prefix = folder + "/";
  if (format == ReportFormat::kJson)
    return WriteFile(prefix + kCommitteeJsonFile, CommitteeJson(report), error);
  // The check pages first: the results page that links them comes last.
  for (std::size_t i = 0; i < report.logs.size(); ++i) {
    if (!report.logs[i].readable) continue;
    if (!WriteFile(prefix + CheckPageName(report, i),
                   CommitteeCheckPage(report, i), error))
      return false;
  }
  // Each log's module reports in a folder of its own: logs whose calls
  // differ only in case or separators never write over each other's.
  for (const CommitteeLog& log : report.logs) {
    if (log.intake.moduleReports.empty()) continue;
    const std::string own = prefix + log.intake.folder;
    if (!MakeFolders(own, error)) return false;
    for (const auto& file : log.intake.moduleReports)
      if (!WriteFile(own + "/" + file.first, file.second, error)) return false;
  }
  return WriteFile(prefix + kCommitteeResultsPage, CommitteeResultsPage(report),
                   error);
}

}  // namespace report
}  // namespace zmtcup

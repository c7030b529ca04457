#include "committee/committee_output.h"

#include <vector>

#include "committee/committee_json.h"
#include "committee/committee_pages.h"
#include "committee/output_folder.h"
#include "committee/participant_report.h"
#include "committee/results_table_csv.h"

namespace zmtcup {
namespace report {

bool WriteCommitteeOutput(const CommitteeReport& report,
                          const std::string& folder, ReportFormat format,
                          std::string* error) {
  // One file is replaced whole on its own, beside whatever else the folder
  // holds; the pages, which link each other, only as a folder.
  if (format == ReportFormat::kJson) {
    return WriteFileInFolder(folder, {kCommitteeJsonFile, CommitteeJson(report)},
                             error);
  }
  if (format == ReportFormat::kCsv) {
    return WriteFileInFolder(folder, {kCommitteeCsvFile, ResultsCsv(report)},
                             error);
  }
  std::vector<OutputFile> files;
  for (std::size_t i = 0; i < report.logs.size(); ++i) {
    if (!report.logs[i].readable) continue;
    files.emplace_back(ParticipantTextName(report, i),
                       ParticipantText(report, i));
    files.emplace_back(CheckPageName(report, i), CommitteeCheckPage(report, i));
  }
  // Each log's module reports in a folder of its own: logs whose calls
  // differ only in case or separators never write over each other's.
  for (const CommitteeLog& log : report.logs) {
    for (const auto& file : log.intake.moduleReports)
      files.emplace_back(log.intake.folder + "/" + file.first, file.second);
  }
  files.emplace_back(kCommitteeResultsPage, CommitteeResultsPage(report));
  return WriteFolderWhole(folder, files, error);
}

}  // namespace report
}  // namespace zmtcup

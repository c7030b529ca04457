#include "committee/committee_output.h"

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
  StagedFolder staged;
  return staged.Open(folder, error) &&
         WriteCommitteePages(report, &staged, error);
}

bool WriteCommitteePages(const CommitteeReport& report, StagedFolder* folder,
                         std::string* error) {
  // Each page is made and written before the next: a contest of many logs
  // never holds its pages at once.
  for (std::size_t i = 0; i < report.logs.size(); ++i) {
    if (!report.logs[i].readable) continue;
    if (!folder->Write({ParticipantTextName(report, i),
                        ParticipantText(report, i)},
                       error) ||
        !folder->Write({CheckPageName(report, i), CommitteeCheckPage(report, i)},
                       error))
      return false;
  }
  return folder->Write({kCommitteeResultsPage, CommitteeResultsPage(report)},
                       error) &&
         folder->Commit(error);
}

}  // namespace report
}  // namespace zmtcup

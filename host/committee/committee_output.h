#ifndef HOST_COMMITTEE_COMMITTEE_OUTPUT_H_
#define HOST_COMMITTEE_COMMITTEE_OUTPUT_H_

#include <string>

#include "committee/committee_run.h"
#include "committee/output_folder.h"
#include "report/report_output.h"

namespace zmtcup {
namespace report {

// The committee's JSON file in its output folder.
constexpr const char* kCommitteeJsonFile = "committee.json";

// Writes the committee's output into `folder`: the results page index.html
// and a check page per readable log, as a folder that replaces the earlier
// one whole (see output_folder.h), so a failure leaves the earlier pages as
// they were and no page of an earlier run stays; or the one file
// committee.json, replaced whole beside the folder's other files. False with
// a message naming the folder or the file that could not be written.
// The logs' module reports are in the pages' folder only when the run kept
// them there: see WriteCommitteePages.
bool WriteCommitteeOutput(const CommitteeReport& report,
                          const std::string& folder, ReportFormat format,
                          std::string* error);

// Writes the pages into `folder`, opened before the run so that the run
// kept each log's module reports there (CommitteeOptions::reports), one
// page at a time, and commits it. False with a message naming the folder
// or the file.
bool WriteCommitteePages(const CommitteeReport& report, StagedFolder* folder,
                         std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_COMMITTEE_OUTPUT_H_

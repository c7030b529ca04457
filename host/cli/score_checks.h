#ifndef HOST_CLI_SCORE_CHECKS_H_
#define HOST_CLI_SCORE_CHECKS_H_

#include <string>
#include <vector>

#include "cli/score_report.h"
#include "cli/working_folder.h"

namespace zmtcup {

// Reads back what the plug-in was to write in the working folder after a
// scoring run: the check report (made afresh at every reset, so it must
// have changed from `reportBefore`, the FileState it had before the run,
// and hold a line per refused contact), the settings' Claimed score and,
// with `cabrillo`, the Cabrillo log its message names. What is there goes
// to `report->written` and the refusal reasons to `report->refusalReasons`;
// each file that is not there as it should be is named in `failures` with
// the reason.
void CheckWrittenFiles(const WorkingFolder& folder, bool cabrillo,
                       const std::string& reportBefore, ScoreReport* report,
                       std::vector<std::string>* failures);

}  // namespace zmtcup

#endif  // HOST_CLI_SCORE_CHECKS_H_

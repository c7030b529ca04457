#ifndef STATS_FRAME_MODULE_STATE_H_
#define STATS_FRAME_MODULE_STATE_H_

#include <string>
#include <vector>

#include "reports/ubn_report.h"
#include "scoring/call_history.h"
#include "scoring/ledger.h"
#include "scoring/tally.h"
#include "settings/contest_settings.h"

namespace stats {

// The call-history file's relative path, written as on Windows.
extern const char kCallHistoryPath[];

// Everything the module keeps between calls. The host's interface is a set
// of plain functions with no handle, so this state is necessarily one per
// loaded library: created empty at load, alive until unload.
struct ModuleState {
  ModuleState();

  Ledger ledger;
  // The tally's answers for the calls of `ledger`; emptied with it.
  MemberAnswers memberAnswers;
  std::string ownCall;
  int32_t ownZone = 0;
  std::string ownRegion;
  std::string contestDate;  // at most 10 characters
  int cabrilloOnResult = 0;
  UbnReport ubnReport;
  CallHistory callHistory;
  std::string resultText;
  // Loaded by the settings cycle of a reset that asks for a Cabrillo log.
  ContestSettings contestSettings;
  // The QSO lines of the last Cabrillo export.
  std::vector<std::string> cabrilloLines;
};

ModuleState& Module();

// Brings the module back to its state at load (for tests that drive the
// entry points one scenario after another in one process).
void ResetModuleForTesting();

}  // namespace stats

#endif  // STATS_FRAME_MODULE_STATE_H_

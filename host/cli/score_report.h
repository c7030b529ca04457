#ifndef HOST_CLI_SCORE_REPORT_H_
#define HOST_CLI_SCORE_REPORT_H_

#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/score_passes.h"
#include "plugin/contact.h"
#include "plugin/results_table.h"

namespace zmtcup {

// Everything a scoring run tells its user, gathered before it is printed.
struct ScoreReport {
  std::vector<std::string> logs;
  OwnStation own;
  ScoringPass pass;        // the last pass through the plug-in
  ResultsTable table;      // read back from pass.results
  int claimedScore = 0;    // the score of the pass without Cabrillo export
  // Reasons in the order of pass.refused, as the check report gives them.
  std::vector<std::string> refusalReasons;
  std::string checkReport;  // as shown, e.g. "work/QQ1ABC-ubn.txt"
  std::vector<std::string> written;  // files written, as shown
  std::vector<std::string> warnings;
  // Records refused alone before scoring, with their places and reasons.
  std::vector<std::string> refusedRecords;
  // The country file used (empty: none), the contacts whose zone it gave,
  // and the contacts scored in zone 0 for want of one.
  std::string countryFile;
  std::size_t zoneFromCountryFile = 0;
  std::vector<std::string> zoneZero;  // "LOG record 3 (CALL)"
  // The plug-in's messages, each once, with how often it came.
  std::vector<std::pair<std::string, std::size_t>> messages;
};

// The summary after the results text: the contacts read, accepted and
// refused (with the check report), the refused by reason, the repeats (all
// of them with `listRepeats`) and the files written. Plain ASCII save the
// calls, which are given as handed to the plug-in; lines end in LF.
std::string SummaryText(const ScoreReport& report, bool listRepeats);

// The whole run for scripts: band rows, totals and score as the plug-in's
// results text gives them, refused contacts with reasons, repeats, the
// files written, warnings and messages. UTF-8, ending in LF.
std::string ScoreJson(const ScoreReport& report);

}  // namespace zmtcup

#endif  // HOST_CLI_SCORE_REPORT_H_

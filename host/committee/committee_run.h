#ifndef HOST_COMMITTEE_COMMITTEE_RUN_H_
#define HOST_COMMITTEE_COMMITTEE_RUN_H_

#include <cstddef>
#include <string>
#include <vector>

#include "committee/checked_score.h"
#include "committee/cross_check.h"
#include "committee/log_folder.h"
#include "committee/log_intake.h"
#include "committee/stations_file.h"
#include "logs/contact_mapping.h"
#include "logs/log_sources.h"
#include "logs/report_log.h"
#include "plugin/results_table.h"
#include "report/scoring_module.h"

namespace zmtcup {
namespace report {

// One log the committee received, as the results page lists it.
struct CommitteeLog {
  std::string path;  // as the user named it
  // False for a log that cannot be read or is malformed: `error` names the
  // file, record, line and field, and the log takes no further part.
  bool readable = false;
  std::string error;
  LogKind kind = LogKind::kAdif;
  std::string call;
  std::string category;  // CATEGORY-OPERATOR where the log says it
  // An ADIF log scored through the module; otherwise `notScored` says why
  // (a Cabrillo log's lines lack the worked station's region and zone).
  bool scored = false;
  std::string notScored;
  std::size_t contactsRead = 0, accepted = 0, refused = 0;
  ResultsTable results;
  int32_t checkLog = -1;  // index into CommitteeReport::checkLogs
  CheckCounts counts;
  // Scored again with the contacts that fail the check removed.
  CheckedScore checked;
  // What reading the log warned about (file, record, line, field).
  std::vector<std::string> warnings;
  LogIntake intake;
};

// A ranking group: the scored logs of one category, best checked score
// first (equal scores by call sign).
struct RankGroup {
  std::string category;           // empty: the logs that do not say it
  std::vector<std::size_t> logs;  // indexes into CommitteeReport::logs
  // Each log's place, from 1; equal scores share a place (1, 2, 2, 4).
  std::vector<int32_t> places;
};

// The score a log is ranked by: its checked score, or its claimed one when
// it could not be scored again.
int64_t RankedScore(const CommitteeLog& log);

// The places of scores ranked best first: from 1, equal scores share the
// place of the first of them (1, 2, 2, 4).
std::vector<int32_t> SharedPlaces(const std::vector<int64_t>& scores);

struct CommitteeReport {
  CrossCheckOptions options;
  ScoringPolicy policy;
  std::vector<CommitteeLog> logs;   // in the order given
  std::vector<RankGroup> ranking;   // categories by name, "not given" last
  std::vector<CheckLog> checkLogs;  // the readable logs' contacts
  CrossCheck check;                 // verdicts by checkLogs index
  std::vector<IgnoredFile> ignored;  // files of the folders that are no log
  std::string stationsFile;          // as named; empty: none
  // The module's reports that are not this run's (left as they were by a
  // full disk or a read-only file, or short of refused contacts), each
  // with its name and reason: the run has failed, whatever it wrote.
  std::vector<std::string> moduleFailures;
};

struct CommitteeOptions {
  MappingRules rules;
  bool strict = false;  // a record that names a field twice refuses its log
  CrossCheckOptions check;
  ScoringPolicy policy;
  StationsFile stations;  // --stations; empty: none
  std::vector<IgnoredFile> ignored;  // listed on the pages as they are
  // Each scored log's Cabrillo log as the module exports it, for the log's
  // own folder beside its check report.
  bool exportCabrillo = false;
  // Where each log's module reports go as they are made; null: they are
  // only named.
  ModuleReportSink* reports = nullptr;
};

// Reads every log, scores each log through the module one after the
// other (a reset with the own station from the log's first records, every
// contact, the result; with exportCabrillo a second pass that exports),
// cross-checks all readable logs, then scores each scored log again
// without the contacts the check removes (the log is read a second time
// rather than held). A log that cannot be read or scored is listed with
// its reason; the others go on.
// The module's files land in the current directory, its settings file
// (Plugins/KESTA.ini) too.
void RunCommittee(const std::vector<LogSource>& logs, ScoringModule* module,
                  const CommitteeOptions& options, CommitteeReport* report);

// The same for logs named by their paths.
void RunCommittee(const std::vector<std::string>& paths, ScoringModule* module,
                  const CommitteeOptions& options, CommitteeReport* report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_COMMITTEE_RUN_H_

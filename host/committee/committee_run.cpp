/*
 * Runs the committee over a set of logs. It reads them, scores readable logs that no other log
 * supersedes with the scoring module, and cross-checks all readable logs together. It then scores
 * each scored log again with the verdicts applied and ranks the results by category. RunCommittee
 * keeps that order because each step needs the one before. Each ReportLog is dropped once ForCheck
 * has copied what the check uses, so the checked scoring reads the file again. Failures of the
 * module's reports are gathered in moduleFailures and do not stop the run.
 */
#include "committee/committee_run.h"

#include <algorithm>
#include <map>

#include "committee/cabrillo_answers.h"
#include "committee/committee_intake.h"
#include "plugin/module_file_names.h"
#include "plugin/output_text.h"
#include "report/check_report_text.h"
#include "report/civil_time.h"
#include "report/operator_report.h"
#include "system/host_system.h"

namespace zmtcup {
namespace report {
namespace {

// Copies only what the cross-check compares; a log that names no own station keeps the default
// ownRegion and ownZone, and the reason is discarded.
CheckLog ForCheck(const ReportLog& log) {
  CheckLog check;
  check.call = log.stationCall;
  // What the log says of its own station; a log that does not say is
  // still cross-checked, only its fields are not.
  OwnStation own;
  std::string unknown;
  if (OwnStationOfLog(log, &own, &unknown)) {
    check.ownRegion = own.region;
    check.ownZone = own.zone;
  }
  check.contacts.reserve(log.contacts.size());
  for (const Contact& c : log.contacts) {
    CheckContact k;
    k.call = c.call;
    k.band = c.band;
    k.mode = c.mode;
    k.exchSent = c.exchSent;
    k.exchReceived = c.exchReceived;
    k.hasTime = c.hasTime;
    // OLE days become seconds so the check can compare times and shifts in seconds; a contact
    // without a time gets 0 beside hasTime false.
    k.time = c.hasTime ? SecondsOfOleDays(c.days) : 0;
    k.region = c.region;
    k.zone = c.ituZone;
    check.contacts.push_back(std::move(k));
  }
  return check;
}

// Why the check report the module just wrote for `entry` is not this run's
// (`stateBefore` is the file's state before the run); empty when it is:
// written anew, a regular file, a line per refused contact.
std::string CheckReportFault(const std::string& name,
                             const std::string& stateBefore,
                             const std::string& bytes,
                             const CommitteeLog& entry) {
  const std::string shown = "the check report " + name + " of " + entry.path;
  const std::string state = FileState(name);
  // The report counts as not written when the file has no state now, is unchanged from before the
  // module ran, or is not a regular file. A file left from an earlier run is caught by its
  // unchanged state.
  if (state.empty() || state == stateBefore || !IsRegularFile(name))
    return shown + " could not be written: " + WhyNotWritten(name);
  // Counts refusal lines over every group: a log with 3 refused contacts needs exactly 3.
  std::size_t lines = 0;
  for (const RefusalGroup& group : GroupCheckReport(bytes))
    lines += group.lines.size();
  if (lines != entry.refused) {
    return shown + " holds " + std::to_string(lines) + " of " +
           std::to_string(entry.refused) +
           " refused contacts: " + WhyNotWritten(name);
  }
  return std::string();
}

// Names a module report of `entry` and hands its bytes on.
void KeepModuleReport(const std::string& name, const std::string& bytes,
                      ModuleReportSink* reports, CommitteeLog* entry,
                      std::vector<std::string>* moduleFailures) {
  // The name is recorded even without a sink or when keeping fails; a failure only adds its
  // message.
  entry->intake.moduleReports.push_back(name);
  std::string error;
  if (reports != nullptr &&
      !reports->Keep(entry->intake.folder + "/" + name, bytes, &error))
    moduleFailures->push_back(error);
}

// Stops at the first reason not to score: intake found the log unscorable, it names no own
// station, or the module's result text cannot be parsed. Each sets notScored and leaves scored
// false.
void Score(const ReportLog& log, ScoringModule* module,
           const CommitteeOptions& options, CommitteeLog* entry,
           std::vector<std::string>* moduleFailures) {
  if (!entry->intake.unscorable.empty()) {
    entry->notScored = entry->intake.unscorable;
    return;
  }
  OwnStation own;
  std::string reason;
  if (!OwnStationOfLog(log, &own, &reason)) {
    entry->notScored = reason;
    return;
  }
  // The report file's state is taken before Reset, so CheckReportFault can tell a file written now
  // from an older one.
  const std::string reportState = FileState(CheckReportName(own.call));
  module->Reset(own);
  for (const Contact& c : log.contacts) {
    if (module->Add(own.call, c)) ++entry->accepted;
  }
  // refused is every contact read that Add did not accept, so contactsRead must already hold the
  // log's count.
  entry->refused = entry->contactsRead - entry->accepted;
  int score = 0;
  const std::string text = module->Result(&score);
  if (!ParseResultsText(text, &entry->results, &reason)) {
    entry->notScored = "the module's answer cannot be read: " + reason;
    return;
  }
  // The log counts as scored before its check report is tested, so a report fault is only reported
  // and does not unscore it.
  entry->scored = true;
  std::string name;
  std::string bytes = module->CheckReport(own.call, &name);
  const std::string fault = CheckReportFault(CheckReportName(own.call),
                                             reportState, bytes, *entry);
  if (!fault.empty()) moduleFailures->push_back(fault);
  if (!name.empty())
    KeepModuleReport(name, bytes, options.reports, entry, moduleFailures);
  if (!options.exportCabrillo) return;
  // The result just asked for is the claimed score the export's header
  // carries, as a logger asks for the result before it exports.
  std::string error;
  if (!module->ExportCabrillo(
          own, log.contacts,
          CabrilloHeaderAnswers(log, own.call, entry->intake.categories),
          &name, &bytes, &error)) {
    moduleFailures->push_back("the Cabrillo log of " + entry->path +
                              " could not be exported: " + error);
    return;
  }
  KeepModuleReport(name, bytes, options.reports, entry, moduleFailures);
}

// Only scored logs that are not check logs are ranked. Logs with a category form groups in the
// map's sorted order, and logs without one form a last group with an empty name.
void Rank(CommitteeReport* report) {
  std::map<std::string, std::vector<std::size_t>> byCategory;
  std::vector<std::size_t> notGiven;
  for (std::size_t i = 0; i < report->logs.size(); ++i) {
    const CommitteeLog& log = report->logs[i];
    if (!log.scored || log.intake.categories.checkLog) continue;
    (log.category.empty() ? notGiven : byCategory[log.category]).push_back(i);
  }
  // Higher ranked score first; equal scores fall back to call order, so ties always sort the same
  // way.
  auto better = [report](std::size_t a, std::size_t b) {
    const CommitteeLog& x = report->logs[a];
    const CommitteeLog& y = report->logs[b];
    if (RankedScore(x) != RankedScore(y))
      return RankedScore(x) > RankedScore(y);
    return x.call < y.call;
  };
  auto placed = [report, &better](const std::string& category,
                                  std::vector<std::size_t> logs) {
    std::stable_sort(logs.begin(), logs.end(), better);
    std::vector<int64_t> scores;
    for (std::size_t i : logs) scores.push_back(RankedScore(report->logs[i]));
    report->ranking.push_back(
        RankGroup{category, std::move(logs), SharedPlaces(scores)});
  };
  for (auto& group : byCategory) placed(group.first, group.second);
  if (!notGiven.empty()) placed(std::string(), notGiven);
}

// The checked score of every scored log, each read again from its file.
void ScoreAllChecked(const std::vector<LogSource>& sources,
                     const LogReading& reading, ScoringModule* module,
                     CommitteeReport* report) {
  // sources[i] must be the source of report->logs[i]; a failed read leaves checked unscored with
  // the error, and RankedScore then uses the claimed score.
  for (std::size_t i = 0; i < report->logs.size(); ++i) {
    CommitteeLog& entry = report->logs[i];
    if (!entry.scored) continue;
    ReportLog log;
    std::string error;
    if (!ReadReportLog(sources[i], reading, &log, &error)) {
      entry.checked.notScored = error;
      continue;
    }
    ScoreChecked(log,
                 report->check.verdicts[static_cast<std::size_t>(
                     entry.checkLog)],
                 report->policy, module, &entry.checked);
  }
}

}  // namespace

// A log whose checked scoring failed, or never ran, is ranked on its claimed score.
int64_t RankedScore(const CommitteeLog& log) {
  return log.checked.scored ? log.checked.score : log.results.score;
}

// Expects scores in ranking order and gives equal neighbours the earlier place, skipping the
// places they use: scores 90, 80, 80, 70 give places 1, 2, 2, 4.
std::vector<int32_t> SharedPlaces(const std::vector<int64_t>& scores) {
  std::vector<int32_t> places;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const bool tied = i > 0 && scores[i] == scores[i - 1];
    places.push_back(tied ? places.back() : static_cast<int32_t>(i + 1));
  }
  return places;
}

void RunCommittee(const std::vector<LogSource>& logs, ScoringModule* module,
                  const CommitteeOptions& options, CommitteeReport* report) {
  *report = CommitteeReport();
  report->options = options.check;
  report->policy = options.policy;
  LogReading reading;
  reading.rules = options.rules;
  reading.strict = options.strict;
  report->ignored = options.ignored;
  report->stationsFile = options.stations.name;
  std::vector<ReportLog> read;
  // read is filled beside report->logs, one ReportLog per entry, so the loop below pairs them by
  // index.
  ReadCommitteeLogs(logs, reading, options.stations,
                    MemberListOfWorkingFolder(), &report->logs, &read);
  for (std::size_t i = 0; i < read.size(); ++i) {
    CommitteeLog& entry = report->logs[i];
    ReportLog log = std::move(read[i]);
    if (!entry.readable) continue;
    // A superseded log is not scored but is still cross-checked, marked superseded in its
    // CheckLog.
    if (entry.intake.supersededBy >= 0) {
      entry.notScored =
          "superseded by " +
          report->logs[static_cast<std::size_t>(entry.intake.supersededBy)]
              .path +
          " (" + entry.intake.supersededReason + ")";
    } else if (module != nullptr) {
      Score(log, module, options, &entry, &report->moduleFailures);
    } else {
      entry.notScored = "not scored";
    }
    // Only what the cross-check needs is held past this log.
    entry.checkLog = static_cast<int32_t>(report->checkLogs.size());
    report->checkLogs.push_back(ForCheck(log));
    report->checkLogs.back().superseded = entry.intake.supersededBy >= 0;
  }
  report->check = CrossCheckLogs(report->checkLogs, options.check);
  for (CommitteeLog& entry : report->logs) {
    if (entry.checkLog >= 0)
      entry.counts = CountVerdicts(
          report->check.verdicts[static_cast<std::size_t>(entry.checkLog)]);
  }
  // Without a module no log was scored, so there is nothing to score again.
  if (module != nullptr) ScoreAllChecked(logs, reading, module, report);
  Rank(report);
}

void RunCommittee(const std::vector<std::string>& paths, ScoringModule* module,
                  const CommitteeOptions& options, CommitteeReport* report) {
  std::vector<LogSource> logs;
  for (const std::string& path : paths) logs.push_back(LogSource{path, path});
  RunCommittee(logs, module, options, report);
}

}  // namespace report
}  // namespace zmtcup

// zmtcup committee (and report --committee): every log of a contest scored
// through the plug-in on its own, cross-checked, scored again without the
// contacts that fail the check and ranked; a folder of pages and reports,
// JSON or CSV.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/plugin_session.h"
#include "cli/working_folder.h"
#include "committee/committee_json.h"
#include "committee/committee_output.h"
#include "committee/committee_pages.h"
#include "committee/committee_run.h"
#include "committee/log_folder.h"
#include "committee/results_table_csv.h"
#include "committee/stations_file.h"
#include "logs/log_sources.h"
#include "plugin/dialog_answerer.h"
#include "report/report_json.h"
#include "report/report_output.h"
#include "report/scoring_module.h"
#include "system/host_system.h"
#include "system/whole_file.h"

namespace zmtcup {
namespace {

// The logs named on the command line: a file is a log, a folder gives its
// logs by name. Each is named in messages and pages as the user named it
// and read by its absolute path, since the run works in --dir.
bool GatherLogs(const std::vector<std::string>& names,
                std::vector<LogSource>* logs,
                std::vector<report::IgnoredFile>* ignored,
                std::string* error) {
  for (const std::string& name : names) {
    if (IsRegularFile(name)) {
      logs->push_back(LogSource{AbsolutePath(name), name});
      continue;
    }
    std::vector<std::string> paths;
    std::string listing;
    if (!report::ListLogFolder(name, &paths, &listing, ignored)) {
      std::string reason;
      std::FILE* file = OpenRegularFile(name, &reason);
      if (file != nullptr) std::fclose(file);
      *error = name + ": cannot be read: " + reason;
      return false;
    }
    if (paths.empty()) {
      Tell("zmtcup: warning: " + name +
           " holds no log (*.adi, *.adif, *.cbr, *.log)");
    }
    for (const std::string& path : paths)
      logs->push_back(LogSource{AbsolutePath(path), path});
  }
  return true;
}

// A message that names the output folder by its absolute path, as the user
// named it.
std::string AsGiven(const std::string& message, const std::string& absolute,
                    const std::string& given) {
  if (message.compare(0, absolute.size(), absolute) != 0) return message;
  return given + message.substr(absolute.size());
}

int32_t Findings(const report::CheckCounts& c) {
  return c.notInLog + c.bustedCall + c.exchangeMismatch + c.timeShift;
}

// The policy in force, then
// "14 logs: 11 scored, 1 not scored, 2 malformed; cross-check: 9 findings"
std::string Summary(const report::CommitteeReport& r) {
  std::size_t scored = 0, unscored = 0, malformed = 0;
  int64_t findings = 0;
  for (const report::CommitteeLog& log : r.logs) {
    if (!log.readable) {
      ++malformed;
    } else {
      ++(log.scored ? scored : unscored);
      findings += Findings(log.counts);
    }
  }
  return report::PolicyText(r.policy) + "\n" +
         std::to_string(r.logs.size()) + " logs: " + std::to_string(scored) +
         " scored, " + std::to_string(unscored) + " not scored, " +
         std::to_string(malformed) +
         " malformed; cross-check: " + std::to_string(findings) + " findings\n";
}

}  // namespace

int RunCommitteeReport(const CommonOptions& common,
                       const ReportOptions& options) {
  std::vector<LogSource> logs;
  std::string error;
  std::vector<report::IgnoredFile> ignored;
  if (!GatherLogs(options.logs, &logs, &ignored, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  // Named against the folder the command was given in, before --dir.
  const std::string output =
      options.output.empty() ? std::string() : AbsolutePath(options.output);

  PluginRun run;
  std::string started;
  if (!StartPluginRun(common, "report", &run, &started))
    return Fail(kExitFailure, started);
  PluginLibrary& plugin = run.plugin;

  report::CommitteeOptions committee;
  committee.rules.regionField = common.regionField;
  committee.strict = common.strict;
  committee.check.windowSeconds = int64_t{options.windowMinutes} * 60;
  committee.policy.removeUnique = options.removeUnique;
  committee.policy.penaltyContacts = options.penaltyContacts;
  committee.ignored = std::move(ignored);
  committee.check.hasPeriod = options.hasPeriod;
  committee.check.periodStart = options.periodStart;
  committee.check.periodEnd = options.periodEnd;
  if (!options.stations.empty() &&
      !report::LoadStationsFile(options.stations, &committee.stations, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  const bool json = options.form == ReportForm::kJson;
  const bool csv = options.form == ReportForm::kCsv;
  // The folder's settings are its station's own: every result the module
  // gives writes its claimed score there, and every export the setup
  // dialog's answers. They are put back as they were.
  if (!run.folder.Keep(kSettingsFile, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  // The folder of pages holds each log's Cabrillo log as the module exports
  // it. It is checked and begun before the run, which puts each log's module
  // reports there as they come.
  const bool pagesFolder = !output.empty() && !json && !csv;
  report::StagedFolder pages;
  if (pagesFolder) {
    // The module copies its insert file into every log it exports: text
    // of the folder's own station would stand in every participant's log.
    std::string insert, reason;
    if (ReadWholeFile(kCabrilloInsertFile, &insert, &reason) &&
        !insert.empty()) {
      return Fail(kExitFailure,
                  "zmtcup: " + run.folder.Shown(kCabrilloInsertFile) +
                      " holds text the module would copy into every log's "
                      "Cabrillo log; work in another folder (--dir), or "
                      "empty it");
    }
    if (!run.folder.Keep(kCabrilloInsertFile, &error))
      return Fail(kExitFailure, "zmtcup: " + error);
    if (!pages.Open(output, &error))
      return Fail(kExitFailure, "zmtcup: " + AsGiven(error, output,
                                                     options.output));
    committee.exportCabrillo = true;
    committee.reports = &pages;
  }
  report::CommitteeReport result;
  std::vector<PluginMessage> messages;
  {
    DialogAnswerer answerer(plugin, &messages);
    report::PluginModule module(plugin.entries(), &answerer, &messages);
    report::RunCommittee(logs, &module, committee, &result);
  }
  TellPluginMessages(messages, OutputForm::kUtf8);
  if (!run.folder.PutBack(&error)) result.moduleFailures.push_back(error);
  for (const report::CommitteeLog& log : result.logs) {
    for (const std::string& warning : log.warnings)
      Tell("zmtcup: warning: " + warning);
    if (!log.readable) {
      Tell("zmtcup: warning: " + log.error +
           "; the log is listed as malformed and takes no further part");
    }
  }

  // A module report that is not this run's would show an earlier run's
  // refusals as this one's: nothing is written, the earlier results stay.
  if (!result.moduleFailures.empty()) {
    for (std::size_t i = 0; i + 1 < result.moduleFailures.size(); ++i)
      Tell("zmtcup: " + result.moduleFailures[i]);
    return Fail(kExitFailure, "zmtcup: " + result.moduleFailures.back() +
                                  "; nothing was written");
  }

  if (output.empty()) {
    if (!WriteText(stdout,
                   csv ? report::ResultsCsv(result)
                       : report::CommitteeJson(result),
                   &error)) {
      return Fail(kExitFailure,
                  "zmtcup: the report could not be written to standard "
                  "output: " +
                      error);
    }
    return kExitOk;
  }
  const bool done =
      pagesFolder
          ? report::WriteCommitteePages(result, &pages, &error)
          : report::WriteCommitteeOutput(
                result, output,
                json ? report::ReportFormat::kJson : report::ReportFormat::kCsv,
                &error);
  if (!done)
    return Fail(kExitFailure,
                "zmtcup: " + AsGiven(error, output, options.output));
  std::size_t checkPages = 0;
  for (const report::CommitteeLog& log : result.logs)
    checkPages += log.readable ? 1 : 0;
  const std::string shown = options.output + "/";
  const std::string written =
      json  ? shown + report::kCommitteeJsonFile
      : csv ? shown + report::kCommitteeCsvFile
            : shown + report::kCommitteeResultsPage + ", " +
                  std::to_string(checkPages) + " check pages and " +
                  std::to_string(checkPages) + " text reports";
  if (!WriteText(stdout, Summary(result) + "written: " + written + "\n",
                 &error))
    return kExitFailure;
  return kExitOk;
}

}  // namespace zmtcup

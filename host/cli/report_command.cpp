// zmtcup report: one log's page (or JSON) through the plug-in, or with
// --committee the run over all the logs of a contest.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/own_station_choice.h"
#include "cli/plugin_session.h"
#include "cli/reading_messages.h"
#include "cli/score_passes.h"
#include "cli/working_folder.h"
#include "logs/country_file.h"
#include "logs/log_sources.h"
#include "logs/report_log.h"
#include "plugin/module_file_names.h"
#include "plugin/dialog_answerer.h"
#include "plugin/output_text.h"
#include "report/operator_report.h"
#include "report/report_output.h"
#include "report/scoring_module.h"
#include "system/host_system.h"

namespace zmtcup {
namespace {

// What zmtcup score would take from the same logs for the own station.
LogSurvey SurveyOf(const report::ReportLog& log) {
  LogSurvey survey;
  survey.contacts = log.contacts.size();
  survey.own.call = log.stationCall;
  survey.own.zone = log.ownZone;
  survey.own.region = log.ownRegion;
  survey.own.hasRegion = log.hasRegion;
  survey.zonePlace = log.ownZonePlace;
  survey.refused = log.refusedRecords;
  for (const Contact& c : log.contacts) {
    if (c.hasTime && (!survey.hasDate || c.days < survey.earliest)) {
      survey.hasDate = true;
      survey.earliest = c.days;
    }
  }
  return survey;
}

// The check report the run just made, or why the page cannot show it: its
// refusals are this run's only when the module wrote the file anew (a file
// left as it was, by a full disk or a read-only file, may hold an earlier
// run's lines) and it holds a line per refused contact.
bool CheckReportIsThisRuns(const WorkingFolder& folder,
                           const report::OperatorReport& result,
                           const std::string& stateBefore,
                           std::string* error) {
  const std::string& name = result.checkReportName;
  const std::string shown = "the check report " + folder.Shown(name);
  const std::string state = FileState(name);
  if (!state.empty() && !IsRegularFile(name)) {
    *error = shown + " could not be written: it names a device or a FIFO, "
                     "not a file";
    return false;
  }
  if (state.empty() || state == stateBefore) {
    *error = shown + " could not be written: " + WhyNotWritten(name);
    return false;
  }
  std::size_t lines = 0;
  for (const report::RefusalGroup& group : result.refusals)
    lines += group.lines.size();
  if (lines != result.refused) {
    *error = shown + " holds " + std::to_string(lines) + " of " +
             std::to_string(result.refused) +
             " refused contacts: " + WhyNotWritten(name);
    return false;
  }
  return true;
}

int OneLogsReport(const CommonOptions& common, const ReportOptions& options,
                  PassPosition* position) {
  LogSources logs;
  std::string error;
  if (!logs.Prepare(options.logs, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  // Named against the folder the command was given in, before --dir.
  const std::string output =
      options.output.empty() ? std::string() : AbsolutePath(options.output);

  // The logs are read to their end, and checked, before anything is loaded
  // or written; only their contacts are held.
  report::LogReading reading;
  reading.rules.regionField = common.regionField;
  reading.rules.refuseRecords = true;
  reading.strict = common.strict;
  CountryFile countries;
  ReadingNews news;
  if (!LoadCountryFile(common.countryFile, common.noCountryFile, &countries,
                       &news.countryFile, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  if (!news.countryFile.empty()) reading.rules.countries = &countries;
  report::ReportLog log;
  if (!report::ReadAdifLogs(logs.sources(), reading, &log, &error, position))
    return Fail(kExitFailure, "zmtcup: " + error);
  position->log.clear();
  // Logs of several stations make one page only when asked, as in score.
  if (logs.sources().size() > 1 && !options.merge) {
    LogSurvey survey;
    if (!SurveyLogs(logs.sources(), reading.rules, common.strict, &survey,
                    position, &error))
      return Fail(kExitFailure, "zmtcup: " + error);
    position->log.clear();
    if (survey.ownCalls.size() > 1) {
      std::string calls;
      for (const auto& call : survey.ownCalls)
        calls += (calls.empty() ? "" : ", ") + call.first + " (" +
                 call.second + ")";
      return Fail(kExitUsage,
                  "zmtcup report: the logs are of " +
                      std::to_string(survey.ownCalls.size()) +
                      " own calls: " + calls +
                      "; report each station's log alone, or give --merge "
                      "to report them as one");
    }
  }
  news.refused = log.refusedRecords;
  news.warnings = log.warnings;
  news.zoneZero = log.zoneZero;
  for (const std::string& line : ReadingMessages(news, common.allWarnings))
    Tell(line);
  OwnStation own;
  std::string message;
  const int status = ChooseOwnStation(
      options, SurveyOf(log), common.regionField, "report", &own, &message);
  if (status != kExitOk) return Fail(status, message);

  PluginRun run;
  std::string started;
  if (!StartPluginRun(common, "report", &run, &started))
    return Fail(kExitFailure, started);
  PluginLibrary& plugin = run.plugin;
  WorkingFolder& folder = run.folder;

  const std::string stateBefore = FileState(CheckReportName(own.call));
  report::OperatorReport result;
  std::vector<PluginMessage> messages;
  bool built;
  {
    DialogAnswerer answerer(plugin, &messages);
    report::PluginModule module(plugin.entries());
    built = report::BuildOperatorReport(log, own, &module, &result, &error);
  }
  TellPluginMessages(messages, OutputForm::kUtf8);
  if (!built) return Fail(kExitFailure, "zmtcup: " + error);
  if (!CheckReportIsThisRuns(folder, result, stateBefore, &error))
    return Fail(kExitFailure, "zmtcup report: " + error);

  const std::string text = report::RenderOperator(
      result, options.form == ReportForm::kJson ? report::ReportFormat::kJson
                                                : report::ReportFormat::kHtml);
  if (output.empty()) {
    if (!WriteText(stdout, text, &error)) {
      return Fail(kExitFailure,
                  "zmtcup: the report could not be written to standard "
                  "output: " +
                      error);
    }
    return kExitOk;
  }
  if (!WriteWholeFile(output, text, &error)) {
    return Fail(kExitFailure,
                "zmtcup: " + options.output + ": cannot be written: " + error);
  }
  if (!WriteText(stdout, "written: " + options.output + "\n", &error))
    return kExitFailure;
  return kExitOk;
}

}  // namespace

int RunReport(const CommonOptions& common, const ReportOptions& options) {
  if (options.committee) return RunCommitteeReport(common, options);
  PassPosition position;
  try {
    return OneLogsReport(common, options, &position);
  } catch (const std::bad_alloc&) {
    const std::string where = position.log.empty()
                                  ? std::string()
                                  : " after record " +
                                        std::to_string(position.record) +
                                        " of " + position.log;
    return Fail(kExitFailure,
                "zmtcup: out of memory" + where + "; the run is abandoned");
  }
}

}  // namespace zmtcup

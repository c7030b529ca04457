/*
 * Carries out the score command: it reads and checks every log once, settles the own station, then
 * drives the plug-in through one scoring pass and, when an export is asked for, a second pass that
 * answers the setup dialog and exports. ScoreRun holds the options and the state the steps share,
 * namely the mapping rules, country file, setup answers, read position and the growing
 * ScoreReport. Score runs the steps in a fixed order and returns an exit status at the first
 * fault. After the passes it gathers the plug-in's messages, parses the results, checks the
 * written files and prints text or JSON. Run wraps Score so that running out of memory ends with a
 * message naming the last record read.
 */
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/own_station_choice.h"
#include "cli/plugin_session.h"
#include "cli/reading_messages.h"
#include "cli/score_checks.h"
#include "cli/score_passes.h"
#include "cli/score_report.h"
#include "cli/setup_answers.h"
#include "cli/working_folder.h"
#include "logs/country_file.h"
#include "logs/log_sources.h"
#include "plugin/module_file_names.h"
#include "plugin/dialog_answerer.h"
#include "plugin/output_text.h"
#include "plugin/results_table.h"
#include "system/host_system.h"
#include "system/whole_file.h"

namespace zmtcup {
namespace {

// Made for one command: it keeps references to both option sets, which must outlive it, as they do
// for RunScore's temporary.
class ScoreRun {
 public:
  ScoreRun(const CommonOptions& common, const ScoreOptions& options)
      : common_(common), options_(options) {
    rules_.regionField = common.regionField;
    rules_.refuseRecords = true;
  }

  int Run() {
    try {
      return Score();
    } catch (const std::bad_alloc&) {
      // SurveyLogs and RunScoringPass update position_ as they read, so an empty log name means
      // memory ran out before any record, and otherwise the message reads like "out of memory
      // after record 120 of LOG.adi".
      const std::string where = position_.log.empty()
                                    ? std::string()
                                    : " after record " +
                                          std::to_string(position_.record) +
                                          " of " + position_.log;
      return Fail(kExitFailure,
                  "zmtcup: out of memory" + where + "; the run is abandoned");
    }
  }

 private:
  // The --header file is read first, then every --header option into a separate set that Override
  // applies last over the file's answers.
  bool ReadAnswers(std::string* error) {
    if (!options_.headerFile.empty()) {
      std::string reason;
      std::string bytes;
      if (!ReadWholeFile(options_.headerFile, &bytes, &reason)) {
        *error = options_.headerFile + ": cannot be read: " + reason;
        return false;
      }
      if (!answers_.AddFile(bytes, options_.headerFile, error)) return false;
    }
    SetupAnswers given;
    for (const std::string& header : options_.headers) {
      if (!given.Add(header, "--header ", error)) return false;
    }
    answers_.Override(given);
    return true;
  }

  // The plug-in's messages, each text once with its count; the same message
  // for every lookup of a missing call-history file is told once.
  void GatherMessages(const std::vector<PluginMessage>& messages) {
    for (const PluginMessage& message : messages) {
      bool found = false;
      // No break is needed: a text is added only when not already found, so at most one entry
      // matches.
      for (auto& known : report_.messages) {
        if (known.first == message.text) {
          ++known.second;
          found = true;
        }
      }
      if (!found) report_.messages.emplace_back(message.text, 1);
    }
  }

  // Answers of the setup dialog that never reach the Cabrillo log's
  // header: the plug-in writes its own CONTEST and CLAIMED-SCORE lines and
  // has no line for the location.
  void WarnOfHeaders() {
    // Only an export writes a header, so without one these answers draw no warning.
    if (!options_.cabrillo) return;
    for (const SetupAnswer& answer : answers_.answers()) {
      const char* why =
          answer.box == "CONTEST"   ? "its CONTEST line always names ZMT CUP"
          : answer.box == "CLAIMED" ? "its CLAIMED-SCORE is this log's score"
          : answer.box == "LOCATION"
              ? "it has no LOCATION line; the answer is kept in "
                "the settings only"
              : nullptr;
      if (why == nullptr) continue;
      Tell("zmtcup: warning: the answer " + answer.box +
           " does not reach the Cabrillo log: " + why);
    }
  }

  int Score() {
    LogSources logs;
    std::string error;
    if (!logs.Prepare(options_.logs, &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    if (!ReadAnswers(&error))
      return Fail(kExitFailure, "zmtcup score: " + error);
    if (!LoadCountryFile(common_.countryFile, common_.noCountryFile,
                         &countries_, &report_.countryFile, &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    // The rules get the countries only when a country file was loaded, shown by a non-empty name.
    if (!report_.countryFile.empty()) rules_.countries = &countries_;

    // The whole log is read and checked before anything is loaded or
    // written; the own station and the date come from this pass.
    LogSurvey survey;
    if (!SurveyLogs(logs.sources(), rules_, common_.strict, &survey, &position_,
                    &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    ReadingNews news;
    news.refused = survey.refused;
    news.warnings = survey.warnings;
    news.zoneZero = survey.zoneZero;
    news.countryFile = report_.countryFile;
    // The survey's refusals and warnings are told here, before the plug-in is loaded, so the
    // plug-in's messages come after them.
    for (const std::string& line : ReadingMessages(news, common_.allWarnings))
      Tell(line);
    report_.refusedRecords = survey.refused;
    report_.zoneFromCountryFile = survey.zoneFromCountryFile;
    report_.zoneZero = survey.zoneZero;
    WarnOfHeaders();
    report_.warnings = survey.warnings;
    for (const std::string& log : options_.logs) report_.logs.push_back(log);
    // Records of more than one own call are scored together only with --merge; otherwise the run
    // stops with a usage status listing each call with the log it first came in, like "CALL1
    // (a.adi), CALL2 (b.adi)".
    if (survey.ownCalls.size() > 1 && !options_.merge) {
      std::string calls;
      for (const auto& own : survey.ownCalls) {
        calls +=
            (calls.empty() ? "" : ", ") + own.first + " (" + own.second + ")";
      }
      return Fail(kExitUsage,
                  "zmtcup score: the logs are of " +
                      std::to_string(survey.ownCalls.size()) +
                      " own calls: " + calls +
                      "; score each station's log alone, or give --merge to "
                      "score them as one");
    }
    std::string message;
    const int status = ChooseOwnStation(options_, survey, rules_.regionField,
                                        "score", &report_.own, &message);
    if (status != kExitOk) return Fail(status, message);

    PluginRun run;
    if (!StartPluginRun(common_, "score", &run, &message)) {
      return Fail(kExitFailure, message);
    }
    PluginLibrary& plugin = run.plugin;
    WorkingFolder& folder = run.folder;

    // Taken before any reset, so CheckWrittenFiles can tell a freshly written check report from
    // one an earlier run left.
    reportBefore_ = FileState(CheckReportName(report_.own.call));
    std::vector<PluginMessage> messages;
    {
      // The answerer lives only while the passes run; the messages it collects outlive it and are
      // gathered afterwards.
      DialogAnswerer answerer(plugin, &messages);
      // The logger has always asked for the result before an export, so
      // the Cabrillo log's CLAIMED-SCORE is this log's score: score once,
      // then run the pass that exports.
      ScoringPass& pass = report_.pass;
      if (!RunScoringPass(plugin.entries(), report_.own, false, logs.sources(),
                          rules_, common_.strict, &pass, &position_, &error)) {
        return Fail(kExitFailure, "zmtcup: " + error);
      }
      // The claimed score comes from the first pass; an export pass reuses pass and starts it
      // afresh, so with --cabrillo the counts and results reported are the second pass's.
      report_.claimedScore = pass.score;
      if (options_.cabrillo) {
        std::vector<std::pair<std::string, std::string>> answers;
        for (const SetupAnswer& a : answers_.answers()) {
          answers.emplace_back(a.box, a.text);
        }
        // The answers are handed over before the export pass that raises the dialog; a plug-in
        // that cannot take them ends the run before anything is exported.
        if (!answerer.AnswerNextSetupDialog(answers)) {
          return Fail(kExitFailure,
                      "zmtcup: the plug-in " + plugin.path() +
                          " cannot take the setup dialog's answers (it does "
                          "not export AnswerSetupDialog0)");
        }
        if (!RunScoringPass(plugin.entries(), report_.own, true, logs.sources(),
                            rules_, common_.strict, &pass, &position_,
                            &error)) {
          return Fail(kExitFailure, "zmtcup: " + error);
        }
      }
    }
    GatherMessages(messages);
    for (const auto& message : report_.messages) {
      std::string line = message.first;
      // A message seen more than once is told once with its count, for example "... (7 times)".
      if (message.second > 1) {
        line += " (" + std::to_string(message.second) + " times)";
      }
      Tell(ForOutput(line, common_.output));
    }

    // The table is parsed even for text output, so a results text that does not parse fails the
    // run either way.
    if (!ParseResultsText(report_.pass.results, &report_.table, &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    std::vector<std::string> failures;
    // Failures here are only gathered; the results are still printed before they are told.
    CheckWrittenFiles(folder, options_.cabrillo, reportBefore_, &report_,
                      &failures);

    std::string out;
    if (common_.format == OutputFormat::kJson) {
      out = ScoreJson(report_);
    } else {
      out = ForOutput(report_.pass.results, common_.output) + "\n" +
            SummaryText(report_, options_.listRepeats);
    }
    // Raw text goes out byte for byte; every other form goes through WriteText.
    const bool written = common_.output == OutputForm::kRaw &&
                                 common_.format == OutputFormat::kText
                             ? WriteBytes(stdout, out, &error)
                             : WriteText(stdout, out, &error);
    if (!written) {
      failures.push_back(
          "the results could not be written to standard "
          "output: " +
          error);
    }
    for (const std::string& failure : failures) Tell("zmtcup: " + failure);
    // Any failure, even one after the results were printed, makes the exit status a failure.
    return failures.empty() ? kExitOk : kExitFailure;
  }

  const CommonOptions& common_;
  const ScoreOptions& options_;
  MappingRules rules_;
  CountryFile countries_;
  SetupAnswers answers_;
  PassPosition position_;
  ScoreReport report_;
  // The check report as it was before the run.
  std::string reportBefore_;
};

}  // namespace

int RunScore(const CommonOptions& common, const ScoreOptions& options) {
  return ScoreRun(common, options).Run();
}

}  // namespace zmtcup

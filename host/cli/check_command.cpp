#include <cctype>
#include <cstdio>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/plugin_session.h"
#include "cli/score_passes.h"
#include "cli/working_folder.h"
#include "logs/country_file.h"
#include "logs/log_sources.h"
#include "logs/logger_names.h"
#include "plugin/dialog_answerer.h"
#include "plugin/output_text.h"
#include "plugin/plugin_calls.h"
#include "system/host_system.h"
#include "text/code_page.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace {

const char* Meaning(int result) {
  switch (result) {
    case 0:
      return "repeat on this band and mode";
    case 1:
      return "new contact";
    case 2:
      return "new multiplier";
    default:
      return "unknown answer";
  }
}

// A member number keeps the line end of its call-history line.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

// What the answer alone does not say: a mode that scoring refuses, and a
// call that is the log's own.
std::vector<std::string> Notes(const std::string& call, const std::string& mode,
                               const std::vector<std::string>& ownCalls) {
  std::vector<std::string> notes;
  // The modes the module's AddData0 takes; any other is refused.
  const bool contestMode =
      mode == "CW" || mode == "SSB" || mode == "BPSK63" || mode == "BPSK62";
  if (!contestMode) {
    notes.push_back(mode +
                    " is not a mode of the contest (CW, SSB, BPSK63, BPSK62): "
                    "scoring refuses such a contact");
  }
  for (const std::string& own : ownCalls) {
    if (own == call) {
      notes.push_back(call + " is the own call of the log");
      break;
    }
  }
  return notes;
}

int Check(const CommonOptions& common, const CheckOptions& options,
          PassPosition* position);

}  // namespace

int RunCheck(const CommonOptions& common, const CheckOptions& options) {
  PassPosition position;
  try {
    return Check(common, options, &position);
  } catch (const std::bad_alloc&) {
    return Fail(kExitFailure, "zmtcup: out of memory after record " +
                                  std::to_string(position.record) + " of " +
                                  position.log + "; the run is abandoned");
  }
}

namespace {

int Check(const CommonOptions& common, const CheckOptions& options,
          PassPosition* position) {
  MappingRules rules;
  rules.regionField = common.regionField;
  rules.refuseRecords = true;
  LogSources logs;
  std::string error;
  if (!logs.Prepare(options.logs, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  CountryFile countries;
  std::string countryFile;
  if (!LoadCountryFile(common.countryFile, common.noCountryFile, &countries,
                       &countryFile, &error)) {
    return Fail(kExitFailure, "zmtcup: " + error);
  }
  if (!countryFile.empty()) rules.countries = &countries;
  // Each log is read whole before anything is loaded: its own call is the
  // station call of its contacts.
  std::vector<std::string> stationCalls;
  for (const LogSource& source : logs.sources()) {
    LogSurvey survey;
    if (!SurveyLogs({source}, rules, common.strict, &survey, position,
                    &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    for (const std::string& refused : survey.refused)
      Tell("zmtcup: " + refused);
    stationCalls.push_back(survey.own.call);
  }
  PluginRun run;
  std::string message;
  if (!StartPluginRun(common, "check", &run, &message))
    return Fail(kExitFailure, message);
  PluginLibrary& plugin = run.plugin;

  CheckAnswer answer;
  std::vector<PluginMessage> messages;
  {
    DialogAnswerer answerer(plugin, &messages);
    std::vector<std::string> refusedAgain;  // told by the survey already
    // No reset: the ledger of a freshly loaded plug-in takes contacts all
    // the same, and without a reset there is no check report to write.
    for (std::size_t i = 0; i < logs.sources().size(); ++i) {
      const std::string& stationCall = stationCalls[i];
      if (!ForEachRecord(
              {logs.sources()[i]}, rules, common.strict,
              [&](const LogSource&, LogEntry& entry) {
                CallAddData(plugin.entries(), stationCall, entry.contact);
              },
              position, &error, true, &refusedAgain)) {
        return Fail(kExitFailure, "zmtcup: " + error);
      }
    }
    answer = CallCheck(plugin.entries(), UpperCopy(options.call),
                       LoggerMode(options.mode, ""), options.zone,
                       LoggerBand(options.band));
  }
  TellPluginMessages(messages, common.output);
  const std::vector<std::string> notes =
      Notes(UpperCopy(options.call), LoggerMode(options.mode, ""), stationCalls);

  std::string text;
  if (common.format == OutputFormat::kJson) {
    nlohmann::ordered_json out = {
        {"call", Cp1251ToUtf8(UpperCopy(options.call))},
        {"result", answer.result},
        {"meaning", Meaning(answer.result)},
        {"expectedExchange",
         Cp1251ToUtf8(WithoutLineEnd(answer.expectedExchange))},
        {"message", Cp1251ToUtf8(answer.multiplierAlert)},
        {"notes", notes}};
    text = out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
           "\n";
  } else {
    text = "result: " + std::to_string(answer.result) + " (" +
           Meaning(answer.result) + ")\n";
    if (answer.result != 0) {
      text += "expected exchange: " + WithoutLineEnd(answer.expectedExchange) +
              "\n";
    }
    if (answer.result == 2) text += "message: " + answer.multiplierAlert + "\n";
    for (const std::string& note : notes) text += "note: " + note + "\n";
    text = ForOutput(text, common.output);
  }
  const bool written =
      common.output == OutputForm::kRaw && common.format == OutputFormat::kText
          ? WriteBytes(stdout, text, &error)
          : WriteText(stdout, text, &error);
  if (!written) {
    return Fail(
        kExitFailure,
        "zmtcup: the answer could not be written to standard output: " + error);
  }
  return kExitOk;
}

}  // namespace
}  // namespace zmtcup

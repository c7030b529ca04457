#include <cctype>
#include <cstdio>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/commands.h"
#include "cli/plugin_session.h"
#include "cli/score_passes.h"
#include "cli/working_folder.h"
#include "logs/log_sources.h"
#include "logs/logger_names.h"
#include "plugin/dialog_answerer.h"
#include "plugin/output_text.h"
#include "plugin/plugin_calls.h"
#include "system/host_system.h"
#include "text/code_page.h"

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

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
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
  LogSources logs;
  std::string error;
  if (!logs.Prepare(options.logs, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  // Each log is read whole before anything is loaded: its own call is the
  // station call of its contacts.
  std::vector<std::string> stationCalls;
  for (const LogSource& source : logs.sources()) {
    LogSurvey survey;
    if (!SurveyLogs({source}, rules, common.strict, &survey, position,
                    &error)) {
      return Fail(kExitFailure, "zmtcup: " + error);
    }
    stationCalls.push_back(survey.own.call);
  }
  PluginLibrary plugin;
  if (!LoadPlugin(common, &plugin, &error))
    return Fail(kExitFailure, "zmtcup: " + error);
  WorkingFolder folder;
  if (!folder.Enter(common, &error) || !folder.PrepareHistory(common, &error)) {
    return Fail(kExitFailure, "zmtcup check: " + error);
  }

  CheckAnswer answer;
  std::vector<PluginMessage> messages;
  {
    DialogAnswerer answerer(plugin, &messages);
    // No reset: the ledger of a freshly loaded plug-in takes contacts all
    // the same, and without a reset there is no check report to write.
    for (std::size_t i = 0; i < logs.sources().size(); ++i) {
      const std::string& stationCall = stationCalls[i];
      if (!ForEachRecord(
              {logs.sources()[i]}, rules, common.strict,
              [&](const LogSource&, LogEntry& entry) {
                CallAddData(plugin.entries(), stationCall, entry.contact);
              },
              position, &error)) {
        return Fail(kExitFailure, "zmtcup: " + error);
      }
    }
    answer = CallCheck(plugin.entries(), Upper(options.call),
                       LoggerMode(options.mode, ""), options.zone,
                       LoggerBand(options.band));
  }
  TellPluginMessages(messages, common.output);

  std::string text;
  if (common.format == OutputFormat::kJson) {
    nlohmann::ordered_json out = {
        {"call", Cp1251ToUtf8(Upper(options.call))},
        {"result", answer.result},
        {"meaning", Meaning(answer.result)},
        {"expectedExchange",
         Cp1251ToUtf8(WithoutLineEnd(answer.expectedExchange))},
        {"message", Cp1251ToUtf8(answer.multiplierAlert)}};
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

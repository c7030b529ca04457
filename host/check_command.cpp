#include <cctype>
#include <cstdio>
#include <string>

#include "commands.h"
#include "dialog_answerer.h"
#include "host_system.h"
#include "log_file.h"
#include "logger_names.h"
#include "output_text.h"
#include "own_station_in_log.h"
#include "plugin_calls.h"
#include "plugin_session.h"

namespace zmtcup {
namespace {

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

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

}  // namespace

int RunCheck(const CommonOptions& common, const CheckOptions& options) {
  MappingRules rules;
  rules.regionField = common.regionField;
  std::vector<LoadedLog> logs(options.logs.size());
  std::string error;
  for (std::size_t i = 0; i < logs.size(); ++i) {
    if (!LoadLog(options.logs[i], rules, &logs[i], &error)) {
      Print(stderr, "zmtcup: " + error + "\n");
      return kExitFailure;
    }
  }
  PluginLibrary plugin;
  if (!OpenPluginSession(common, &plugin, &error)) {
    Print(stderr, "zmtcup: " + error + "\n");
    return kExitFailure;
  }

  CheckAnswer answer;
  {
    DialogAnswerer answerer;
    // No reset: the ledger of a freshly loaded plug-in takes contacts all
    // the same, and without a reset there is no check report to write.
    for (const LoadedLog& log : logs) {
      const std::string stationCall = OwnStationInLog(log.adif, rules).call;
      for (const Contact& contact : log.contacts) {
        CallAddData(plugin.entries(), stationCall, contact);
      }
    }
    answer = CallCheck(plugin.entries(), Upper(options.call),
                       LoggerMode(options.mode, ""), options.zone,
                       LoggerBand(options.band));
  }

  std::string text = "result: " + std::to_string(answer.result) + " (" +
                     Meaning(answer.result) + ")\n";
  if (answer.result != 0) {
    text +=
        "expected exchange: " + WithoutLineEnd(answer.expectedExchange) + "\n";
  }
  if (answer.result == 2) text += "message: " + answer.multiplierAlert + "\n";
  Print(stdout, ForOutput(text, common.output, IsTerminal(stdout)));
  std::fflush(stdout);
  return kExitOk;
}

}  // namespace zmtcup

#include <cstdio>
#include <string>

#include "commands.h"
#include "contact_mapping.h"
#include "dialog_answerer.h"
#include "host_system.h"
#include "log_file.h"
#include "output_text.h"
#include "own_station_in_log.h"
#include "plugin_calls.h"
#include "plugin_session.h"

namespace zmtcup {
namespace {

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int Fail(int status, const std::string& message) {
  Print(stderr, message + "\n");
  return status;
}

// Completes the own station from the options and the log. Returns
// kExitOk, or the status and message of what is missing.
int ResolveOwnStation(const ScoreOptions& options, const LoadedLog& log,
                      const MappingRules& rules, OwnStation* own,
                      std::string* message) {
  const LoggedOwnStation logged = OwnStationInLog(log.adif, rules);
  const std::string myRegion = "MY_" + rules.regionField;
  own->call = options.hasCall ? options.call : logged.call;
  if (own->call.empty()) {
    *message =
        "zmtcup score: no own call sign: give --call (the log has no "
        "STATION_CALLSIGN or OPERATOR)";
    return kExitUsage;
  }
  if (options.hasZone) {
    own->zone = options.zone;
  } else if (logged.zone.empty()) {
    *message =
        "zmtcup score: no own ITU zone: give --zone (the log has no "
        "MY_ITU_ZONE)";
    return kExitUsage;
  } else if (!ParseZone(logged.zone, &own->zone)) {
    *message = "zmtcup score: " + options.log + ": MY_ITU_ZONE '" +
               logged.zone + "' is not an ITU zone";
    return kExitFailure;
  }
  if (options.hasRegion) {
    own->region = options.region;
  } else if (logged.hasRegion) {
    own->region = logged.region;
  } else {
    *message = "zmtcup score: no own region: give --region (the log has no " +
               myRegion + ")";
    return kExitUsage;
  }
  // The contest starts with its first contact unless a date is given.
  own->hasDate = options.hasDate;
  own->contestStart = options.date;
  if (!options.hasDate) {
    for (const Contact& c : log.contacts) {
      if (c.hasTime && (!own->hasDate || c.days < own->contestStart)) {
        own->hasDate = true;
        own->contestStart = c.days;
      }
    }
  }
  return kExitOk;
}

}  // namespace

int RunScore(const CommonOptions& common, const ScoreOptions& options) {
  MappingRules rules;
  rules.regionField = common.regionField;
  LoadedLog log;
  std::string error;
  // The log is read whole before anything is loaded or written.
  if (!LoadLog(options.log, rules, &log, &error))
    return Fail(kExitFailure, "zmtcup: " + error);

  OwnStation own;
  const int status = ResolveOwnStation(options, log, rules, &own, &error);
  if (status != kExitOk) return Fail(status, error);

  PluginLibrary plugin;
  if (!OpenPluginSession(common, &plugin, &error))
    return Fail(kExitFailure, "zmtcup: " + error);

  // A contact handed over a second time unchanged is accepted but kept once,
  // so the results' total can be lower than the accepted count.
  std::size_t accepted = 0;
  std::string results;
  {
    DialogAnswerer answerer;
    CallReset(plugin.entries(), own, options.cabrillo);
    for (const Contact& contact : log.contacts) {
      if (CallAddData(plugin.entries(), own.call, contact)) ++accepted;
    }
    int score = 0;
    results = CallGetResult(plugin.entries(), &score);
  }

  Print(stdout, ForOutput(results, common.output, IsTerminal(stdout)) + "\n");
  const std::string report =
      (common.dir.empty() ? std::string() : common.dir + "/") +
      CheckReportName(own.call);
  Print(stdout, std::to_string(log.contacts.size()) +
                    " contacts: " + std::to_string(accepted) + " accepted, " +
                    std::to_string(log.contacts.size() - accepted) +
                    " refused (check report: " + report + ")\n");
  std::fflush(stdout);
  return kExitOk;
}

}  // namespace zmtcup

#ifndef HOST_CLI_SCORE_PASSES_H_
#define HOST_CLI_SCORE_PASSES_H_

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "logs/log_sources.h"
#include "logs/own_station_in_log.h"
#include "plugin/contact.h"
#include "plugin/plugin_entry_points.h"

namespace zmtcup {

// A contact as the summary names it.
struct ContactPlace {
  std::string log;  // as the user named it
  std::size_t record = 0;
  std::size_t line = 0;
  std::string call;  // as handed over
};

// A contact with the call, band and mode of an earlier accepted one.
struct RepeatedContact {
  ContactPlace contact;
  ContactPlace first;
  std::string band;
  std::string mode;
};

// What the read-only pass over the logs found before anything is written.
struct LogSurvey {
  std::size_t contacts = 0;
  LoggedOwnStation own;
  // Where the own zone was found: "LOG.adi: record 1 (line 3), field
  // MY_ITU_ZONE", for a message when it is no zone.
  std::string zonePlace;
  bool hasDate = false;
  // The first contact's date-time, of those within two days of the middle
  // of the log: one stray contact does not move the contest.
  double earliest = 0.0;
  std::vector<std::string> warnings;
  // Records refused alone, with their places and reasons.
  std::vector<std::string> refused;
  // Contacts without ITUZ: those whose zone the country file gave, and
  // those handed over in zone 0, as "LOG record 3 (CALL)".
  std::size_t zoneFromCountryFile = 0;
  std::vector<std::string> zoneZero;
  // The own calls the records give, each with the log it first came in.
  std::vector<std::pair<std::string, std::string>> ownCalls;
};

// Reads every log once: every record must map, and the own station and the
// contest date are gathered. False with a message at the first fault.
bool SurveyLogs(const std::vector<LogSource>& sources,
                const MappingRules& rules, bool strict, LogSurvey* survey,
                PassPosition* position, std::string* error);

// One scoring run through the plug-in, as the logger rescores: a reset,
// every contact in log order, then GetResult0.
struct ScoringPass {
  std::size_t read = 0;
  std::size_t accepted = 0;
  std::vector<ContactPlace> refused;  // in log order
  std::vector<RepeatedContact> repeats;
  // Accepted contacts identical in every field to an earlier one, which
  // the module stores once; `first` is that earlier one.
  std::vector<RepeatedContact> identical;
  std::string results;  // the plug-in's results text
  int score = 0;        // as GetResult0 handed it back
};

bool RunScoringPass(const PluginEntryPoints& plugin, const OwnStation& own,
                    bool cabrillo, const std::vector<LogSource>& sources,
                    const MappingRules& rules, bool strict, ScoringPass* pass,
                    PassPosition* position, std::string* error);

}  // namespace zmtcup

#endif  // HOST_CLI_SCORE_PASSES_H_

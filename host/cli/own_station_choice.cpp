/*
 * Fills in the own station from the options first and from the log survey second. It gathers every
 * missing value into one usage message instead of stopping at the first. A zone that the log gives
 * but that does not parse fails at once with its place, before the missing values are reported.
 */
#include "cli/own_station_choice.h"

#include <vector>

#include "cli/commands.h"
#include "logs/contact_mapping.h"

namespace zmtcup {

int ChooseOwnStation(const OwnStationOptions& given, const LogSurvey& survey,
                     const std::string& regionField, const std::string& command,
                     OwnStation* own, std::string* message) {
  // This is checked first, so an empty or fully refused log reports no contacts rather than a list
  // of missing values.
  if (survey.contacts == 0) {
    *message = std::string("zmtcup: no contacts: ") +
               (survey.refused.empty() ? "the logs hold no record"
                                       : "every record was refused");
    return kExitFailure;
  }
  const LoggedOwnStation& logged = survey.own;
  std::vector<std::string> missing;
  own->call = given.hasCall ? given.call : logged.call;
  if (own->call.empty()) {
    missing.push_back(
        "no own call sign: give --call (the log has no STATION_CALLSIGN or "
        "OPERATOR)");
  }
  if (given.hasZone) {
    own->zone = given.zone;
  } else if (logged.zone.empty()) {
    missing.push_back(
        "no own ITU zone: give --zone (the log has no MY_ITU_ZONE)");
  } else if (!ParseZone(logged.zone, &own->zone)) {
    *message = "zmtcup: " + survey.zonePlace + ": '" + logged.zone +
               "' is not an ITU zone";
    return kExitFailure;
  }
  if (given.hasRegion) {
    own->region = given.region;
  } else if (logged.hasRegion) {
    own->region = logged.region;
  } else {
    missing.push_back("no own region: give --region (the log has no MY_" +
                      regionField + ")");
  }
  // Missing values are joined with "; ", so two gaps give "zmtcup score: no own call sign: ...; no
  // own ITU zone: ..." and exit status kExitUsage.
  if (!missing.empty()) {
    std::string all;
    for (const std::string& m : missing) all += (all.empty() ? "" : "; ") + m;
    *message = "zmtcup " + command + ": " + all;
    return kExitUsage;
  }
  // The contest starts with its first contact unless a date is given.
  own->hasDate = given.hasDate || survey.hasDate;
  own->contestStart = given.hasDate ? given.date : survey.earliest;
  return kExitOk;
}

}  // namespace zmtcup

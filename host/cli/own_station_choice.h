#ifndef HOST_CLI_OWN_STATION_CHOICE_H_
#define HOST_CLI_OWN_STATION_CHOICE_H_

#include <string>

#include "cli/command_line.h"
#include "cli/score_passes.h"
#include "plugin/contact.h"

namespace zmtcup {

// Completes the own station from the options and, for what they leave out,
// from the logs: the call, zone and region each from the first record that
// gives it, the contest date from the earliest contact. Returns kExitOk;
// kExitFailure with "no contacts" when the logs hold none;
// kExitUsage with one message that names every value found nowhere; or
// kExitFailure when the zone the log gives is no zone (naming its record,
// line and field). `command` names the command in the usage message.
int ChooseOwnStation(const OwnStationOptions& given, const LogSurvey& survey,
                     const std::string& regionField, const std::string& command,
                     OwnStation* own, std::string* message);

}  // namespace zmtcup

#endif  // HOST_CLI_OWN_STATION_CHOICE_H_

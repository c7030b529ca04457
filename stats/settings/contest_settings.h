#ifndef STATS_SETTINGS_CONTEST_SETTINGS_H_
#define STATS_SETTINGS_CONTEST_SETTINGS_H_

#include <string>
#include <vector>

#include "common/dialog_values.h"
#include "platform/platform.h"

namespace stats {

// The settings file, as the module names it on every platform, and its
// one section.
extern const char kSettingsPath[];
extern const char kSettingsSection[];

// The station details for the Cabrillo header: the setup dialog's texts
// (one per row of kStationFields) and the file's name. After a settings
// cycle the multi-line ones (`address`, `soapbox`) are in header form.
struct ContestSettings : SettingsDialogValues {
  // Names the Cabrillo file; derived from the reset's call sign only.
  std::string fileBaseName;
};

// The settings cycle of a reset that asks for a Cabrillo log: loads
// "Plugins\KESTA.ini" with its defaults and presets, offers everything in
// the setup dialog and, on OK, takes the edits, saves them and empties the
// pending QSO lines. Either way `address` and `soapbox` end in header form.
// A failed save on OK is reported in one message box; the edits still
// serve this run.
void LoadAndEditSettings(System& system, const std::string& callSign,
                         ContestSettings* settings,
                         std::vector<std::string>* cabrilloLines);

// Writes the claimed score (as the results text gives it) into the
// settings file, changing nothing else there. False when it could not be
// written; the file is then as it was.
bool SaveClaimed(System& system, const std::string& claimed);

// The two halves of the cycle, apart for tests: the values the dialog opens
// with, and what OK makes of the values it hands back.
void LoadSettings(System& system, const std::string& callSign,
                  ContestSettings* settings);
SettingsDialogValues ToDialogValues(const ContestSettings& settings);
void TakeDialogValues(const SettingsDialogValues& values,
                      ContestSettings* settings);

}  // namespace stats

#endif  // STATS_SETTINGS_CONTEST_SETTINGS_H_

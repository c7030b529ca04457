#ifndef STATS_PLATFORM_SETTINGS_DIALOG_WIN32_H_
#define STATS_PLATFORM_SETTINGS_DIALOG_WIN32_H_

#include "common/dialog_values.h"

namespace stats {

// Runs the setup dialog (template 101 of this library) modally over the
// active window. True for OK with `values` taken from the boxes; false for
// Cancel or when the dialog or its list data cannot be loaded.
bool ShowSettingsDialog(SettingsDialogValues* values);

}  // namespace stats

#endif  // STATS_PLATFORM_SETTINGS_DIALOG_WIN32_H_

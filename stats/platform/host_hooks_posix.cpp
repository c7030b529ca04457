/*
 * Keeps the host's hooks in one function-local static and hands the queued setup answers to the
 * dialog values once.
 */
#include "platform/host_hooks_posix.h"

#include "common/station_fields.h"

namespace stats {

HostHooks& PosixHostHooks() {
  static HostHooks hooks;
  return hooks;
}

bool TakeSetupAnswers(SettingsDialogValues* values) {
  HostHooks& hooks = PosixHostHooks();
  if (!hooks.hasAnswers) return false;
  for (const auto& answer : hooks.answers) {
    const StationField* box = FindStationField(answer.first);
    if (box != nullptr) values->*(box->value) = answer.second;
  }
  // Cleared after use, so a later dialog without fresh answers takes the Cancel way.
  hooks.hasAnswers = false;
  hooks.answers.clear();
  return true;
}

}  // namespace stats

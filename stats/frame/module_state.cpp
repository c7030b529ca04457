/*
 * Keeps one ModuleState, built on the first Module() call and dropped by ResetModuleForTesting, so
 * the next call builds a fresh one.
 */
#include "frame/module_state.h"

#include <memory>

#include "platform/platform.h"

namespace stats {

const char kCallHistoryPath[] = ".\\Plugins\\ZMT_CallHistory.txt";

namespace {
std::unique_ptr<ModuleState> module;
}  // namespace

// The path is converted by whichever System is current at construction, so a test system must be
// installed before the first Module() call.
ModuleState::ModuleState()
    : callHistory(CurrentSystem().NativePath(kCallHistoryPath)) {}

ModuleState& Module() {
  if (!module) module.reset(new ModuleState());
  return *module;
}

void ResetModuleForTesting() { module.reset(); }

}  // namespace stats

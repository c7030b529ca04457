#ifndef TESTS_E2E_PLUGIN_BINDING_H_
#define TESTS_E2E_PLUGIN_BINDING_H_

#include <string>

#include "stats_plugin.h"

// The plug-in's entry points, bound by their plain names from a library
// loaded by path, as a host logger binds them.
struct PluginBinding {
  decltype(&SetupSet0) setupSet = nullptr;
  decltype(&ResetStats0) resetStats = nullptr;
  decltype(&AddData0) addData = nullptr;
  decltype(&RemoveData0) removeData = nullptr;
  decltype(&GetResult0) getResult = nullptr;
  decltype(&CheckCall0) checkCall = nullptr;
  decltype(&IsValidExchg0) isValidExchg = nullptr;
  decltype(&GetExchgCount0) getExchgCount = nullptr;
  decltype(&GetNumberOfSets) getNumberOfSets = nullptr;
  decltype(&GetSetName) getSetName = nullptr;
};

// Loads the library and binds all ten names. On failure returns false and
// says why in `error`.
bool LoadPlugin(const std::string& path, PluginBinding* plugin,
                std::string* error);

#endif  // TESTS_E2E_PLUGIN_BINDING_H_

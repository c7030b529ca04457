/*
 * Holds the plug-in's entry points as function pointers, each typed from its declaration in
 * stats_plugin.h so a call through it is checked against that header; each stays null until bound.
 */
#ifndef HOST_PLUGIN_PLUGIN_ENTRY_POINTS_H_
#define HOST_PLUGIN_PLUGIN_ENTRY_POINTS_H_

#include "stats_plugin.h"

namespace zmtcup {

// The plug-in's ten entry points, bound by their plain names.
struct PluginEntryPoints {
  decltype(&SetupSet0) setupSet = nullptr;
  decltype(&ResetStats0) resetStats = nullptr;
  decltype(&AddData0) addData = nullptr;
  decltype(&RemoveData0) removeData = nullptr;
  decltype(&GetResult0) getResult = nullptr;
  decltype(&CheckCall0) checkCall = nullptr;
  decltype(&IsValidExchg0) isValidExchange = nullptr;
  decltype(&GetExchgCount0) getExchangeCount = nullptr;
  decltype(&GetNumberOfSets) getNumberOfSets = nullptr;
  decltype(&GetSetName) getSetName = nullptr;
};

}  // namespace zmtcup

#endif  // HOST_PLUGIN_PLUGIN_ENTRY_POINTS_H_

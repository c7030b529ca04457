#ifndef HOST_PLUGIN_PLUGIN_CALLS_H_
#define HOST_PLUGIN_PLUGIN_CALLS_H_

#include <string>
#include <string_view>

#include "plugin/contact.h"
#include "plugin/plugin_entry_points.h"

namespace zmtcup {

// Each call puts the values in the argument positions the plug-in reads and
// passes empty texts, zeros and null date-times in the positions it does
// not read, as a logger would.

// ResetStats0; `cabrillo` asks for the Cabrillo export of the run.
void CallReset(const PluginEntryPoints& plugin, const OwnStation& own,
               bool cabrillo);

// AddData0 with the own call sign as the station call; true when stored.
bool CallAddData(const PluginEntryPoints& plugin, std::string_view stationCall,
                 const ContactView& contact);
inline bool CallAddData(const PluginEntryPoints& plugin,
                        std::string_view stationCall, const Contact& contact) {
  return CallAddData(plugin, stationCall, ViewOf(contact));
}

// RemoveData0 for a contact taken out of the log; the plug-in's answer.
int CallRemoveData(const PluginEntryPoints& plugin,
                   std::string_view stationCall, const ContactView& contact);
inline int CallRemoveData(const PluginEntryPoints& plugin,
                          std::string_view stationCall,
                          const Contact& contact) {
  return CallRemoveData(plugin, stationCall, ViewOf(contact));
}

// GetResult0: the results text and the score it hands back.
std::string CallGetResult(const PluginEntryPoints& plugin, int* score);

struct CheckAnswer {
  int result = 0;
  std::string expectedExchange;
  std::string multiplierAlert;
};

// CheckCall0 for a call about to be worked.
CheckAnswer CallCheck(const PluginEntryPoints& plugin, const std::string& call,
                      const std::string& mode, int zone,
                      const std::string& band);

}  // namespace zmtcup

#endif  // HOST_PLUGIN_PLUGIN_CALLS_H_

#ifndef HOST_PLUGIN_SESSION_H_
#define HOST_PLUGIN_SESSION_H_

#include <string>

#include "command_line.h"
#include "plugin_library.h"

namespace zmtcup {

// Loads the plug-in: the given path, else the one found from the program's
// place (beside it, or in ../lib/zmtcup when installed). False with a
// message.
bool LoadPlugin(const CommonOptions& common, PluginLibrary* plugin,
                std::string* error);

}  // namespace zmtcup

#endif  // HOST_PLUGIN_SESSION_H_

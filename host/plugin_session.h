#ifndef HOST_PLUGIN_SESSION_H_
#define HOST_PLUGIN_SESSION_H_

#include <string>

#include "command_line.h"
#include "plugin_library.h"

namespace zmtcup {

// Loads the plug-in (the given path, else the one beside the program) and
// then enters the working folder, as a logger has its plug-in loaded and
// its current directory set before it calls it. False with a message.
bool OpenPluginSession(const CommonOptions& common, PluginLibrary* plugin,
                       std::string* error);

}  // namespace zmtcup

#endif  // HOST_PLUGIN_SESSION_H_

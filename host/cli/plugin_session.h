#ifndef HOST_CLI_PLUGIN_SESSION_H_
#define HOST_CLI_PLUGIN_SESSION_H_

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "plugin/dialog_answerer.h"
#include "plugin/plugin_library.h"

namespace zmtcup {

// Loads the plug-in: the given path, else the one found from the program's
// place (beside it, or in ../lib/zmtcup when installed). False with a
// message.
bool LoadPlugin(const CommonOptions& common, PluginLibrary* plugin,
                std::string* error);

// The plug-in's message boxes on standard error, each text once with how
// often it came ("... (579 times)"), in the order first shown.
void TellPluginMessages(const std::vector<PluginMessage>& messages,
                        OutputForm form);

}  // namespace zmtcup

#endif  // HOST_CLI_PLUGIN_SESSION_H_

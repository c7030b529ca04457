#ifndef HOST_CLI_PLUGIN_SESSION_H_
#define HOST_CLI_PLUGIN_SESSION_H_

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/working_folder.h"
#include "plugin/dialog_answerer.h"
#include "plugin/plugin_library.h"

namespace zmtcup {

// Loads the plug-in: the given path, else the one found from the program's
// place (beside it, or in ../lib/zmtcup when installed). False with a
// message.
bool LoadPlugin(const CommonOptions& common, PluginLibrary* plugin,
                std::string* error);

// What every command that drives the plug-in holds for its run: the
// plug-in loaded and the working folder entered, held and with its
// call-history file in place.
struct PluginRun {
  PluginLibrary plugin;
  WorkingFolder folder;
};

// Starts a command's run: loads the plug-in, then enters the working folder
// and places the call-history file. False with the message to tell, which
// names the command ("zmtcup score: ...") when the folder is at fault.
bool StartPluginRun(const CommonOptions& common, const std::string& command,
                    PluginRun* run, std::string* message);

// The plug-in's message boxes on standard error, each text once with how
// often it came ("... (579 times)"), in the order first shown.
void TellPluginMessages(const std::vector<PluginMessage>& messages,
                        OutputForm form);

}  // namespace zmtcup

#endif  // HOST_CLI_PLUGIN_SESSION_H_

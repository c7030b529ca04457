/*
 * Loads the plug-in from the path given in the options, else from PluginBesideProgram, and wraps a
 * failure in a message naming that path.
 */
#include "plugin_session.h"

#include "host_system.h"

namespace zmtcup {

bool LoadPlugin(const CommonOptions& common, PluginLibrary* plugin,
                std::string* error) {
  const std::string path =
      common.plugin.empty() ? PluginBesideProgram() : common.plugin;
  std::string reason;
  if (!plugin->Load(path, &reason)) {
    *error = "cannot load the plug-in " + path + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace zmtcup

/*
 * Loads the plug-in and enters the working folder for a command, and prints the plug-in's
 * collected messages grouped by text. StartPluginRun loads the plug-in before it touches the
 * folder, so a plug-in that cannot be loaded fails without the folder being entered.
 */
#include "cli/plugin_session.h"

#include <utility>

#include "plugin/output_text.h"
#include "system/host_system.h"
#include "text/terminal_text.h"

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

bool StartPluginRun(const CommonOptions& common, const std::string& command,
                    PluginRun* run, std::string* message) {
  std::string error;
  if (!LoadPlugin(common, &run->plugin, &error)) {
    *message = "zmtcup: " + error;
    return false;
  }
  // Folder failures are prefixed with the command name, plug-in failures only with "zmtcup:".
  // PrepareHistory runs only after Enter succeeds, by short-circuit.
  if (!run->folder.Enter(common, &error) ||
      !run->folder.PrepareHistory(common, &error)) {
    *message = "zmtcup " + command + ": " + error;
    return false;
  }
  return true;
}

void TellPluginMessages(const std::vector<PluginMessage>& messages,
                        OutputForm form) {
  // Repeats are counted with a linear search that keeps first-shown order: texts A, B, A print as
  // "A (2 times)" and then "B".
  std::vector<std::pair<std::string, std::size_t>> told;
  for (const PluginMessage& message : messages) {
    bool found = false;
    for (auto& t : told) {
      if (t.first == message.text) {
        ++t.second;
        found = true;
      }
    }
    if (!found) told.emplace_back(message.text, 1);
  }
  std::string ignored;
  for (const auto& t : told) {
    const std::string line =
        t.first +
        (t.second > 1 ? " (" + std::to_string(t.second) + " times)" : "");
    // The module's texts quote calls and names from the log.
    WriteText(stderr, TerminalText(ForOutput(line, form), true) + "\n",
              &ignored);
  }
}

}  // namespace zmtcup

/*
 * Sets up a temporary working folder for tests that drive the plug-in. The constructor clears and
 * creates a per-process folder, writes the call history under Plugins/, loads the plug-in, makes
 * the folder the current directory, and only then builds the module. Any failing step sets error_
 * and returns, so later members stay empty. The destructor undoes only the steps that were
 * reached: it restores the earlier directory and removes the folder.
 */
#include "plugin_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zmtcup {
namespace testing_support {

PluginFolder::PluginFolder(const std::string& name,
                           const std::string& callHistory) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() /
      ("zmt-report-" + name + "-" + std::to_string(getpid()));
  std::error_code code;
  fs::remove_all(folder, code);
  // Only this call's error is checked, since create_directories clears code when it succeeds.
  fs::create_directories(folder / "Plugins", code);
  if (code) {
    error_ = folder.string() + ": " + code.message();
    return;
  }
  path_ = folder.string();
  WriteFile(path_ + "/Plugins/ZMT_CallHistory.txt", callHistory);
  std::string reason;
  if (!library_.Load(ZMT_REPORT_PLUGIN, &reason)) {
    error_ = "cannot load the plug-in: " + reason;
    return;
  }
  // Kept before changing directory, so the destructor can return to it.
  previous_ = fs::current_path().string();
  fs::current_path(folder, code);
  if (code) {
    error_ = "cannot enter " + path_ + ": " + code.message();
    // Cleared so the destructor does not try to restore a directory that was never left.
    previous_.clear();
    return;
  }
  module_ = std::make_unique<report::PluginModule>(library_.entries());
}

PluginFolder::~PluginFolder() {
  std::error_code code;
  if (!previous_.empty()) std::filesystem::current_path(previous_, code);
  if (!path_.empty()) std::filesystem::remove_all(path_, code);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ExampleCallHistory() {
  return ReadFile(std::string(ZMT_REPORT_EXAMPLES) +
                  "/Plugins/ZMT_CallHistory.txt");
}

std::string ExampleLogPath() {
  return std::string(ZMT_REPORT_EXAMPLES) + "/zmt-cup-demo.adi";
}

}  // namespace testing_support
}  // namespace zmtcup

#ifndef TESTS_REPORT_PLUGIN_FOLDER_H_
#define TESTS_REPORT_PLUGIN_FOLDER_H_

#include <memory>
#include <string>

#include "plugin/plugin_library.h"
#include "report/scoring_module.h"

namespace zmtcup {
namespace testing_support {

// A logger's working folder for a test: a fresh folder with
// Plugins/ZMT_CallHistory.txt holding `callHistory`, made the current
// directory while the object lives, and the real plug-in loaded.
class PluginFolder {
 public:
  PluginFolder(const std::string& name, const std::string& callHistory);
  ~PluginFolder();
  PluginFolder(const PluginFolder&) = delete;
  PluginFolder& operator=(const PluginFolder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  const PluginEntryPoints& entries() const { return library_.entries(); }
  const PluginLibrary& library() const { return library_; }
  report::ScoringModule& module() { return *module_; }

 private:
  std::string path_;
  std::string previous_;
  std::string error_;
  PluginLibrary library_;
  std::unique_ptr<report::PluginModule> module_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// The bundled example's files.
std::string ExampleCallHistory();
std::string ExampleLogPath();

}  // namespace testing_support
}  // namespace zmtcup

#endif  // TESTS_REPORT_PLUGIN_FOLDER_H_

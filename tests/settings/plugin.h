#ifndef TESTS_SETTINGS_PLUGIN_H_
#define TESTS_SETTINGS_PLUGIN_H_

#include <string>

#include "plugin/plugin_library.h"

namespace settings_test {

// The entry points a scoring run needs, bound by their plain names from the
// loaded library, as a host logger binds them.
struct Plugin {
  decltype(&ResetStats0) resetStats = nullptr;
  decltype(&AddData0) addData = nullptr;
  decltype(&GetResult0) getResult = nullptr;

  // Loads the library; false (with a message on standard error) when it or
  // one of the entry points is missing.
  bool Load(const std::string& path);

 private:
  zmtcup::PluginLibrary library_;
};

}  // namespace settings_test

#endif  // TESTS_SETTINGS_PLUGIN_H_

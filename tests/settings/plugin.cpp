#include "plugin.h"

#include <cstdio>

namespace settings_test {

bool Plugin::Load(const std::string& path) {
  std::string error;
  if (!library_.Load(path, &error)) {
    std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  resetStats = library_.entries().resetStats;
  addData = library_.entries().addData;
  getResult = library_.entries().getResult;
  return true;
}

}  // namespace settings_test

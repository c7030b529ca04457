#include "platform/platform.h"

namespace stats {

// Defined by the one platform implementation linked into the build.
System& RealSystem();

namespace {
System* installed = nullptr;
}  // namespace

System& CurrentSystem() { return installed ? *installed : RealSystem(); }

void InstallSystemForTesting(System* system) { installed = system; }

std::string System::ReadProfileString(const std::string& modulePath,
                                      const std::string& section,
                                      const std::string& key,
                                      const std::string& fallback) {
  std::vector<ProfileValue> values = {{key, fallback}};
  ReadProfileValues(modulePath, section, &values);
  return values[0].value;
}

bool System::WriteProfileString(const std::string& modulePath,
                                const std::string& section,
                                const std::string& key,
                                const std::string& value) {
  return WriteProfileValues(modulePath, section, {{key, value}});
}

}  // namespace stats

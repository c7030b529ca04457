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

// The module has no use for the reasons: a failed read or write is told by
// the caller in its own words.
bool System::ReplaceFileContents(const std::string& nativePath,
                                 const std::string& bytes) {
  std::string reason;
  return files::ReplaceWhole(nativePath, bytes, &reason);
}

System::FileRead System::ReadRegularFile(const std::string& nativePath,
                                         std::string* bytes,
                                         FileStamp* stamp) {
  std::string reason;
  switch (files::ReadWhole(nativePath, bytes, stamp, &reason)) {
    case files::Read::kOk:
      return FileRead::kOk;
    case files::Read::kMissing:
      return FileRead::kMissing;
    case files::Read::kError:
      break;
  }
  return FileRead::kError;
}

}  // namespace stats

#include <locale.h>
#include <stdio.h>
#include <time.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/platform.h"
#include "settings/profile_text.h"

namespace stats {
namespace {

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in),
                std::istreambuf_iterator<char>());
  return !in.bad();
}

// Renders like VarBstrFromDate with no flags: a value without a time of day
// gives the date alone, one on day 0 the time alone.
std::string RenderInLocale(const OleDateTime& value) {
  CivilTime t;
  if (!ToCivilTime(value, &t)) return std::string();
  struct tm parts = {};
  parts.tm_year = t.year - 1900;
  parts.tm_mon = t.month - 1;
  parts.tm_mday = t.day;
  parts.tm_hour = t.hour;
  parts.tm_min = t.minute;
  parts.tm_sec = t.second;
  const bool hasDate = std::trunc(value.days) != 0.0;
  const bool hasTime = t.hour != 0 || t.minute != 0 || t.second != 0;
  const char* format = hasDate && hasTime ? "%x %X" : hasDate ? "%x" : "%X";

  locale_t userLocale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (userLocale == static_cast<locale_t>(0)) {
    userLocale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  char buffer[128];
  size_t length = strftime_l(buffer, sizeof buffer, format, &parts, userLocale);
  freelocale(userLocale);
  return std::string(buffer, length);
}

class PosixSystem : public System {
 public:
  void ShowMessage(const Message& message) override {
    std::fwrite(message.text.data(), 1, message.text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }

  // There is no companion program outside Windows.
  void StartCompanion() override {}

  std::string FormatDateTime(const OleDateTime& value) override {
    return RenderInLocale(value);
  }

  std::string NativePath(const std::string& modulePath) override {
    std::string path = modulePath;
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    return path;
  }

  std::string ReadProfileString(const std::string& modulePath,
                                const std::string& section,
                                const std::string& key,
                                const std::string& fallback) override {
    std::string bytes;
    ReadWholeFile(NativePath(modulePath), &bytes);
    std::string value = ProfileText::Parse(bytes).Get(section, key, fallback);
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    return value;
  }

  bool WriteProfileString(const std::string& modulePath,
                          const std::string& section, const std::string& key,
                          const std::string& value) override {
    const std::string path = NativePath(modulePath);
    std::string bytes;
    const bool existed = ReadWholeFile(path, &bytes);
    ProfileText profile = ProfileText::Parse(bytes);
    if (!profile.Set(section, key, value) && existed) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string text = profile.Serialize();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
  }

  bool ReplaceFile(const std::string& source,
                   const std::string& target) override {
    return std::rename(source.c_str(), target.c_str()) == 0;
  }

  // There is no dialog outside Windows: the settings cycle takes the
  // Cancel way, as for a dialog that cannot be shown.
  bool EditSettings(SettingsDialogValues*) override { return false; }

 private:
  static constexpr std::size_t kProfileValueLimit = 9999;
};

}  // namespace

System& RealSystem() {
  static PosixSystem system;
  return system;
}

}  // namespace stats

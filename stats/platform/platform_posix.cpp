#include <errno.h>
#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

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
  const bool hasDate = !IsOnDayZero(t);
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

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

System::FileStamp StampOf(const struct stat& st) {
  System::FileStamp stamp;
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modified = Nanoseconds(st.st_mtim);
  stamp.changed = Nanoseconds(st.st_ctim);
  stamp.volume = static_cast<uint64_t>(st.st_dev);
  stamp.index = static_cast<uint64_t>(st.st_ino);
  return stamp;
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

  bool StatRegularFile(const std::string& nativePath,
                       FileStamp* stamp) override {
    struct stat st;
    if (stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      return false;
    }
    *stamp = StampOf(st);
    return true;
  }

  FileRead ReadRegularFile(const std::string& nativePath, std::string* bytes,
                           FileStamp* stamp) override {
    bytes->clear();
    // Non-blocking, so that opening a FIFO returns at once; what was opened
    // is then checked before a byte is read.
    const int fd =
        open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FileRead::kMissing;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return FileRead::kMissing;
    }
    *stamp = StampOf(st);
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        close(fd);
        bytes->clear();
        return FileRead::kError;
      }
      if (got == 0) break;
      bytes->append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return FileRead::kOk;
  }

  int64_t FileClockNow() override {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
  }

  // File systems with whole-second times (FAT keeps even seconds) leave the
  // fraction zero. Finer ones take their times from a clock that may lag the
  // real-time clock by a scheduler tick, hence a margin well above one.
  int64_t FileTimeGranularity(const FileStamp& stamp) override {
    if (stamp.modified % 1000000000 == 0) return 2000000000;
    return 100000000;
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

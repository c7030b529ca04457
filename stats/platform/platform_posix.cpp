#include <stdio.h>
#include <time.h>

#include <exception>

#include "platform/host_hooks_posix.h"
#include "platform/locale_date_posix.h"
#include "platform/platform.h"
#include "platform/posix_files.h"
#include "platform/profile_text.h"

namespace stats {
namespace {

// The MB_ICON* value of Windows for a message box's icon.
unsigned MessageType(System::Icon icon) {
  switch (icon) {
    case System::Icon::kError:
      return 0x10;
    case System::Icon::kInformation:
      return 0x40;
    case System::Icon::kNone:
      break;
  }
  return 0;
}

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class PosixSystem : public System {
 public:
  void ShowMessage(const Message& message) override {
    const HostHooks& hooks = PosixHostHooks();
    if (hooks.messageHandler != nullptr) {
      hooks.messageHandler(hooks.messageContext, message.text.c_str(),
                           message.caption.c_str(), MessageType(message.icon));
      return;
    }
    std::fwrite(message.text.data(), 1, message.text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }

  // There is no companion program outside Windows.
  void StartCompanion() override {}

  std::string FormatDateTime(const OleDateTime& value) override {
    return RenderInUserLocale(value);
  }

  std::string NativePath(const std::string& modulePath) override {
    std::string path = modulePath;
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    return path;
  }

  // The profile calls answer as for a file that cannot be read, or written,
  // when memory runs out, so a settings cycle never stops half way.
  FileRead ReadProfileValues(const std::string& modulePath,
                             const std::string& section,
                             std::vector<ProfileValue>* values) override {
    try {
      return ReadProfile(modulePath, section, values);
    } catch (const std::exception&) {
      for (ProfileValue& entry : *values) {
        entry.value = ProfileText::MissingValue(entry.value);
      }
      return FileRead::kError;
    }
  }

  bool WriteProfileValues(const std::string& modulePath,
                          const std::string& section,
                          const std::vector<ProfileValue>& values) override {
    try {
      return WriteProfile(modulePath, section, values);
    } catch (const std::exception&) {
      return false;
    }
  }

  std::unique_ptr<OpenFile> OpenForWriting(const std::string& nativePath,
                                           WriteMode mode) override {
    return posix::OpenForWriting(nativePath, mode);
  }

  bool CreateEmptyFile(const std::string& nativePath) override {
    return posix::CreateEmptyFile(nativePath);
  }

  bool StatRegularFile(const std::string& nativePath,
                       FileStamp* stamp) override {
    return posix::StatRegularFile(nativePath, stamp);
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

  // There is no dialog outside Windows: a host may answer it in advance;
  // otherwise the settings cycle takes the Cancel way, as for a dialog that
  // cannot be shown.
  bool EditSettings(SettingsDialogValues* values) override {
    return TakeSetupAnswers(values);
  }

 private:
  static constexpr std::size_t kProfileValueLimit = 9999;

  FileRead ReadProfile(const std::string& modulePath,
                       const std::string& section,
                       std::vector<ProfileValue>* values) {
    std::string bytes;
    FileStamp stamp;
    const FileRead read =
        System::ReadRegularFile(NativePath(modulePath), &bytes, &stamp);
    const ProfileText profile = ProfileText::Parse(bytes);
    for (ProfileValue& entry : *values) {
      entry.value = read == FileRead::kOk
                        ? profile.Get(section, entry.key, entry.value)
                        : ProfileText::MissingValue(entry.value);
      if (entry.value.size() > kProfileValueLimit) {
        entry.value.resize(kProfileValueLimit);
      }
    }
    return read;
  }

  bool WriteProfile(const std::string& modulePath, const std::string& section,
                    const std::vector<ProfileValue>& values) {
    const std::string path = NativePath(modulePath);
    std::string bytes;
    FileStamp stamp;
    const FileRead read = System::ReadRegularFile(path, &bytes, &stamp);
    // Never rewrite the file from what was not read whole: a read error,
    // or a regular file that cannot be opened.
    if (read == FileRead::kError) return false;
    if (read == FileRead::kMissing && posix::StatRegularFile(path, &stamp)) {
      return false;
    }
    ProfileText profile = ProfileText::Parse(bytes);
    bool changed = false;
    for (const ProfileValue& entry : values) {
      if (profile.Set(section, entry.key, entry.value)) changed = true;
    }
    if (!changed && read == FileRead::kOk) return true;
    return System::ReplaceFileContents(path, profile.Serialize());
  }
};

}  // namespace

System& RealSystem() {
  static PosixSystem system;
  return system;
}

}  // namespace stats

#ifndef STATS_PLATFORM_PLATFORM_H_
#define STATS_PLATFORM_PLATFORM_H_

#include <cstdint>
#include <string>

#include "common/ole_date.h"
#include "settings/dialog_values.h"

namespace stats {

// The one door from the module to the operating system. The core never
// calls the system directly, so it builds and is tested on Linux; the real
// implementations live in platform_win32.cpp and platform_posix.cpp, and
// tests install a recording stand-in with InstallSystemForTesting.
class System {
 public:
  enum class Icon { kNone, kInformation, kError };

  // What tells one state of a file from another: any write, truncation,
  // re-creation or rename over it changes at least one field. Times count
  // in the units of FileClockNow().
  struct FileStamp {
    uint64_t size = 0;
    int64_t modified = 0;
    // The last change of the file's contents or of its directory entry
    // (a rename changes it); the status-change time.
    int64_t changed = 0;
    // The file's identity where the system gives it cheaply: device and
    // inode on POSIX, creation time on Windows.
    uint64_t volume = 0;
    uint64_t index = 0;

    bool operator==(const FileStamp& other) const {
      return size == other.size && modified == other.modified &&
             changed == other.changed && volume == other.volume &&
             index == other.index;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
  };

  enum class FileRead { kOk, kMissing, kError };

  struct Message {
    std::string text;
    // Empty: the system's default caption.
    std::string caption;
    Icon icon = Icon::kNone;
    // Owned by the window active on the calling thread (none when none is);
    // otherwise no owner.
    bool ownedByActiveWindow = false;
  };

  virtual ~System() = default;

  // Shows a modal message box with a single OK button and returns when the
  // operator has closed it.
  virtual void ShowMessage(const Message& message) = 0;

  // Starts ".\Plugins\Trelk.exe" shown normally, without waiting and without
  // looking at the outcome.
  virtual void StartCompanion() = 0;

  // The user's default-locale rendering of a date-time value: short date,
  // then the time. The empty text when the value cannot be rendered.
  virtual std::string FormatDateTime(const OleDateTime& value) = 0;

  // Turns one of the module's relative paths (written with "\" as on
  // Windows, such as "Plugins\KESTA.ini") into a path the C runtime opens.
  virtual std::string NativePath(const std::string& modulePath) = 0;

  // Reads a value of a private-profile (INI) file: at most 9999 characters,
  // `fallback` when the file, section or key is missing.
  virtual std::string ReadProfileString(const std::string& modulePath,
                                        const std::string& section,
                                        const std::string& key,
                                        const std::string& fallback) = 0;

  // Writes a value of a private-profile file, creating the file, section
  // and key as needed. Returns false when the file could not be written.
  virtual bool WriteProfileString(const std::string& modulePath,
                                  const std::string& section,
                                  const std::string& key,
                                  const std::string& value) = 0;

  // Replaces `target` by the complete file `source` in one step (both in
  // native form). Returns false and leaves `target` as it was on failure.
  virtual bool ReplaceFile(const std::string& source,
                           const std::string& target) = 0;

  // Stamps a regular file without opening it. False when the path does not
  // exist or names anything but a regular file (a folder, a FIFO, a device).
  virtual bool StatRegularFile(const std::string& nativePath,
                               FileStamp* stamp) = 0;

  // Reads a whole regular file. kMissing when the path does not exist, names
  // anything but a regular file or cannot be opened; kError when a read
  // fails part way. Never opens a FIFO or a device. `stamp` describes the
  // file as it was opened.
  virtual FileRead ReadRegularFile(const std::string& nativePath,
                                   std::string* bytes, FileStamp* stamp) = 0;

  // The current time on the clock that stamps files, in the units of
  // FileStamp::modified.
  virtual int64_t FileClockNow() = 0;

  // How far apart two writes must be to get different modification times on
  // the file system that holds `stamp`'s file, in FileClockNow() units.
  virtual int64_t FileTimeGranularity(const FileStamp& stamp) = 0;

  // Shows the modal setup dialog over the active window with `values` in
  // its boxes. Returns true for OK, with `values` holding the boxes' texts;
  // false for Cancel or a dialog that could not be shown, `values` as given.
  virtual bool EditSettings(SettingsDialogValues* values) = 0;
};

// The system the module talks to: the real one unless a test installed
// another.
System& CurrentSystem();

// Installs `system` for the module (nullptr brings the real one back).
void InstallSystemForTesting(System* system);

}  // namespace stats

#endif  // STATS_PLATFORM_PLATFORM_H_

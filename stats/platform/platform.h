#ifndef STATS_PLATFORM_PLATFORM_H_
#define STATS_PLATFORM_PLATFORM_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/dialog_values.h"
#include "common/ole_date.h"
#include "files/files.h"

namespace stats {

// The one door from the module to the operating system. The core never
// calls the system directly, so it builds and is tested on Linux; the real
// implementations live in platform_win32.cpp and platform_posix.cpp, and
// tests install a recording stand-in with InstallSystemForTesting.
class System {
 public:
  enum class Icon { kNone, kInformation, kError };

  // What tells one state of a file from another; times count in the units
  // of FileClockNow().
  using FileStamp = files::Stamp;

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

  // One key of a private-profile (INI) section and its value.
  struct ProfileValue {
    std::string key;
    std::string value;
  };

  // Reads keys of `section` from a private-profile file. Each entry comes
  // in with its fallback as the value and leaves with the stored value, at
  // most 9999 characters; a missing file, section or key (or a key without
  // a value) leaves the fallback less its trailing blanks. Natively the file
  // is read once for all keys, and a path that names anything but a regular
  // file reads as missing; kError when the file could not be read to its
  // end, every entry then keeping its fallback. The system's profile
  // functions on Windows, which report no error.
  virtual FileRead ReadProfileValues(const std::string& modulePath,
                                     const std::string& section,
                                     std::vector<ProfileValue>* values) = 0;

  // Writes `values`, in order, into `section` of a private-profile file,
  // creating the file, the section and the keys as needed; a new key goes
  // to the end of its section, an existing one is replaced in place.
  // Natively the file is read afresh and rewritten once, through
  // ReplaceFileContents, and not at all when nothing changes; a file that
  // cannot be read whole is not rewritten. The system's profile functions,
  // one key at a time, on Windows. False when the file could not be
  // written; natively it is then left as it was.
  virtual bool WriteProfileValues(const std::string& modulePath,
                                  const std::string& section,
                                  const std::vector<ProfileValue>& values) = 0;

  // ReadProfileValues and WriteProfileValues for a single key.
  std::string ReadProfileString(const std::string& modulePath,
                                const std::string& section,
                                const std::string& key,
                                const std::string& fallback);
  bool WriteProfileString(const std::string& modulePath,
                          const std::string& section, const std::string& key,
                          const std::string& value);

  // Makes `bytes` the whole contents of the regular file `nativePath`, in
  // one step, as files::ReplaceWhole does (a temporary file of this
  // process's own beside it, flushed, renamed over it, the folder flushed).
  // False when the path names anything but a regular file or nothing (a
  // folder, a FIFO, a device), when the file is read-only, or when any step
  // fails; the file is then as it was, and the temporary file is gone.
  // Nothing that this call did not create is ever removed. A link is
  // followed: the file it names is replaced.
  virtual bool ReplaceFileContents(const std::string& nativePath,
                                   const std::string& bytes);

  enum class WriteMode { kTruncate, kAppend };

  // A regular file held open for writing, each write going at its end; the
  // file is closed when the object goes.
  class OpenFile {
   public:
    virtual ~OpenFile() = default;
    // False when the bytes could not all be written.
    virtual bool Append(const std::string& bytes) = 0;
  };

  // Opens the regular file `nativePath` for writing at its end, created when
  // missing and emptied first for kTruncate, and keeps it open. Null for a
  // folder, a FIFO or a device (never opened) and for a file that cannot be
  // opened. For a report that grows a line at a time: an open per line
  // costs far more than the line, above all under Wine.
  virtual std::unique_ptr<OpenFile> OpenForWriting(
      const std::string& nativePath, WriteMode mode) = 0;

  // Creates an empty regular file where nothing of that name exists.
  // Anything that exists (a file, a folder, a FIFO, a device) is left alone
  // and not opened. False when nothing was created.
  virtual bool CreateEmptyFile(const std::string& nativePath) = 0;

  // Stamps a regular file without opening it. False when the path does not
  // exist or names anything but a regular file (a folder, a FIFO, a device).
  virtual bool StatRegularFile(const std::string& nativePath,
                               FileStamp* stamp) = 0;

  // Reads a whole regular file. kMissing when the path does not exist, names
  // anything but a regular file or cannot be opened; kError when a read
  // fails part way. Never opens a FIFO or a device. `stamp` describes the
  // file as it was opened.
  virtual FileRead ReadRegularFile(const std::string& nativePath,
                                   std::string* bytes, FileStamp* stamp);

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

#ifndef STATS_PLATFORM_PLATFORM_H_
#define STATS_PLATFORM_PLATFORM_H_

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

/*
 * Implements System on the Win32 API: message boxes, the companion launch, VarBstrFromDate for
 * dates, the system's private-profile functions, the win32 file helpers and the FILETIME clock.
 * RealSystem hands out one function-local instance, which CurrentSystem uses unless a test
 * installed another. Each profile call first rejects a path that names something other than a
 * regular file.
 */
#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "platform/platform.h"
#include "platform/settings_dialog_win32.h"
#include "platform/win32_files.h"
#include "platform/profile_text.h"

namespace stats {
namespace {

// One more than the 9999-character value limit, leaving room for the terminating null that
// GetPrivateProfileStringA writes.
constexpr DWORD kProfileBufferSize = 10000;

int64_t FileTimeValue(const FILETIME& t) {
  // FILETIME holds a 64-bit count of 100-nanosecond units in two 32-bit halves; the high half is
  // shifted up and joined to the low one.
  return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) |
                              t.dwLowDateTime);
}

// Something is there by that name, but not a regular file: a folder, a
// device, or a FIFO that Wine shows from the Unix side. The profile
// functions would open it (and wait on a FIFO for ever).
bool IsOtherThanAFile(const std::string& path) {
  System::FileStamp stamp;
  // Attributes found but no regular-file stamp means something other than a file; a missing path
  // gives false, so the profile calls still go ahead.
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
         !win32::StatRegularFile(path, &stamp);
}

class Win32System : public System {
 public:
  void ShowMessage(const Message& message) override {
    UINT type = MB_OK;
    if (message.icon == Icon::kInformation) type |= MB_ICONINFORMATION;
    if (message.icon == Icon::kError) type |= MB_ICONERROR;
    HWND owner = message.ownedByActiveWindow ? GetActiveWindow() : nullptr;
    MessageBoxA(owner, message.text.c_str(),
                message.caption.empty() ? nullptr : message.caption.c_str(),
                type);
  }

  void StartCompanion() override {
    WinExec(".\\Plugins\\Trelk.exe", SW_SHOWNORMAL);
  }

  std::string FormatDateTime(const OleDateTime& value) override {
    // An invalid value gives the empty text without calling VarBstrFromDate.
    if (value.status != kDateValid) return std::string();
    BSTR text = nullptr;
    if (FAILED(VarBstrFromDate(value.days, LOCALE_USER_DEFAULT, 0, &text))) {
      return std::string();
    }
    std::string result;
    // This first call only measures the text, null included; a length of 1 is the null alone, so
    // nothing is copied.
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0,
                                     nullptr, nullptr);
    if (length > 1) {
      std::vector<char> bytes(length);
      WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), length, nullptr,
                          nullptr);
      result.assign(bytes.data());
    }
    // Reached on every path after a successful conversion, so the BSTR is always freed.
    SysFreeString(text);
    return result;
  }

  std::string NativePath(const std::string& modulePath) override {
    return modulePath;
  }

  FileRead ReadProfileValues(const std::string& modulePath,
                             const std::string& section,
                             std::vector<ProfileValue>* values) override {
    // Each entry gets its fallback less trailing blanks, as a missing file gives natively.
    if (IsOtherThanAFile(modulePath)) {
      for (ProfileValue& entry : *values) {
        entry.value = ProfileText::MissingValue(entry.value);
      }
      return FileRead::kMissing;
    }
    std::vector<char> buffer(kProfileBufferSize);
    for (ProfileValue& entry : *values) {
      const DWORD length = GetPrivateProfileStringA(
          section.c_str(), entry.key.c_str(), entry.value.c_str(),
          buffer.data(), kProfileBufferSize, modulePath.c_str());
      // The returned length excludes the null, so values are cut at 9999 characters.
      entry.value.assign(buffer.data(), length);
    }
    return FileRead::kOk;
  }

  bool WriteProfileValues(const std::string& modulePath,
                          const std::string& section,
                          const std::vector<ProfileValue>& values) override {
    if (IsOtherThanAFile(modulePath)) return false;
    bool written = true;
    // Every key is tried even after one fails; any single failure makes the result false.
    for (const ProfileValue& entry : values) {
      if (!WritePrivateProfileStringA(section.c_str(), entry.key.c_str(),
                                      entry.value.c_str(),
                                      modulePath.c_str())) {
        written = false;
      }
    }
    return written;
  }

  std::unique_ptr<OpenFile> OpenForWriting(const std::string& nativePath,
                                           WriteMode mode) override {
    return win32::OpenForWriting(nativePath, mode);
  }

  bool CreateEmptyFile(const std::string& nativePath) override {
    return win32::CreateEmptyFile(nativePath);
  }

  bool StatRegularFile(const std::string& nativePath,
                       FileStamp* stamp) override {
    return win32::StatRegularFile(nativePath, stamp);
  }

  int64_t FileClockNow() override {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return FileTimeValue(now);
  }

  // FAT keeps even seconds, so whole-second times suggest a coarse file
  // system. NTFS keeps 100 ns units but takes them from the system tick and
  // may set them late for a file still open: a second of margin.
  int64_t FileTimeGranularity(const FileStamp& stamp) override {
    // In 100 ns units: 10000000 is one second, so a whole-second stamp gets two seconds and any
    // other one second.
    if (stamp.modified % 10000000 == 0) return 20000000;
    return 10000000;
  }

  bool EditSettings(SettingsDialogValues* values) override {
    return ShowSettingsDialog(values);
  }
};

}  // namespace

System& RealSystem() {
  static Win32System system;
  return system;
}

}  // namespace stats

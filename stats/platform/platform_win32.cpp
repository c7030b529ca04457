#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "platform/platform.h"
#include "platform/settings_dialog_win32.h"

namespace stats {
namespace {

constexpr DWORD kProfileBufferSize = 10000;

int64_t FileTimeValue(const FILETIME& t) {
  return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) |
                              t.dwLowDateTime);
}

// NtQueryFullAttributesFile gives a file's change time without opening it;
// opening a handle costs a thousand times more under Wine.
struct NetworkOpenInformation {
  LARGE_INTEGER creationTime;
  LARGE_INTEGER lastAccessTime;
  LARGE_INTEGER lastWriteTime;
  LARGE_INTEGER changeTime;
  LARGE_INTEGER allocationSize;
  LARGE_INTEGER endOfFile;
  ULONG fileAttributes;
};

struct NtUnicodeString {
  USHORT length;
  USHORT maximumLength;
  PWSTR buffer;
};

struct NtObjectAttributes {
  ULONG length;
  HANDLE rootDirectory;
  NtUnicodeString* objectName;
  ULONG attributes;
  PVOID securityDescriptor;
  PVOID securityQualityOfService;
};

using QueryFullAttributes = LONG(WINAPI*)(NtObjectAttributes*,
                                          NetworkOpenInformation*);
using DosPathToNtPath = BOOLEAN(WINAPI*)(PCWSTR, NtUnicodeString*, PWSTR*,
                                         PVOID);
using FreeUnicodeString = VOID(WINAPI*)(NtUnicodeString*);

constexpr ULONG kObjCaseInsensitive = 0x40;

struct NtFileQueries {
  QueryFullAttributes query = nullptr;
  DosPathToNtPath toNtPath = nullptr;
  FreeUnicodeString free = nullptr;

  NtFileQueries() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (ntdll == nullptr) return;
    Bind(ntdll, "NtQueryFullAttributesFile", &query);
    Bind(ntdll, "RtlDosPathNameToNtPathName_U", &toNtPath);
    Bind(ntdll, "RtlFreeUnicodeString", &free);
  }
  template <typename Function>
  static void Bind(HMODULE module, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(module, name)));
  }
  bool usable() const { return query && toNtPath && free; }
};

std::wstring Widened(const std::string& path) {
  const int length =
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], length);
  wide.resize(static_cast<std::size_t>(length - 1));
  return wide;
}

constexpr DWORD kNotRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;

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
    if (value.status != kDateValid) return std::string();
    BSTR text = nullptr;
    if (FAILED(VarBstrFromDate(value.days, LOCALE_USER_DEFAULT, 0, &text))) {
      return std::string();
    }
    std::string result;
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0,
                                     nullptr, nullptr);
    if (length > 1) {
      std::vector<char> bytes(length);
      WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), length, nullptr,
                          nullptr);
      result.assign(bytes.data());
    }
    SysFreeString(text);
    return result;
  }

  std::string NativePath(const std::string& modulePath) override {
    return modulePath;
  }

  std::string ReadProfileString(const std::string& modulePath,
                                const std::string& section,
                                const std::string& key,
                                const std::string& fallback) override {
    std::vector<char> buffer(kProfileBufferSize);
    DWORD length = GetPrivateProfileStringA(
        section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
        kProfileBufferSize, modulePath.c_str());
    return std::string(buffer.data(), length);
  }

  bool WriteProfileString(const std::string& modulePath,
                          const std::string& section, const std::string& key,
                          const std::string& value) override {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(),
                                      value.c_str(), modulePath.c_str()) != 0;
  }

  bool ReplaceFile(const std::string& source,
                   const std::string& target) override {
    return MoveFileExA(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  bool StatRegularFile(const std::string& nativePath,
                       FileStamp* stamp) override {
    static const NtFileQueries nt;
    if (nt.usable()) {
      const std::wstring wide = Widened(nativePath);
      NtUnicodeString name = {};
      if (wide.empty() || !nt.toNtPath(wide.c_str(), &name, nullptr, nullptr)) {
        return false;
      }
      NtObjectAttributes attributes = {sizeof attributes, nullptr, &name,
                                       kObjCaseInsensitive, nullptr, nullptr};
      NetworkOpenInformation info = {};
      const LONG status = nt.query(&attributes, &info);
      nt.free(&name);
      if (status < 0 || (info.fileAttributes & kNotRegular) != 0) return false;
      *stamp = FileStamp();
      stamp->size = static_cast<uint64_t>(info.endOfFile.QuadPart);
      stamp->modified = info.lastWriteTime.QuadPart;
      stamp->changed = info.changeTime.QuadPart;
      stamp->index = static_cast<uint64_t>(info.creationTime.QuadPart);
      return true;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(nativePath.c_str(), GetFileExInfoStandard,
                              &data) ||
        (data.dwFileAttributes & kNotRegular) != 0) {
      return false;
    }
    *stamp = FileStamp();
    stamp->size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) |
                  data.nFileSizeLow;
    stamp->modified = FileTimeValue(data.ftLastWriteTime);
    stamp->changed = stamp->modified;
    stamp->index = static_cast<uint64_t>(FileTimeValue(data.ftCreationTime));
    return true;
  }

  FileRead ReadRegularFile(const std::string& nativePath, std::string* bytes,
                           FileStamp* stamp) override {
    bytes->clear();
    HANDLE file = CreateFileA(
        nativePath.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FileRead::kMissing;
    FILE_BASIC_INFO basic = {};
    LARGE_INTEGER size = {};
    if (GetFileType(file) != FILE_TYPE_DISK ||
        !GetFileInformationByHandleEx(file, FileBasicInfo, &basic,
                                      sizeof basic) ||
        (basic.FileAttributes & kNotRegular) != 0 ||
        !GetFileSizeEx(file, &size)) {
      CloseHandle(file);
      return FileRead::kMissing;
    }
    *stamp = FileStamp();
    stamp->size = static_cast<uint64_t>(size.QuadPart);
    stamp->modified = basic.LastWriteTime.QuadPart;
    stamp->changed = basic.ChangeTime.QuadPart;
    stamp->index = static_cast<uint64_t>(basic.CreationTime.QuadPart);
    bytes->reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
        CloseHandle(file);
        bytes->clear();
        return FileRead::kError;
      }
      if (got == 0) break;
      bytes->append(buffer, got);
    }
    CloseHandle(file);
    return FileRead::kOk;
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

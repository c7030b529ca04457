#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "platform/platform.h"
#include "platform/settings_dialog_win32.h"

namespace stats {
namespace {

constexpr DWORD kProfileBufferSize = 10000;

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

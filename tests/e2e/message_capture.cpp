#include "message_capture.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

HHOOK hook = nullptr;

// A message box's text sits in its static control with id 0xFFFF.
constexpr int kMessageTextId = 0xFFFF;

LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    HWND text = GetDlgItem(window, kMessageTextId);
    if (lstrcmpA(className, "#32770") == 0 && text != nullptr) {
      char message[1024] = "";
      GetWindowTextA(text, message, sizeof message);
      std::fprintf(stderr, "%s\n", message);
      std::fflush(stderr);
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void StartMessageCapture() {
  // Line ends as the native plug-in writes them: a bare line feed.
  _setmode(_fileno(stderr), _O_BINARY);
  hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
}

void StopMessageCapture() {
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  hook = nullptr;
}

#else

void StartMessageCapture() {}
void StopMessageCapture() {}

#endif

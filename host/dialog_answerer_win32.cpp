#include <windows.h>

#include <cstdio>
#include <string>

#include "dialog_answerer.h"

namespace zmtcup {
namespace {

HHOOK hook = nullptr;

// A message box keeps its text in the static control with this id.
constexpr int kMessageTextId = 0xFFFF;
const char kSetupDialogCaption[] = "ZMT CUP";

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, &text[0], length + 1)));
  return text;
}

void Press(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void WriteLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

// A dialog's controls are filled by the time it is activated.
LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, "#32770") == 0) {
      const std::string caption = WindowText(window);
      HWND messageText = GetDlgItem(window, kMessageTextId);
      // The setup dialog's labels carry the same id as a message box's
      // text, so it is told apart by its caption first.
      if (caption == kSetupDialogCaption) {
        Press(window, IDCANCEL);
      } else if (messageText != nullptr) {
        WriteLine(WindowText(messageText));
        Press(window, IDOK);
      } else {
        // Any other dialog would wait for an operator who is not there.
        WriteLine("zmtcup: cancelled the dialog \"" + caption + "\"");
        Press(window, IDCANCEL);
      }
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

DialogAnswerer::DialogAnswerer() {
  hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  hook = nullptr;
}

}  // namespace zmtcup

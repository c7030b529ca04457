#include "dialog_driver.h"

#include <cstdio>

namespace settings_test {
namespace {

const UINT kStepMilliseconds = 20;
// The static controls that hold a message box's text and (in Wine's
// message box) its icon.
const int kMessageTextId = 0xFFFF;
const int kMessageIconId = 0x0440;

HHOOK hook = nullptr;
std::vector<OperatorStep> pending;
std::size_t nextStep = 0;
HWND dialog = nullptr;
UINT_PTR timer = 0;
int opened = 0;
int stuckDialogs = 0;
std::vector<ShownMessage> messages;

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Ticks allowed after the operator's last step for the dialog to close.
const int kTicksToClose = 50;
int ticksAfterLastStep = 0;

void CALLBACK RunStep(HWND, UINT, UINT_PTR, DWORD) {
  if (!IsWindow(dialog)) {
    KillTimer(nullptr, timer);
    timer = 0;
    return;
  }
  if (nextStep < pending.size()) {
    // The step may close the dialog; the timer stops at the next tick.
    if (pending[nextStep](dialog)) ++nextStep;
    ticksAfterLastStep = 0;
    return;
  }
  // The last step should have closed the dialog. Rather than hang the run,
  // say so and close it the Cancel way.
  if (++ticksAfterLastStep == kTicksToClose) {
    std::printf("FAILED: the dialog stayed open after the last step\n");
    stuckDialogs++;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
}

LRESULT CALLBACK WatchActivation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (ClassOf(window) == "#32770") {
      if (WindowText(window) == "ZMT CUP") {
        if (window != dialog) {
          dialog = window;
          ++opened;
          nextStep = 0;
          ticksAfterLastStep = 0;
          timer = SetTimer(nullptr, 0, kStepMilliseconds, RunStep);
        }
      } else {
        ShownMessage shown;
        shown.caption = WindowText(window);
        shown.text = WindowText(GetDlgItem(window, kMessageTextId));
        shown.owner = GetWindow(window, GW_OWNER);
        shown.icon = reinterpret_cast<HICON>(
            SendDlgItemMessageA(window, kMessageIconId, STM_GETICON, 0, 0));
        messages.push_back(shown);
        std::printf("message box [%s] %s\n", shown.caption.c_str(),
                    shown.text.c_str());
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      }
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void InstallDriver() {
  hook =
      SetWindowsHookExA(WH_CBT, WatchActivation, nullptr, GetCurrentThreadId());
}

void ExpectDialog(std::vector<OperatorStep> steps) {
  pending = std::move(steps);
  nextStep = 0;
  opened = 0;
  dialog = nullptr;
}

int DialogsOpened() { return opened; }

int DialogsLeftOpen() { return stuckDialogs; }

const std::vector<ShownMessage>& Messages() { return messages; }

void ClearMessages() { messages.clear(); }

void TypeText(HWND control, const std::string& text) {
  for (unsigned char c : text) PostMessageA(control, WM_CHAR, c, 1);
}

void PressKey(HWND control, UINT key) {
  const UINT scan = MapVirtualKeyA(key, 0);
  PostMessageA(control, WM_KEYDOWN, key, 1 | (scan << 16));
  PostMessageA(control, WM_KEYUP, key, 1 | (scan << 16) | 0xC0000000u);
}

void SelectAll(HWND control) { SendMessageA(control, EM_SETSEL, 0, -1); }

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(window, &text[0], length + 1);
  text.resize(got > 0 ? got : 0);
  return text;
}

}  // namespace settings_test

#include <windows.h>

#include <cstdio>
#include <string>

#include "plugin/dialog_answerer.h"
#include "common/station_fields.h"

namespace zmtcup {
namespace {

// What the hook on this thread does with the windows it sees.
struct Answering {
  std::vector<PluginMessage>* messages = nullptr;  // null: standard error
  bool hasAnswers = false;
  std::vector<std::pair<std::string, std::string>> answers;
};

HHOOK hook = nullptr;
Answering answering;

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

// Types each answer into its box, as an operator would before pressing OK;
// a drop-down list takes it as the text of its edit field.
void FillIn(HWND dialog) {
  for (const auto& answer : answering.answers) {
    const stats::StationField* box = stats::FindStationField(answer.first);
    if (box != nullptr) {
      SetDlgItemTextA(dialog, box->id, answer.second.c_str());
    }
  }
  answering.answers.clear();
  answering.hasAnswers = false;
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
        if (answering.hasAnswers) {
          FillIn(window);
          Press(window, IDOK);
        } else {
          Press(window, IDCANCEL);
        }
      } else if (messageText != nullptr) {
        if (answering.messages != nullptr) {
          PluginMessage message;
          message.text = WindowText(messageText);
          message.caption = caption;
          answering.messages->push_back(message);
        } else {
          WriteLine(WindowText(messageText));
        }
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
  answering = Answering();
  hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
}

DialogAnswerer::DialogAnswerer(const PluginLibrary& plugin,
                               std::vector<PluginMessage>* messages)
    : plugin_(&plugin), messages_(messages) {
  answering = Answering();
  answering.messages = messages;
  hook = SetWindowsHookExA(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  hook = nullptr;
  answering = Answering();
}

bool DialogAnswerer::AnswerNextSetupDialog(
    const std::vector<std::pair<std::string, std::string>>& answers) {
  answering.answers = answers;
  answering.hasAnswers = !answers.empty();
  return true;
}

}  // namespace zmtcup

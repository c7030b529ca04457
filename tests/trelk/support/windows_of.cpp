#include "windows_of.h"

namespace trelk_test {
namespace {

constexpr int kMessageBoxTextId = 0xFFFF;

struct Search {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOfProcess(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<Search*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == wanted->processId) wanted->found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
  Search search{processId, {}};
  EnumWindows(CollectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ShownWindowOfClass(DWORD processId, const char* className) {
  for (HWND window : TopLevelWindows(processId)) {
    if (IsWindowVisible(window) && ClassName(window) == className) {
      return window;
    }
  }
  return nullptr;
}

HWND ShownDialog(DWORD processId) {
  return ShownWindowOfClass(processId, "#32770");
}

bool ShowsAnyWindow(DWORD processId) {
  for (HWND window : TopLevelWindows(processId)) {
    if (IsWindowVisible(window)) return true;
  }
  return false;
}

std::string WindowText(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string MessageBoxText(HWND box) {
  char text[512] = {};
  GetDlgItemTextA(box, kMessageBoxTextId, text, sizeof(text));
  return text;
}

}  // namespace trelk_test

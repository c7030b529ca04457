#include "host_window.h"

#include <cstring>

namespace trelk {
namespace {

BOOL CALLBACK TakeFirstHostWindow(HWND window, LPARAM found) {
  char className[kClassNameBufferSize] = {};
  GetClassNameA(window, className, kClassNameBufferSize);
  if (!IsHostWindowClass(className)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

bool IsHostWindowClass(const char* className) {
  return std::strncmp(className, kHostClassPrefix, kHostClassPrefixLength) == 0;
}

HWND FindHostWindow() {
  HWND found = nullptr;
  EnumWindows(TakeFirstHostWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace trelk

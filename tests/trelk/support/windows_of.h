// Looking at the windows of another process from the test.
#ifndef TRELK_TESTS_WINDOWS_OF_H
#define TRELK_TESTS_WINDOWS_OF_H

#include <windows.h>

#include <string>
#include <vector>

namespace trelk_test {

// Top-level windows that belong to the process, shown or not.
std::vector<HWND> TopLevelWindows(DWORD processId);

// The process's first shown top-level window with this class; nullptr when
// it has none.
HWND ShownWindowOfClass(DWORD processId, const char* className);

// The process's first shown message box (or other dialog); nullptr if none.
HWND ShownDialog(DWORD processId);

// True when the process shows any top-level window.
bool ShowsAnyWindow(DWORD processId);

std::string WindowText(HWND window);
std::string ClassName(HWND window);

// The text of a message box: its static control has the id 0xFFFF.
std::string MessageBoxText(HWND box);

}  // namespace trelk_test

#endif  // TRELK_TESTS_WINDOWS_OF_H

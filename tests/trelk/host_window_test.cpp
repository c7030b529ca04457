// Which class names are the host logger's.
#include "host_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace trelk {
namespace {

struct ClassCase {
  const char* name;
  std::string className;
  bool isHost;
};

// The first 18 characters decide, case-sensitively.
const ClassCase kClassCases[] = {
    {"exactly the prefix", "Afx:400000:b:10011", true},
    {"prefix and more", "Afx:400000:b:10011:6:10003", true},
    {"prefix and 230 more", "Afx:400000:b:10011:" + std::string(230, 'x'),
     true},
    {"one character short", "Afx:400000:b:1001", false},
    {"last of 18 differs", "Afx:400000:b:10012", false},
    {"lower-case start", "afx:400000:b:10011:6:0", false},
    {"upper-case letter inside", "Afx:400000:B:10011:6:0", false},
    {"blank in front", " Afx:400000:b:10011", false},
    {"empty", "", false},
};

TEST(HostWindow, HostClassIsTheEighteenCharacterPrefix) {
  for (const ClassCase& row : kClassCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsHostWindowClass(row.className.c_str()), row.isHost);
  }
}

TEST(HostWindow, FindsATopLevelWindowOnlyByTheHostsClass) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  for (const ClassCase& row : kClassCases) {
    if (row.className.empty()) continue;
    SCOPED_TRACE(row.name);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = row.className.c_str();
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window =
        CreateWindowExA(0, row.className.c_str(), "host", WS_OVERLAPPEDWINDOW,
                        0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FindHostWindow(), row.isHost ? window : nullptr);
    DestroyWindow(window);
    UnregisterClassA(row.className.c_str(), instance);
  }
}

}  // namespace
}  // namespace trelk

// The CW and SSB buttons: the macro each sends and where the focus goes.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resource.h"
#include "support/sessions.h"
#include "support/test_environment.h"
#include "support/wait.h"

namespace trelk_test {
namespace {

TEST(TrelkButtons, SsbThenCwSwitchTheHostAndHandItTheFocus) {
  StandInHost host;
  ASSERT_TRUE(host.Start(FreshFolder("buttons")));
  TrelkProcess trelk;
  ASSERT_TRUE(trelk.Start());
  HWND form = trelk.WaitForWindow();
  ASSERT_NE(form, nullptr);

  struct Press {
    const char* name;
    int button;
    const char* macros;  // the whole log after the press
  };
  const Press presses[] = {
      {"SSB", IDC_SSB_BUTTON, "<MODE:CW>\n<MODE:SSB>\n"},
      {"CW", IDC_CW_BUTTON, "<MODE:CW>\n<MODE:SSB>\n<MODE:CW>\n"},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.name);
    // As when the operator clicks: Trelk has the focus before the press.
    ASSERT_TRUE(BringToFront(form));
    PostMessageA(trelk.Button(press.button), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return host.Macros() == press.macros; }))
        << host.Macros();
    EXPECT_TRUE(
        WaitUntil([&] { return GetForegroundWindow() == host.window(); }));
  }
}

// The host window is the first top-level window whose class name starts
// with the 18 characters "Afx:400000:b:10011", case-sensitively. Only then
// does a press hand it the focus.
TEST(TrelkButtons, FocusGoesOnlyToAWindowOfTheHostsClass) {
  struct Row {
    const char* name;
    const char* hostClass;
    const char* foregroundAfterPress;  // "host" or "trelk"
  };
  const Row rows[] = {
      {"exactly the prefix", "Afx:400000:b:10011", "host"},
      {"prefix and more", "Afx:400000:b:10011:6:10003", "host"},
      {"one character short", "Afx:400000:b:1001", "trelk"},
      {"prefix in other case", "AFX:400000:B:10011:6:0", "trelk"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StandInHost host;
    ASSERT_TRUE(host.Start(FreshFolder("host_class"), row.hostClass));
    TrelkProcess trelk;
    ASSERT_TRUE(trelk.Start());
    HWND form = trelk.WaitForWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(BringToFront(form));
    // Trelk handles one press after the other, so when the second macro
    // arrives the first press has done all it does.
    PostMessageA(trelk.Button(IDC_SSB_BUTTON), BM_CLICK, 0, 0);
    PostMessageA(trelk.Button(IDC_CW_BUTTON), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] {
      return host.Macros() == "<MODE:CW>\n<MODE:SSB>\n<MODE:CW>\n";
    })) << host.Macros();
    // Under Wine the hand-over to another process completes a little after
    // the call, so a host window is waited for; without one nothing may
    // move the focus away from Trelk.
    if (std::string(row.foregroundAfterPress) == "host") {
      EXPECT_TRUE(
          WaitUntil([&] { return GetForegroundWindow() == host.window(); }));
    } else {
      EXPECT_EQ(form, GetForegroundWindow());
    }
  }
}

}  // namespace
}  // namespace trelk_test

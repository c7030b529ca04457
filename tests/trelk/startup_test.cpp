// Trelk's start-up against the stand-in host: the missing host, the first
// copy and a second copy.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/sessions.h"
#include "support/test_environment.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace trelk_test {
namespace {

int ShownButtonCount(HWND dialog) {
  int count = 0;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == "Button" && IsWindowVisible(child)) ++count;
  }
  return count;
}

TEST(TrelkStartUp, WithoutHostSaysNotLoadedBeforeTakingTheSemaphore) {
  ASSERT_FALSE(InstanceSemaphoreExists());
  // The host check comes before the copy check, so a second copy started
  // while the first one still shows its message says the same.
  TrelkProcess first;
  TrelkProcess second;
  ASSERT_TRUE(first.Start());
  HWND firstBox = first.WaitForMessageBox();
  ASSERT_NE(firstBox, nullptr);
  ASSERT_TRUE(second.Start());
  HWND secondBox = second.WaitForMessageBox();
  ASSERT_NE(secondBox, nullptr);

  for (HWND box : {firstBox, secondBox}) {
    EXPECT_EQ(MessageBoxText(box), "Dorv2 is not loaded");
    EXPECT_EQ(ShownButtonCount(box), 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(box, IDOK)));
  }
  EXPECT_FALSE(InstanceSemaphoreExists());
  EXPECT_EQ(ShownWindowOfClass(first.process().id(), kTrelkWindowClass),
            nullptr);

  for (TrelkProcess* copy : {&first, &second}) {
    HWND box = ShownDialog(copy->process().id());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(copy->process().WaitForExit());
    EXPECT_EQ(copy->process().ExitCode(), 0u);
  }
  EXPECT_FALSE(InstanceSemaphoreExists());
}

TEST(TrelkStartUp, FirstCopySwitchesToCwOnceBeforeItsTopmostWindowShows) {
  StandInHost host;
  ASSERT_TRUE(host.Start(FreshFolder("first_copy")));
  TrelkProcess trelk;
  ASSERT_TRUE(trelk.Start());
  HWND form = trelk.WaitForWindow();
  ASSERT_NE(form, nullptr);

  EXPECT_EQ(WindowText(form), "ZMT CUP ");
  EXPECT_NE(GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(InstanceSemaphoreExists());
  EXPECT_EQ(ShownDialog(trelk.process().id()), nullptr);
  EXPECT_EQ(host.Macros(), "<MODE:CW>\n");
  // When the macro arrived the window existed, not yet shown.
  EXPECT_EQ(SeenTrelkWindow(host.Seen(), 0), "hidden");

  // Closing the window ends Trelk; the host is not told.
  PostMessageA(form, WM_CLOSE, 0, 0);
  ASSERT_TRUE(trelk.process().WaitForExit());
  EXPECT_EQ(trelk.process().ExitCode(), 0u);
  EXPECT_TRUE(host.process().Running());
  EXPECT_EQ(host.Macros(), "<MODE:CW>\n");
  EXPECT_FALSE(InstanceSemaphoreExists());
}

TEST(TrelkStartUp, SecondCopyEndsWithoutWindowMessageOrMacro) {
  StandInHost host;
  ASSERT_TRUE(host.Start(FreshFolder("second_copy")));
  TrelkProcess first;
  ASSERT_TRUE(first.Start());
  HWND form = first.WaitForWindow();
  ASSERT_NE(form, nullptr);

  TrelkProcess second;
  ASSERT_TRUE(second.Start());
  bool secondShowedAWindow = false;
  ASSERT_TRUE(WaitUntil([&] {
    if (ShowsAnyWindow(second.process().id())) secondShowedAWindow = true;
    return !second.process().Running();
  }));
  EXPECT_FALSE(secondShowedAWindow);
  EXPECT_EQ(second.process().ExitCode(), 0u);
  EXPECT_EQ(host.Macros(), "<MODE:CW>\n");
  EXPECT_TRUE(first.process().Running());
  EXPECT_TRUE(IsWindowVisible(form));
  EXPECT_TRUE(InstanceSemaphoreExists());
}

}  // namespace
}  // namespace trelk_test

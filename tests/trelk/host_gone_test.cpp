// Trelk ends by itself when the host logger goes away.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "resource.h"
#include "support/sessions.h"
#include "support/test_environment.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace trelk_test {
namespace {

class TrelkHostGone : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Start(FreshFolder("host_gone")));
    ASSERT_TRUE(trelk_.Start());
    form_ = trelk_.WaitForWindow();
    ASSERT_NE(form_, nullptr);
  }

  // Waits for Trelk to end and tells whether it showed a dialog meanwhile.
  bool EndsWithoutMessage() {
    bool showedDialog = false;
    const bool ended = WaitUntil([&] {
      if (ShownDialog(trelk_.process().id()) != nullptr) showedDialog = true;
      return !trelk_.process().Running();
    });
    return ended && !showedDialog;
  }

  StandInHost host_;
  TrelkProcess trelk_;
  HWND form_ = nullptr;
};

TEST_F(TrelkHostGone, HostQuittingEndsTrelkSilently) {
  ASSERT_TRUE(host_.Quit());
  const DWORD hostGone = GetTickCount();
  EXPECT_TRUE(EndsWithoutMessage());
  // For the record only; the timer period sets the pace, not this test.
  std::printf("Trelk ended %lu ms after the host\n",
              static_cast<unsigned long>(GetTickCount() - hostGone));
  EXPECT_EQ(trelk_.process().ExitCode(), 0u);
  EXPECT_FALSE(InstanceSemaphoreExists());
}

TEST_F(TrelkHostGone, PressAfterTheHostVanishedNeitherCrashesNorHangs) {
  // The host dies between two ticks; the press comes before the next tick
  // (a timer message waits behind posted ones), so its call fails.
  host_.process().Terminate();
  PostMessageA(trelk_.Button(IDC_SSB_BUTTON), BM_CLICK, 0, 0);
  EXPECT_TRUE(EndsWithoutMessage());
  EXPECT_EQ(trelk_.process().ExitCode(), 0u);
  EXPECT_EQ(host_.Macros(), "<MODE:CW>\n");
  EXPECT_FALSE(InstanceSemaphoreExists());
}

}  // namespace
}  // namespace trelk_test

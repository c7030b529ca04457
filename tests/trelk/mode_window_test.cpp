// The mode window built in the test's own process, where its fonts and pixels can be
// read: the layout, the fonts, the tab order and the colours.
#include "mode_window.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resource.h"

namespace trelk {
namespace {

class ModeWindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form_.Create(GetModuleHandleA(nullptr)));
  }

  RECT RectInForm(HWND child) const {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, form_.window(), reinterpret_cast<POINT*>(&rect),
                    2);
    return rect;
  }

  ModeWindow form_;
};

std::string TextOf(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

TEST_F(ModeWindowLayout, CaptionAndClientAreaAt15TwipsAPixel) {
  EXPECT_EQ(TextOf(form_.window()), "ZMT CUP ");
  RECT client;
  GetClientRect(form_.window(), &client);
  EXPECT_EQ(client.right, 166);  // 2490 twips
  EXPECT_EQ(client.bottom, 40);  // 600 twips
  EXPECT_FALSE(IsWindowVisible(form_.window()));
}

TEST_F(ModeWindowLayout, ButtonsSitWhereTheTwipTablePutsThem) {
  struct Row {
    const char* name;
    int id;
    const char* caption;
    // Twips over 15, to the nearest pixel: 732 -> 48.8 -> 49, 372 -> 25.
    RECT pixels;
  };
  const Row rows[] = {
      {"CW button", IDC_CW_BUTTON, "CW", {24, 8, 24 + 49, 8 + 25}},
      {"SSB button", IDC_SSB_BUTTON, "SSB", {96, 8, 96 + 49, 8 + 25}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND button = GetDlgItem(form_.window(), row.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf(button), row.caption);
    const RECT rect = RectInForm(button);
    EXPECT_EQ(rect.left, row.pixels.left);
    EXPECT_EQ(rect.top, row.pixels.top);
    EXPECT_EQ(rect.right, row.pixels.right);
    EXPECT_EQ(rect.bottom, row.pixels.bottom);

    LOGFONTA font = {};
    HFONT handle =
        reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0));
    ASSERT_EQ(GetObjectA(handle, sizeof(font), &font),
              static_cast<int>(sizeof(font)));
    EXPECT_STREQ(font.lfFaceName, "Verdana");
    EXPECT_EQ(font.lfHeight, -11);  // 8.25 pt at 96 dpi: 8.25 * 96 / 72
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfCharSet, 204);
  }
}

TEST_F(ModeWindowLayout, TabGoesFromCwToSsb) {
  HWND command1 = GetDlgItem(form_.window(), IDC_CW_BUTTON);
  HWND command3 = GetDlgItem(form_.window(), IDC_SSB_BUTTON);
  EXPECT_EQ(GetWindow(form_.window(), GW_CHILD), command1);
  EXPECT_EQ(GetNextDlgTabItem(form_.window(), command1, FALSE), command3);
  EXPECT_EQ(GetNextDlgTabItem(form_.window(), command3, FALSE), command1);
}

TEST_F(ModeWindowLayout, PaintsGreyFormAndLighterButtonFaces) {
  ShowWindow(form_.window(), SW_SHOWNOACTIVATE);
  RedrawWindow(form_.window(), nullptr, nullptr,
               RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  struct Probe {
    const char* name;
    int x;
    int y;
    COLORREF color;
  };
  // Points in the form's client area: bare form, and button faces inside
  // their 2-pixel edges but away from the captions.
  const Probe probes[] = {
      {"form corner", 2, 2, RGB(192, 192, 192)},
      {"form between the buttons", 84, 20, RGB(192, 192, 192)},
      {"form below the buttons", 60, 36, RGB(192, 192, 192)},
      {"CW face", 24 + 6, 8 + 6, RGB(224, 224, 224)},
      {"SSB face", 96 + 44, 8 + 20, RGB(224, 224, 224)},
  };
  HDC dc = GetDC(form_.window());
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.name);
    POINT point = {probe.x, probe.y};
    HWND target = ChildWindowFromPoint(form_.window(), point);
    HDC targetDc = dc;
    if (target != form_.window()) {
      MapWindowPoints(form_.window(), target, &point, 1);
      targetDc = GetDC(target);
    }
    EXPECT_EQ(GetPixel(targetDc, point.x, point.y), probe.color);
    if (targetDc != dc) ReleaseDC(target, targetDc);
  }
  ReleaseDC(form_.window(), dc);
}

TEST_F(ModeWindowLayout, ClassCarriesTheIcon) {
  EXPECT_NE(GetClassLongPtrA(form_.window(), GCLP_HICON), 0);
}

}  // namespace
}  // namespace trelk

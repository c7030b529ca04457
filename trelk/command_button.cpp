#include "command_button.h"

#include "mode_window_layout.h"

namespace trelk {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kTwipsPerInch = 1440;
constexpr int kPixelsPerInch = kTwipsPerInch / kTwipsPerPixel;
// Between the edge and the focus rectangle.
constexpr int kFocusInset = 4;

}  // namespace

int ButtonFontHeight() {
  return -MulDiv(kButtonFontCentiPoints, kPixelsPerInch, kPointsPerInch * 100);
}

HFONT CreateButtonFont() {
  LOGFONTA font = {};
  font.lfHeight = ButtonFontHeight();
  font.lfWeight = kButtonFontWeight;
  font.lfCharSet = kButtonFontCharSet;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  lstrcpynA(font.lfFaceName, kButtonFontFace, LF_FACESIZE);
  return CreateFontIndirectA(&font);
}

HWND CreateCommandButton(HWND parent, int id, const char* caption,
                         int leftTwips, int topTwips, int widthTwips,
                         int heightTwips, HFONT font) {
  HWND button = CreateWindowExA(
      0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
      TwipsToPixels(leftTwips), TwipsToPixels(topTwips),
      TwipsToPixels(widthTwips), TwipsToPixels(heightTwips), parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)),
      nullptr);
  if (button != nullptr) {
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return button;
}

void DrawCommandButton(const DRAWITEMSTRUCT& item, HBRUSH face) {
  HDC dc = item.hDC;
  RECT bounds = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &bounds, face);
  DrawEdge(dc, &bounds, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  char caption[16] = {};
  GetWindowTextA(item.hwndItem, caption, sizeof(caption));
  HFONT font =
      reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0));
  HGDIOBJ previousFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  RECT textBounds = bounds;
  if (pressed) OffsetRect(&textBounds, 1, 1);
  DrawTextA(dc, caption, -1, &textBounds,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previousFont);

  if (item.itemState & ODS_FOCUS) {
    RECT focus = bounds;
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace trelk

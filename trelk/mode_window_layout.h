// The look of the mode window: sizes were laid out in twips and are placed here in
// pixels of a 96 dpi screen, where a pixel is 15 twips.
#ifndef TRELK_MODE_WINDOW_LAYOUT_H
#define TRELK_MODE_WINDOW_LAYOUT_H

#include <windows.h>

namespace trelk {

constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel: 732 twips are 48.8 pixels and become 49.
constexpr int TwipsToPixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

constexpr char kModeWindowCaption[] = "ZMT CUP ";
constexpr int kClientWidthTwips = 2490;
constexpr int kClientHeightTwips = 600;
constexpr COLORREF kBackColor = RGB(192, 192, 192);

constexpr char kCwButtonCaption[] = "CW";
constexpr TwipRect kCwButtonTwips = {360, 120, 732, 372};
constexpr char kSsbButtonCaption[] = "SSB";
constexpr TwipRect kSsbButtonTwips = {1440, 120, 732, 372};

constexpr COLORREF kButtonBackColor = RGB(224, 224, 224);
constexpr char kButtonFontFace[] = "Verdana";
// 8.25 point, kept in hundredths so the pixel height is exact integer work.
constexpr int kButtonFontCentiPoints = 825;
constexpr int kButtonFontWeight = FW_BOLD;
constexpr BYTE kButtonFontCharSet = RUSSIAN_CHARSET;

constexpr UINT kHostWatchIntervalMs = 500;

}  // namespace trelk

#endif  // TRELK_MODE_WINDOW_LAYOUT_H

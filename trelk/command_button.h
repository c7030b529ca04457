// The mode window's two command buttons: their font and their owner-drawn face (a
// plain push button ignores any face colour but the system's).
#ifndef TRELK_COMMAND_BUTTON_H
#define TRELK_COMMAND_BUTTON_H

#include <windows.h>

namespace trelk {

// The pixel height of the button font (negative: character height without
// internal leading, as for a point size).
int ButtonFontHeight();

// "Verdana" 8.25 point bold in the Cyrillic character set; the caller owns
// the font.
HFONT CreateButtonFont();

// Creates a child button at a rectangle given in twips.
HWND CreateCommandButton(HWND parent, int id, const char* caption,
                         int leftTwips, int topTwips, int widthTwips,
                         int heightTwips, HFONT font);

// Paints a button for WM_DRAWITEM: its face in `face`, a raised (or, while
// pressed, sunken) edge, its caption centred, and the focus rectangle.
void DrawCommandButton(const DRAWITEMSTRUCT& item, HBRUSH face);

}  // namespace trelk

#endif  // TRELK_COMMAND_BUTTON_H

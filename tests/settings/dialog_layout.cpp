#include "dialog_layout.h"

#include <cstring>
#include <string>
#include <vector>

#include "checks.h"
#include "dialog_driver.h"
#include "common/settings_dialog_ids.h"

namespace settings_test {
namespace {

enum class Kind {
  kLabel,
  kSingleLine,
  kMultiLine,
  kList,
  kSortedList,
  kButton
};

struct Control {
  Kind kind;
  int id;
  const char* text;  // labels and buttons
  int x, y, width, height;
};

const int kLabel = 0xFFFF;  // the id every label has

// Top to bottom, as the template lists them; a list's height is that of
// the opened list.
const Control kLayout[] = {
    {Kind::kLabel, kLabel, "CONTEST", 9, 10, 36, 11},
    {Kind::kSingleLine, IDC_CONTEST, nullptr, 55, 9, 190, 12},
    {Kind::kLabel, kLabel, "CALLSIGN", 9, 25, 39, 11},
    {Kind::kSingleLine, IDC_CALLSIGN, nullptr, 55, 23, 88, 12},
    {Kind::kLabel, kLabel, "CLAIMED", 149, 25, 31, 11},
    {Kind::kSingleLine, IDC_CLAIMED, nullptr, 184, 23, 61, 12},
    {Kind::kLabel, kLabel, "CATEGORY-OPERATOR", 8, 42, 85, 11},
    {Kind::kList, IDC_CATEGORY_OPERATOR, nullptr, 100, 39, 69, 100},
    {Kind::kLabel, kLabel, "LOCATION", 171, 41, 42, 8},
    {Kind::kSingleLine, IDC_LOCATION, nullptr, 211, 39, 34, 14},
    {Kind::kLabel, kLabel, "CATEGORY-BAND", 8, 58, 79, 8},
    {Kind::kList, IDC_CATEGORY_BAND, nullptr, 99, 56, 70, 51},
    {Kind::kLabel, kLabel, "CATEGORY-MODE", 8, 73, 74, 13},
    {Kind::kList, IDC_CATEGORY_MODE, nullptr, 99, 71, 69, 62},
    {Kind::kLabel, kLabel, "CATEGORY-POWER", 8, 90, 80, 11},
    {Kind::kList, IDC_CATEGORY_POWER, nullptr, 99, 87, 69, 69},
    {Kind::kLabel, kLabel, "CATEGORY-ASSISTED", 8, 104, 79, 13},
    {Kind::kSortedList, IDC_CATEGORY_ASSISTED, nullptr, 99, 102, 69, 42},
    {Kind::kLabel, kLabel, "CATEGORY-TRANSMITTER", 7, 119, 94, 11},
    {Kind::kSingleLine, IDC_CATEGORY_TRANSMITTER, nullptr, 107, 118, 47, 12},
    {Kind::kLabel, kLabel, "NAME", 9, 138, 37, 11},
    {Kind::kSingleLine, IDC_NAME, nullptr, 55, 136, 191, 12},
    {Kind::kLabel, kLabel, "ADDRESS", 8, 163, 41, 16},
    {Kind::kMultiLine, IDC_ADDRESS, nullptr, 55, 152, 191, 26},
    {Kind::kLabel, kLabel, "OPERATORS", 8, 185, 45, 11},
    {Kind::kSingleLine, IDC_OPERATORS, nullptr, 55, 180, 191, 12},
    {Kind::kLabel, kLabel, "CLUB", 8, 200, 33, 16},
    {Kind::kSingleLine, IDC_CLUB, nullptr, 56, 196, 191, 12},
    {Kind::kLabel, kLabel, "SOAPBOX", 8, 225, 35, 16},
    {Kind::kMultiLine, IDC_SOAPBOX, nullptr, 56, 211, 191, 31},
    {Kind::kLabel, kLabel, "E-MAIL", 8, 247, 36, 16},
    {Kind::kSingleLine, IDC_EMAIL, nullptr, 56, 245, 191, 12},
    {Kind::kButton, IDOK, "OK", 78, 271, 51, 21},
    {Kind::kButton, IDCANCEL, "CANCEL", 143, 271, 46, 21},
};

const char* ClassFor(Kind kind) {
  switch (kind) {
    case Kind::kLabel:
      return "Static";
    case Kind::kSingleLine:
    case Kind::kMultiLine:
      return "Edit";
    case Kind::kList:
    case Kind::kSortedList:
      return "ComboBox";
    case Kind::kButton:
      return "Button";
  }
  return "";
}

struct TemplateItem {
  int id;
  int x, y, width, height;
};

// Steps over a name or ordinal field of a dialog template.
const WORD* SkipNameOrOrdinal(const WORD* at) {
  if (*at == 0xFFFF) return at + 2;
  while (*at != 0) ++at;
  return at + 1;
}

const WORD* AlignToDword(const WORD* at, const BYTE* base) {
  const std::size_t offset = reinterpret_cast<const BYTE*>(at) - base;
  return reinterpret_cast<const WORD*>(base + ((offset + 3) & ~std::size_t{3}));
}

// The controls of template 101 as the library holds it, in dialog units.
std::vector<TemplateItem> TemplateItems() {
  std::vector<TemplateItem> items;
  HMODULE library = GetModuleHandleA("Stats.dll");
  HRSRC found = FindResourceA(library, MAKEINTRESOURCEA(IDD_SETTINGS),
                              MAKEINTRESOURCEA(5));  // RT_DIALOG
  if (found == nullptr) return items;
  const BYTE* base =
      static_cast<const BYTE*>(LockResource(LoadResource(library, found)));
  DLGTEMPLATE header;
  std::memcpy(&header, base, sizeof header);
  const WORD* at = reinterpret_cast<const WORD*>(base + 18);
  at = SkipNameOrOrdinal(at);  // menu
  at = SkipNameOrOrdinal(at);  // class
  at = SkipNameOrOrdinal(at);  // caption
  if (header.style & DS_SETFONT) at = SkipNameOrOrdinal(at + 1);
  for (int i = 0; i < header.cdit; ++i) {
    at = AlignToDword(at, base);
    DLGITEMTEMPLATE item;
    std::memcpy(&item, at, sizeof item);
    items.push_back({item.id, item.x, item.y, item.cx, item.cy});
    at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at) + 18);
    at = SkipNameOrOrdinal(at);  // class
    at = SkipNameOrOrdinal(at);  // text
    at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at + 1) +
                                       *at);  // creation data
  }
  return items;
}

bool Has(LONG style, LONG bits) { return (style & bits) == bits; }

// The edit control trades a WS_BORDER for the sunken client edge when it is
// created; either is the border.
bool Bordered(LONG style, LONG exStyle) {
  return (style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE);
}

void CheckStyle(const Control& c, LONG style, LONG exStyle,
                const std::string& where) {
  switch (c.kind) {
    case Kind::kLabel:
      CheckEqual(SS_LEFT, style & SS_TYPEMASK, where + " left-aligned label");
      break;
    case Kind::kSingleLine:
      Check(Bordered(style, exStyle) && Has(style, ES_AUTOHSCROLL) &&
                !(style & ES_MULTILINE),
            where + " bordered single-line box scrolling sideways");
      break;
    case Kind::kMultiLine:
      Check(Bordered(style, exStyle) &&
                Has(style, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                               WS_VSCROLL) &&
                !(style & ES_AUTOHSCROLL),
            where + " bordered multi-line box, wrapping, Enter for a line");
      break;
    case Kind::kList:
    case Kind::kSortedList:
      CheckEqual(CBS_DROPDOWN, style & 3, where + " drop-down with text");
      CheckEqual(c.kind == Kind::kSortedList, (style & CBS_SORT) != 0,
                 where + " sorted");
      break;
    case Kind::kButton:
      CheckEqual(BS_PUSHBUTTON, style & BS_TYPEMASK,
                 where + " plain push button, not the default one");
      break;
  }
}

}  // namespace

void CheckDialogLayout(HWND dialog) {
  CheckEqual("ZMT CUP", WindowText(dialog), "caption");
  const LONG dialogStyle = GetWindowLongA(dialog, GWL_STYLE);
  Check(Has(dialogStyle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                             WS_MAXIMIZEBOX | DS_MODALFRAME),
        "caption bar with system menu, minimize and maximize box, modal frame");

  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  LOGFONTA logFont = {};
  GetObjectA(font, sizeof logFont, &logFont);
  CheckEqual("MS Sans Serif", logFont.lfFaceName, "font");
  HDC screen = GetDC(nullptr);
  CheckEqual(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72),
             logFont.lfHeight, "font of 8 points");
  ReleaseDC(nullptr, screen);

  RECT client, expected = {0, 0, 296, 313};
  GetClientRect(dialog, &client);
  MapDialogRect(dialog, &expected);
  CheckEqual(expected.right, client.right, "client width of 296 units");
  CheckEqual(expected.bottom, client.bottom, "client height of 313 units");

  // The template itself, in dialog units: the only place where the height
  // of an opened list can be read exactly.
  const std::vector<TemplateItem> items = TemplateItems();
  const std::size_t layoutCount = sizeof kLayout / sizeof kLayout[0];
  CheckEqual(static_cast<long>(layoutCount), static_cast<long>(items.size()),
             "controls in the template");
  for (std::size_t i = 0; i < layoutCount && i < items.size(); ++i) {
    const Control& c = kLayout[i];
    const TemplateItem& t = items[i];
    const std::string where = "template item " + std::to_string(i);
    CheckEqual(c.id, t.id, where + " id");
    CheckEqual(c.x, t.x, where + " x");
    CheckEqual(c.y, t.y, where + " y");
    CheckEqual(c.width, t.width, where + " width");
    CheckEqual(c.height, t.height, where + " height");
  }

  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  const std::size_t count = sizeof kLayout / sizeof kLayout[0];
  CheckEqual(static_cast<long>(count), static_cast<long>(children.size()),
             "number of controls");
  for (std::size_t i = 0; i < count && i < children.size(); ++i) {
    const Control& c = kLayout[i];
    HWND child = children[i];
    const std::string where = "control " + std::to_string(i) + " (id " +
                              std::to_string(c.id) +
                              (c.text ? std::string(" ") + c.text : "") + ")";
    char className[32] = {};
    GetClassNameA(child, className, sizeof className);
    Check(lstrcmpiA(className, ClassFor(c.kind)) == 0,
          where + " is a " + ClassFor(c.kind) + ", not " + className);
    CheckEqual(c.id, GetDlgCtrlID(child) & 0xFFFF, where + " id");
    if (c.text != nullptr) CheckEqual(c.text, WindowText(child), where);
    CheckStyle(c, GetWindowLongA(child, GWL_STYLE),
               GetWindowLongA(child, GWL_EXSTYLE), where);

    // The dialog turns the position and the size into pixels apart, each
    // rounded on its own.
    RECT place = {c.x, c.y, 0, 0};
    RECT size = {0, 0, c.width, c.height};
    MapDialogRect(dialog, &place);
    MapDialogRect(dialog, &size);
    RECT got;
    GetWindowRect(child, &got);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&got), 2);
    CheckEqual(place.left, got.left, where + " x");
    CheckEqual(place.top, got.top, where + " y");
    CheckEqual(size.right, got.right - got.left, where + " width");
    // A closed list is as high as its text field; the height of the opened
    // list is checked in the template above.
    if (c.kind != Kind::kList && c.kind != Kind::kSortedList) {
      CheckEqual(size.bottom, got.bottom - got.top, where + " height");
    }
  }
}

void CheckListEntries(HWND dialog) {
  struct List {
    int id;
    std::vector<std::string> entries;
  };
  // The CATEGORY-ASSISTED list sorts its entries as they are added.
  const List lists[] = {
      {IDC_CATEGORY_OPERATOR,
       {"A1 SOAB HP", "A2 SOAB LP", "A-CW", "A-SSB", "C MOST", "ZMT1 SOAB HP",
        "ZMT2 SOAB LP", "ZMT3 MOST", "ZMT-CW", "ZMT-SSB"}},
      {IDC_CATEGORY_BAND, {"ALL", "160M-80M-40M", "20M-15M-10M"}},
      {IDC_CATEGORY_MODE, {"SSB", "CW"}},
      {IDC_CATEGORY_POWER, {"HIGH", "LOW", "QRP"}},
      {IDC_CATEGORY_ASSISTED, {"ASSISTED", "NON-ASSISTED"}},
  };
  for (const List& list : lists) {
    const std::string where = "list " + std::to_string(list.id);
    const LRESULT count =
        SendDlgItemMessageA(dialog, list.id, CB_GETCOUNT, 0, 0);
    CheckEqual(static_cast<long>(list.entries.size()), count,
               where + " entry count");
    for (LRESULT i = 0;
         i < count && i < static_cast<LRESULT>(list.entries.size()); ++i) {
      char text[64] = {};
      SendDlgItemMessageA(dialog, list.id, CB_GETLBTEXT, i,
                          reinterpret_cast<LPARAM>(text));
      CheckEqual(list.entries[i], text, where + " entry " + std::to_string(i));
    }
  }
}

}  // namespace settings_test

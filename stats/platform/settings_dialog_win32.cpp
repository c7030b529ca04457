/*
 * Runs the modal settings dialog from this module's own resources: it fills the combo lists from a
 * packed resource, loads the boxes from a copy of the caller's values and, only on OK, copies the
 * boxes' texts back. ShowSettingsDialog passes the copy's address in through WM_INITDIALOG, where
 * the procedure stores it in DWLP_USER for the later IDOK handler. The caller's struct is replaced
 * only when DialogBoxParamA returns IDOK, so Cancel or a failed list load leaves it unchanged.
 */
#include "platform/settings_dialog_win32.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/settings_dialog_ids.h"
#include "common/station_fields.h"

namespace stats {
namespace {

HMODULE ThisLibrary() {
  HMODULE module = nullptr;
  // The handle is looked up by the address of this function, so it names the module holding this
  // code rather than the host executable; with the refcount flag there is nothing to free
  // afterwards.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisLibrary), &module);
  return module;
}

// Adds the entries of the list data kept beside the template to their
// lists. Records are packed without alignment. False when the data is
// missing or malformed.
bool FillLists(HWND dialog) {
  HMODULE module = ThisLibrary();
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDD_SETTINGS),
                              MAKEINTRESOURCEA(RT_LIST_DATA));
  if (found == nullptr) return false;
  HGLOBAL loaded = LoadResource(module, found);
  const char* data = static_cast<const char*>(LockResource(loaded));
  const DWORD size = SizeofResource(module, found);
  if (data == nullptr) return false;

  DWORD at = 0;
  // Each record is a WORD control id, a WORD message and a DWORD length, followed by length bytes.
  // A control id of 0 ends the list, and running out of data before that counts as malformed. A
  // record of length 4 holding "ABC\0" adds ABC and moves at forward 8 + 4 = 12 bytes.
  while (at + sizeof(WORD) <= size) {
    WORD control;
    std::memcpy(&control, data + at, sizeof control);
    if (control == 0) return true;
    WORD message;
    DWORD length;
    // The whole 8-byte record header must fit before any of it is read.
    if (at + 2 * sizeof(WORD) + sizeof(DWORD) > size) return false;
    std::memcpy(&message, data + at + sizeof(WORD), sizeof message);
    std::memcpy(&length, data + at + 2 * sizeof(WORD), sizeof length);
    at += 2 * sizeof(WORD) + sizeof(DWORD);
    // The length is compared with what remains, so at + length cannot pass size or wrap.
    if (length > size - at) return false;
    // Records with any other message are skipped over by their length.
    if (message == LIST_DATA_ADD_STRING) {
      // strnlen stops at the first NUL but never past the record, so text without a terminator is
      // still bounded.
      const std::string text(data + at, strnlen(data + at, length));
      SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(text.c_str()));
    }
    at += length;
  }
  return false;
}

// Centred over the owner (the host's active window), or over the screen's
// work area when there is none.
void CentreOverOwner(HWND dialog) {
  RECT frame, area;
  GetWindowRect(dialog, &frame);
  HWND owner = GetWindow(dialog, GW_OWNER);
  // If the owner's rectangle cannot be read, the work area is used as well.
  if (owner == nullptr || !GetWindowRect(owner, &area)) {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  }
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // An area 800 wide from 0 and a dialog 300 wide give x = (800 - 300) / 2 = 250. A dialog wider
  // than the area ends up starting left of it.
  const int x = area.left + ((area.right - area.left) - width) / 2;
  const int y = area.top + ((area.bottom - area.top) - height) / 2;
  SetWindowPos(dialog, nullptr, x, y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowValue(HWND dialog, const StationField& field,
               const std::string& value) {
  if (field.dropDown) {
    // CB_SELECTSTRING picks the first entry that begins with the value,
    // without regard to case; otherwise the value stands as typed.
    const LRESULT picked = SendDlgItemMessageA(
        dialog, field.id, CB_SELECTSTRING, static_cast<WPARAM>(-1),
        reinterpret_cast<LPARAM>(value.c_str()));
    if (picked != CB_ERR) return;
  }
  // This is reached for plain boxes and for a drop-down whose list has no matching entry, so the
  // value is placed in its edit part.
  SetDlgItemTextA(dialog, field.id, value.c_str());
}

std::string BoxText(HWND dialog, int id) {
  HWND box = GetDlgItem(dialog, id);
  const int length = GetWindowTextLengthA(box);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  // At most length characters and the terminator are read. A result of zero or below gives an
  // empty string.
  const int got = GetWindowTextA(box, text.data(), length + 1);
  return std::string(text.data(), got > 0 ? got : 0);
}

INT_PTR CALLBACK SettingsDialogProc(HWND dialog, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* values = reinterpret_cast<SettingsDialogValues*>(lParam);
      // The pointer is stored for the IDOK branch, which reads the same struct back through
      // GetWindowLongPtrA.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      // A missing or malformed list resource closes the dialog as cancelled before any value is
      // shown.
      if (!FillLists(dialog)) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      for (const StationField& field : kStationFields) {
        // Each field's member pointer picks its string out of the values struct.
        ShowValue(dialog, field, values->*field.value);
      }
      CentreOverOwner(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          auto* values = reinterpret_cast<SettingsDialogValues*>(
              GetWindowLongPtrA(dialog, DWLP_USER));
          for (const StationField& field : kStationFields) {
            // Every field, drop-downs included, takes whatever text its box shows.
            values->*field.value = BoxText(dialog, field.id);
          }
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool ShowSettingsDialog(SettingsDialogValues* values) {
  // The dialog edits a copy, so the caller's values change only on OK. DialogBoxParamA returns -1
  // or 0 when it fails, and both count as not OK.
  SettingsDialogValues edited = *values;
  const INT_PTR result = DialogBoxParamA(
      ThisLibrary(), MAKEINTRESOURCEA(IDD_SETTINGS), GetActiveWindow(),
      SettingsDialogProc, reinterpret_cast<LPARAM>(&edited));
  if (result != IDOK) return false;
  *values = edited;
  return true;
}

}  // namespace stats

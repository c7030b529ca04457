#ifndef TESTS_SETTINGS_DIALOG_LAYOUT_H_
#define TESTS_SETTINGS_DIALOG_LAYOUT_H_

#include <windows.h>

namespace settings_test {

// Checks the open setup dialog against its layout: caption, client size,
// and every control in order with its class, id, text, style and position
// in dialog units (turned into pixels with the dialog's own font).
void CheckDialogLayout(HWND dialog);

// Checks the five lists' entries, in list order.
void CheckListEntries(HWND dialog);

}  // namespace settings_test

#endif  // TESTS_SETTINGS_DIALOG_LAYOUT_H_

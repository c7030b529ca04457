#ifndef TESTS_SETTINGS_DIALOG_DRIVER_H_
#define TESTS_SETTINGS_DIALOG_DRIVER_H_

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace settings_test {

// Plays the operator in front of the plug-in's windows, on the thread that
// calls the plug-in (the dialog and the message boxes run their modal loops
// there). A CBT hook sees each window as it is activated: the setup dialog
// starts the operator's steps, a message box is recorded and answered OK.
struct ShownMessage {
  std::string caption;
  std::string text;
  HWND owner = nullptr;
  // The icon the message box shows (a shared system icon), if any.
  HICON icon = nullptr;
};

// One step of the operator, run from a thread timer inside the dialog's
// modal loop. A timer message comes only once the queue holds no other
// posted message, so each step sees the effect of the keys posted before.
// Returns false to be run again at the next tick (waiting for something).
using OperatorStep = std::function<bool(HWND dialog)>;

void InstallDriver();
// The steps for the next setup dialog that opens.
void ExpectDialog(std::vector<OperatorStep> steps);
// Setup dialogs seen since the last ExpectDialog.
int DialogsOpened();
// Dialogs that the operator's steps did not close (closed as Cancel by the
// driver so that the run goes on).
int DialogsLeftOpen();
// Message boxes seen since the last ClearMessages.
const std::vector<ShownMessage>& Messages();
void ClearMessages();

// Keyboard input as the operator gives it: posted to the control so that
// the dialog's own loop handles it.
void TypeText(HWND control, const std::string& text);
void PressKey(HWND control, UINT key);
// Selects all of a box's text, so that typing replaces it.
void SelectAll(HWND control);
// The text of a window, whole.
std::string WindowText(HWND window);

}  // namespace settings_test

#endif  // TESTS_SETTINGS_DIALOG_DRIVER_H_

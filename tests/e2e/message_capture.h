#ifndef TESTS_E2E_MESSAGE_CAPTURE_H_
#define TESTS_E2E_MESSAGE_CAPTURE_H_

// On Windows, answers every message box that the plug-in shows on this
// thread: writes its text and a line feed to standard error (where the
// native plug-in writes its messages) and presses OK. Elsewhere the
// plug-in writes its messages itself and this does nothing.
void StartMessageCapture();
void StopMessageCapture();

#endif  // TESTS_E2E_MESSAGE_CAPTURE_H_

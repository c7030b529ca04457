// Trelk: two always-on-top buttons that switch the host logger between CW
// and SSB. It reads no command line.
#include <objbase.h>
#include <windows.h>

#include "mode_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  if (FAILED(CoInitialize(nullptr))) return 0;
  trelk::ModeWindow form;
  if (!form.Load(instance)) {
    CoUninitialize();
    return 0;
  }
  form.Show(showCommand);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Lets Tab move between the two buttons.
    if (IsDialogMessageA(form.window(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  CoUninitialize();
  return 0;
}

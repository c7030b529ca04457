// Trelk's one window: the CW and SSB buttons that switch the host logger's
// mode, and the host watch timer, which ends Trelk once the host is gone.
#ifndef TRELK_MODE_WINDOW_H
#define TRELK_MODE_WINDOW_H

#include <windows.h>

#include "host_app.h"

namespace trelk {

// The window class keeps the name it was first registered under: other
// programs may look for the window by it.
constexpr char kModeWindowClassName[] = "TrelkForm1";
constexpr wchar_t kCwMacro[] = L"<MODE:CW>";
constexpr wchar_t kSsbMacro[] = L"<MODE:SSB>";

class ModeWindow {
 public:
  ModeWindow() = default;
  ModeWindow(const ModeWindow&) = delete;
  ModeWindow& operator=(const ModeWindow&) = delete;
  ~ModeWindow();

  // The start-up: binds to the host (or says it is not loaded), claims the
  // single running copy, creates the hidden window, finds the host window,
  // makes the window topmost, switches the host to CW and hands it the
  // focus. False when the program is to end instead of showing the window.
  bool Load(HINSTANCE instance);

  // Creates the hidden window with its buttons; false when the system
  // refuses. Load calls it; the layout tests call it alone.
  bool Create(HINSTANCE instance);

  // Shows the window and starts the host watch timer.
  void Show(int showCommand);

  HWND window() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CwButtonClicked();
  void SsbButtonClicked();
  void SwitchHostMode(const wchar_t* macro);
  void WatchHost();
  void RememberOrRestoreFocus(WPARAM activation);

  // Stops the process at once, so that no further event of the window runs;
  // the system closes the semaphore with it.
  [[noreturn]] static void EndProgram();

  HostApp hostApp_;
  bool hostConnected_ = false;
  HANDLE instanceSemaphore_ = nullptr;
  HWND hostWindow_ = nullptr;

  HWND window_ = nullptr;
  HWND cwButton_ = nullptr;
  HWND ssbButton_ = nullptr;
  HWND lastFocus_ = nullptr;
  HFONT buttonFont_ = nullptr;
  HBRUSH backBrush_ = nullptr;
  HBRUSH buttonBrush_ = nullptr;
};

}  // namespace trelk

#endif  // TRELK_MODE_WINDOW_H

// Form1: Trelk's one window with the CW (Command1) and SSB (Command3)
// buttons and Timer1, which watches that the host logger is still there.
#ifndef TRELK_FORM1_H
#define TRELK_FORM1_H

#include <windows.h>

#include "host_app.h"

namespace trelk {

constexpr char kForm1ClassName[] = "TrelkForm1";
constexpr wchar_t kCwMacro[] = L"<MODE:CW>";
constexpr wchar_t kSsbMacro[] = L"<MODE:SSB>";

class Form1 {
 public:
  Form1() = default;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;
  ~Form1();

  // The start-up: binds to the host (or says it is not loaded), claims the
  // single running copy, creates the hidden window, finds the host window,
  // makes the window topmost, switches the host to CW and hands it the
  // focus. False when the program is to end instead of showing the window.
  bool Load(HINSTANCE instance);

  // Creates the hidden window with its buttons; false when the system
  // refuses. Load calls it; the layout tests call it alone.
  bool Create(HINSTANCE instance);

  // Shows the window and starts Timer1.
  void Show(int showCommand);

  HWND window() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Command1Click();
  void Command3Click();
  void SwitchHostMode(const wchar_t* macro);
  void Timer1Timer();
  void RememberOrRestoreFocus(WPARAM activation);

  // Stops the process at once, so that no further event of the window runs;
  // the system closes the semaphore with it.
  [[noreturn]] static void EndProgram();

  HostApp hostApp_;
  bool hostConnected_ = false;
  HANDLE instanceSemaphore_ = nullptr;
  HWND hostWindow_ = nullptr;

  HWND window_ = nullptr;
  HWND command1_ = nullptr;
  HWND command3_ = nullptr;
  HWND lastFocus_ = nullptr;
  HFONT buttonFont_ = nullptr;
  HBRUSH backBrush_ = nullptr;
  HBRUSH buttonBrush_ = nullptr;
};

}  // namespace trelk

#endif  // TRELK_FORM1_H

// The mode window's behaviour: the start-up, the two buttons and the timer.
#include "mode_window.h"

#include "instance_semaphore.h"
#include "host_window.h"

namespace trelk {

constexpr char kHostMissingText[] = "Dorv2 is not loaded";
constexpr char kHostMissingCaption[] = "Trelk";

bool ModeWindow::Load(HINSTANCE instance) {
  hostConnected_ = true;
  // Until the window shows, a failing step is noted and the next one runs;
  // only a missing host and a second copy end the program.
  if (FAILED(hostApp_.Bind())) {
    MessageBoxA(nullptr, kHostMissingText, kHostMissingCaption, MB_OK);
    hostConnected_ = false;
    return false;
  }
  instanceSemaphore_ = CreateInstanceSemaphore();
  if (instanceSemaphore_ == nullptr) return false;
  if (!Create(instance)) return false;
  hostWindow_ = FindHostWindow();
  SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  hostApp_.ExecuteMacros(kCwMacro);
  if (hostWindow_ != nullptr) SetForegroundWindow(hostWindow_);
  return true;
}

void ModeWindow::CwButtonClicked() { SwitchHostMode(kCwMacro); }

void ModeWindow::SsbButtonClicked() { SwitchHostMode(kSsbMacro); }

void ModeWindow::SwitchHostMode(const wchar_t* macro) {
  if (!hostConnected_) return;
  // A host that went away since the last tick makes the call fail; that is
  // left to the next tick, which ends the program.
  hostApp_.ExecuteMacros(macro);
  if (hostWindow_ != nullptr) SetForegroundWindow(hostWindow_);
}

void ModeWindow::WatchHost() {
  hostConnected_ = true;
  if (FAILED(hostApp_.Bind())) {
    hostConnected_ = false;
    EndProgram();
  }
}

void ModeWindow::EndProgram() { ExitProcess(0); }

}  // namespace trelk

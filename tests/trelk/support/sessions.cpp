#include "sessions.h"

#include <sstream>

#include "test_environment.h"
#include "wait.h"
#include "windows_of.h"

namespace trelk_test {
namespace {

std::string SeenWord(const std::string& seen, int line, int word) {
  std::istringstream lines(seen);
  std::string text;
  for (int i = 0; i <= line; ++i) {
    if (!std::getline(lines, text)) return std::string();
  }
  std::istringstream words(text);
  std::string result;
  for (int i = 0; i <= word; ++i) words >> result;
  return result;
}

}  // namespace

StandInHost::~StandInHost() {
  if (process_.Running()) Quit();
}

bool StandInHost::Start(const std::string& folder,
                        const std::string& className) {
  logPath_ = folder + "\\macros.log";
  seenPath_ = folder + "\\seen.log";
  const std::string arguments = "--log \"" + logPath_ + "\" --seen \"" +
                                seenPath_ + "\" --class \"" + className + "\"";
  if (!process_.Start(Environment().hostExe, arguments)) return false;
  WaitUntil([&] {
    window_ = ShownWindowOfClass(process_.id(), className.c_str());
    return window_ != nullptr || !process_.Running();
  });
  return window_ != nullptr;
}

std::string StandInHost::Macros() const { return ReadWholeFile(logPath_); }

std::string StandInHost::Seen() const { return ReadWholeFile(seenPath_); }

bool StandInHost::Quit() {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  return process_.WaitForExit();
}

bool TrelkProcess::Start() { return process_.Start(Environment().trelkExe); }

HWND TrelkProcess::WaitForWindow() {
  WaitUntil([&] {
    window_ = ShownWindowOfClass(process_.id(), kTrelkWindowClass);
    return window_ != nullptr || !process_.Running();
  });
  return window_;
}

HWND TrelkProcess::WaitForMessageBox() {
  HWND box = nullptr;
  WaitUntil([&] {
    box = ShownDialog(process_.id());
    return box != nullptr || !process_.Running();
  });
  return box;
}

HWND TrelkProcess::Button(int id) const { return GetDlgItem(window_, id); }

bool InstanceSemaphoreExists() {
  HANDLE semaphore = OpenSemaphoreA(SYNCHRONIZE, FALSE, "Razu_Diza");
  if (semaphore == nullptr) return false;
  CloseHandle(semaphore);
  return true;
}

bool BringToFront(HWND window) {
  SetForegroundWindow(window);
  return WaitUntil([window] { return GetForegroundWindow() == window; });
}

std::string SeenTrelkWindow(const std::string& seen, int line) {
  return SeenWord(seen, line, 0);
}

}  // namespace trelk_test

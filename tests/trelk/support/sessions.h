// The two programs of an end-to-end test: the stand-in host logger and
// Trelk. Each ends its process when it goes, so a failing test leaves
// neither a host in the running object table nor a copy of Trelk holding
// the semaphore.
#ifndef TRELK_TESTS_SESSIONS_H
#define TRELK_TESTS_SESSIONS_H

#include <windows.h>

#include <string>

#include "child_process.h"

namespace trelk_test {

constexpr char kDefaultHostClass[] = "Afx:400000:b:10011:6:0";
constexpr char kTrelkWindowClass[] = "TrelkForm1";

class StandInHost {
 public:
  StandInHost() = default;
  StandInHost(const StandInHost&) = delete;
  StandInHost& operator=(const StandInHost&) = delete;
  ~StandInHost();

  // Starts the host with its logs in `folder` and waits until its main
  // window (of class `className`) shows, by which time its object is in the
  // running object table.
  bool Start(const std::string& folder,
             const std::string& className = kDefaultHostClass);

  HWND window() const { return window_; }
  ChildProcess& process() { return process_; }

  // Every macro received so far, each followed by a line feed.
  std::string Macros() const;
  // Per macro: "hidden"/"shown"/"absent" for Trelk's window and
  // "host"/"trelk"/"other" for the foreground window at the call.
  std::string Seen() const;

  // Closes the main window, as the operator closes the logger, and waits
  // for the process to end.
  bool Quit();

 private:
  ChildProcess process_;
  HWND window_ = nullptr;
  std::string logPath_;
  std::string seenPath_;
};

class TrelkProcess {
 public:
  TrelkProcess() = default;
  TrelkProcess(const TrelkProcess&) = delete;
  TrelkProcess& operator=(const TrelkProcess&) = delete;

  bool Start();
  // Waits for the shown window; nullptr when none came.
  HWND WaitForWindow();
  // Waits for a shown message box; nullptr when none came.
  HWND WaitForMessageBox();
  HWND Button(int id) const;
  ChildProcess& process() { return process_; }

 private:
  ChildProcess process_;
  HWND window_ = nullptr;
};

// Whether a copy of Trelk holds the semaphore "Razu_Diza".
bool InstanceSemaphoreExists();

// Makes `window` the foreground window and waits until it is.
bool BringToFront(HWND window);

// The Trelk-window word of the n-th (from 0) line of StandInHost::Seen().
std::string SeenTrelkWindow(const std::string& seen, int line);

}  // namespace trelk_test

#endif  // TRELK_TESTS_SESSIONS_H

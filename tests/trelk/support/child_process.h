// A program a test starts; whatever happens in the test, the process is
// ended when the object goes.
#ifndef TRELK_TESTS_CHILD_PROCESS_H
#define TRELK_TESTS_CHILD_PROCESS_H

#include <windows.h>

#include <string>

namespace trelk_test {

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // Starts `program` with `arguments` (already quoted as needed).
  bool Start(const std::string& program, const std::string& arguments = "");

  DWORD id() const { return id_; }
  bool Running() const;
  // Waits, within the polling bound, for the process to end.
  bool WaitForExit();
  // The exit code; STILL_ACTIVE while it runs.
  DWORD ExitCode() const;
  void Terminate();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// Opens a process the test did not start itself (one that Stats started),
// so that it can be ended the same way.
class AdoptedProcess {
 public:
  explicit AdoptedProcess(DWORD id);
  AdoptedProcess(const AdoptedProcess&) = delete;
  AdoptedProcess& operator=(const AdoptedProcess&) = delete;
  ~AdoptedProcess();

 private:
  HANDLE process_ = nullptr;
};

}  // namespace trelk_test

#endif  // TRELK_TESTS_CHILD_PROCESS_H

#include "child_process.h"

#include <vector>

#include "wait.h"

namespace trelk_test {

ChildProcess::~ChildProcess() {
  Terminate();
  if (process_ != nullptr) CloseHandle(process_);
}

bool ChildProcess::Start(const std::string& program,
                         const std::string& arguments) {
  std::string commandLine = "\"" + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessA(program.c_str(), buffer.data(), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &startup, &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  process_ = started.hProcess;
  id_ = started.dwProcessId;
  return true;
}

bool ChildProcess::Running() const {
  return process_ != nullptr &&
         WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit() {
  return WaitUntil([this] { return !Running(); });
}

DWORD ChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (process_ != nullptr) GetExitCodeProcess(process_, &code);
  return code;
}

void ChildProcess::Terminate() {
  if (!Running()) return;
  TerminateProcess(process_, 1);
  WaitForSingleObject(process_, kWaitLimitMs);
}

AdoptedProcess::AdoptedProcess(DWORD id)
    : process_(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {}

AdoptedProcess::~AdoptedProcess() {
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kWaitLimitMs);
  }
  CloseHandle(process_);
}

}  // namespace trelk_test

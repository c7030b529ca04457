// Bounded polling: the programs under test run in other processes, so the
// tests wait for what they do to become visible. The bound only keeps a
// broken program from hanging the run; it is no measure of speed.
#ifndef TRELK_TESTS_WAIT_H
#define TRELK_TESTS_WAIT_H

#include <windows.h>

#include <functional>

namespace trelk_test {

constexpr DWORD kWaitLimitMs = 10000;

// Polls `ready` every 10 ms; true as soon as it holds, false after the bound.
bool WaitUntil(const std::function<bool()>& ready,
               DWORD limitMs = kWaitLimitMs);

}  // namespace trelk_test

#endif  // TRELK_TESTS_WAIT_H

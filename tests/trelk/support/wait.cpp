#include "wait.h"

namespace trelk_test {

bool WaitUntil(const std::function<bool()>& ready, DWORD limitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (ready()) return true;
    if (GetTickCount() - start > limitMs) return ready();
    Sleep(10);
  }
}

}  // namespace trelk_test

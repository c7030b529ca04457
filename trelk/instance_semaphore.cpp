#include "instance_semaphore.h"

namespace trelk {

HANDLE CreateInstanceSemaphore() {
  // A successful call that opens an existing semaphore only tells so through
  // the last error, so it must start out clear.
  SetLastError(ERROR_SUCCESS);
  HANDLE semaphore = CreateSemaphoreA(nullptr, 0, 1, kInstanceSemaphoreName);
  if (GetLastError() != ERROR_SUCCESS) return nullptr;
  return semaphore;
}

}  // namespace trelk

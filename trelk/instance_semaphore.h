// The named semaphore whose existence marks the running copy of Trelk.
#ifndef TRELK_INSTANCE_SEMAPHORE_H
#define TRELK_INSTANCE_SEMAPHORE_H

#include <windows.h>

namespace trelk {

constexpr char kInstanceSemaphoreName[] = "Razu_Diza";

// Creates the semaphore (no security attributes, count 0, maximum 1).
// nullptr when the system reports any error for the call, an already
// existing semaphore included: another copy runs then. The handle is never
// waited on, released or closed; it goes with the process.
HANDLE CreateInstanceSemaphore();

}  // namespace trelk

#endif  // TRELK_INSTANCE_SEMAPHORE_H

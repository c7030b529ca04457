#ifndef TESTS_REFERENCE_ENTRY_POINT_DRIVER_H_
#define TESTS_REFERENCE_ENTRY_POINT_DRIVER_H_

// Calls the module's exported entry points, linked into the test, with the
// same inputs the reference model takes, so the two can run side by side.

#include <string>

#include "reference_model.h"

namespace reference {

int ModuleReset(const std::string& ownCall, int32_t ownZone,
                const std::string& ownRegion, double contestDays);
int ModuleAdd(const Contact& contact);
int ModuleRemove(const Contact& contact);
std::string ModuleResult(int* score);
// Buffers the module leaves untouched are reported as not written.
CheckAnswer ModuleCheck(const std::string& call, const std::string& mode,
                        int32_t ituZone, const std::string& band);

}  // namespace reference

#endif  // TESTS_REFERENCE_ENTRY_POINT_DRIVER_H_

#include "platform/platform.h"

namespace stats {

// Defined by the one platform implementation linked into the build.
System& RealSystem();

namespace {
System* installed = nullptr;
}  // namespace

System& CurrentSystem() { return installed ? *installed : RealSystem(); }

void InstallSystemForTesting(System* system) { installed = system; }

}  // namespace stats

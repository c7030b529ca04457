#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "system/host_system.h"

namespace zmtcup {

void Tell(const std::string& message) {
  // A message that cannot be written has nowhere else to go.
  std::string ignored;
  WriteText(stderr, message + "\n", &ignored);
}

int Fail(int status, const std::string& message) {
  Tell(message);
  return status;
}

}  // namespace zmtcup

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "system/host_system.h"
#include "text/terminal_text.h"

namespace zmtcup {

void Tell(const std::string& message) {
  // Messages quote file names and what logs hold: neither may reach the
  // terminal as control characters, nor as bytes it cannot show.
  // A message that cannot be written has nowhere else to go.
  std::string ignored;
  WriteText(stderr, TerminalText(Utf8OfMixedText(message)) + "\n", &ignored);
}

int Fail(int status, const std::string& message) {
  Tell(message);
  return status;
}

}  // namespace zmtcup

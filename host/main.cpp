// zmtcup: scores an ADIF log through the ZMT CUP plug-in from the command
// line, loading the plug-in at run time and driving it as a logger does.

#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "host_system.h"

int main(int argc, char** argv) {
  using namespace zmtcup;
  UseBinaryOutput();
  const std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, &line, &error)) {
    WriteText(stderr, error + "\n", &error);
    return kExitUsage;
  }
  switch (line.action) {
    case CommandLine::Action::kHelp:
      if (!WriteText(stdout, line.helpText, &error)) return kExitFailure;
      return kExitOk;
    case CommandLine::Action::kVersion:
      if (!WriteText(stdout, std::string(kZmtcupVersion) + "\n", &error)) {
        return kExitFailure;
      }
      return kExitOk;
    case CommandLine::Action::kScore:
      return RunScore(line.common, line.score);
    case CommandLine::Action::kCheck:
      return RunCheck(line.common, line.check);
  }
  return kExitFailure;
}

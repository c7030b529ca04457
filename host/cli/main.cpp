// zmtcup: scores an ADIF log through the ZMT CUP plug-in from the command
// line, loading the plug-in at run time and driving it as a logger does,
// and reports on one log or on a committee's many.

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "system/host_system.h"
#include "text/terminal_text.h"

namespace {

int Run(const std::vector<std::string>& args) {
  using namespace zmtcup;
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, &line, &error)) {
    WriteText(stderr, TerminalText(error, true) + "\n", &error);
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
    case CommandLine::Action::kReport:
      return RunReport(line.common, line.report);
  }
  return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened: a log or the folder's lock file must never
  // become the program's standard output.
  zmtcup::OccupyClosedStandardStreams();
  zmtcup::UseBinaryOutput();
  // A scoring run names the record it reached itself; this is the last
  // word for memory that runs out anywhere else.
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    std::fputs("zmtcup: out of memory; the run is abandoned\n", stderr);
    return zmtcup::kExitFailure;
  }
}

#ifndef HOST_COMMAND_LINE_H_
#define HOST_COMMAND_LINE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zmtcup {

// How texts of the plug-in reach standard output: converted from code page
// 1251 to UTF-8 on a terminal (kAuto) or always (kUtf8), or as raw bytes.
enum class OutputForm { kAuto, kUtf8, kRaw };

// Options that both commands take.
struct CommonOptions {
  std::string dir;     // the logger's working folder; empty: the current one
  std::string plugin;  // empty: the plug-in beside the program
  OutputForm output = OutputForm::kAuto;
  std::string regionField = "STATE";
};

struct ScoreOptions {
  std::string log;
  bool hasCall = false;
  std::string call;
  bool hasZone = false;
  int32_t zone = 0;
  bool hasRegion = false;
  std::string region;
  bool hasDate = false;
  double date = 0.0;  // OLE Automation date
  bool cabrillo = false;
};

struct CheckOptions {
  std::string call;
  std::string band;
  std::string mode;
  int32_t zone = 0;
  std::vector<std::string> logs;
};

struct CommandLine {
  enum class Action { kHelp, kScore, kCheck };
  Action action = Action::kHelp;
  std::string helpTopic;  // "", "score" or "check"
  CommonOptions common;
  ScoreOptions score;
  CheckOptions check;
};

// Parses the arguments that follow the program name. On a usage error
// returns false with a one-line message that names the command.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line,
                      std::string* error);

// The help of the program ("") or of one command.
std::string HelpText(const std::string& topic);

}  // namespace zmtcup

#endif  // HOST_COMMAND_LINE_H_

#ifndef HOST_CLI_COMMAND_LINE_H_
#define HOST_CLI_COMMAND_LINE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "plugin/output_text.h"

namespace zmtcup {

// What a command prints: text for people, or JSON for scripts.
enum class OutputFormat { kText, kJson };

// Options that both commands take.
struct CommonOptions {
  std::string dir;     // the logger's working folder; empty: the current one
  std::string plugin;  // empty: the plug-in found from the program's place
  OutputForm output = OutputForm::kUtf8;
  OutputFormat format = OutputFormat::kText;
  std::string regionField = "STATE";
  std::string history;     // used as Plugins/ZMT_CallHistory.txt
  bool noHistory = false;  // score without a call-history file
  bool noWait = false;     // fail at once when another run holds the folder
  bool strict = false;     // a field repeated in a record refuses the log
  // The country file for contacts without ITUZ; empty: the shared one
  // when it is installed.
  std::string countryFile;
  bool noCountryFile = false;
  bool allWarnings = false;  // every warning, not one line per kind
};

// The own station as the options give it; what they leave out comes from
// the logs.
struct OwnStationOptions {
  bool hasCall = false;
  std::string call;  // upper case, code page 1251
  bool hasZone = false;
  int32_t zone = 0;
  bool hasRegion = false;
  std::string region;
  bool hasDate = false;
  double date = 0.0;  // OLE Automation date
};

struct ScoreOptions : OwnStationOptions {
  std::vector<std::string> logs;  // scored as one log; "-" is standard input
  bool cabrillo = false;
  std::vector<std::string> headers;  // KEY=VALUE answers of the dialog
  std::string headerFile;
  bool listRepeats = false;
  bool merge = false;  // logs of several own calls scored as one
};

struct CheckOptions {
  std::string call;
  std::string band;
  std::string mode;
  int32_t zone = 0;
  std::vector<std::string> logs;
};

// What a report is written as: a self-contained HTML page, or JSON; the
// committee's results also as CSV.
enum class ReportForm { kHtml, kJson, kCsv };

struct ReportOptions : OwnStationOptions {
  // One log's report: the logs, read as one ("-" is standard input). The
  // committee's: log files and folders of logs, each log on its own.
  std::vector<std::string> logs;
  bool committee = false;
  bool merge = false;  // logs of several own calls reported as one
  // The page or JSON file (the committee's: the folder of its pages);
  // empty: standard output.
  std::string output;
  int windowMinutes = 5;  // the committee's cross-check window
  // The committee's scoring policy: unique calls removed too, and how many
  // contacts' worth each not-in-log contact and busted call costs more.
  bool removeUnique = false;
  int32_t penaltyContacts = 0;
  // The committee's stations file (empty: none) and contest period
  // (seconds, see report/civil_time.h).
  std::string stations;
  bool hasPeriod = false;
  int64_t periodStart = 0, periodEnd = 0;
  ReportForm form = ReportForm::kHtml;
};

struct CommandLine {
  enum class Action { kHelp, kVersion, kScore, kCheck, kReport };
  Action action = Action::kHelp;
  std::string helpText;  // for kHelp
  CommonOptions common;
  ScoreOptions score;
  CheckOptions check;
  ReportOptions report;
};

// The program's version, as --version prints it.
extern const char kZmtcupVersion[];

// Parses the arguments that follow the program name. On usage errors
// returns false with one line that names the command and every error of
// the line, not only the first.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line,
                      std::string* error);

}  // namespace zmtcup

#endif  // HOST_CLI_COMMAND_LINE_H_

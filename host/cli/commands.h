#ifndef HOST_CLI_COMMANDS_H_
#define HOST_CLI_COMMANDS_H_

#include <string>

#include "cli/command_line.h"

namespace zmtcup {

// Exit statuses of the program.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// A line on standard error.
void Tell(const std::string& message);
// Tells `message` and gives `status` back: `return Fail(kExitUsage, ...)`.
int Fail(int status, const std::string& message);

int RunScore(const CommonOptions& common, const ScoreOptions& options);
int RunCheck(const CommonOptions& common, const CheckOptions& options);
int RunReport(const CommonOptions& common, const ReportOptions& options);
// zmtcup report --committee.
int RunCommitteeReport(const CommonOptions& common,
                       const ReportOptions& options);

}  // namespace zmtcup

#endif  // HOST_CLI_COMMANDS_H_

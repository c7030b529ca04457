#ifndef HOST_CLI_WRITTEN_FILES_H_
#define HOST_CLI_WRITTEN_FILES_H_

#include <string>
#include <vector>

namespace zmtcup {

// What zmtcup reads back of the files the plug-in wrote, so that a summary
// names only what is really there.

// The reasons of the check report's lines in order ("No contest mode",
// "No RX number"), after its title for `ownCall`. False with a reason when
// the file is missing, not a file, or not such a report.
bool ReadCheckReport(const std::string& path, const std::string& ownCall,
                     std::vector<std::string>* reasons, std::string* error);

// The value of "Claimed" in section "Settings" of a settings file. False
// with a reason when the file or the key is missing.
bool ReadClaimedScore(const std::string& path, std::string* value,
                      std::string* error);

// A Cabrillo log is whole: it ends with its END-OF-LOG line. Its
// CLAIMED-SCORE value goes to `claimed`.
bool ReadCabrilloLog(const std::string& path, std::string* claimed,
                     std::string* error);

}  // namespace zmtcup

#endif  // HOST_CLI_WRITTEN_FILES_H_

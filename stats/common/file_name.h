#ifndef STATS_COMMON_FILE_NAME_H_
#define STATS_COMMON_FILE_NAME_H_

#include <string>

namespace stats {

// Makes a call sign safe to use as part of a file name in the current
// directory: every character that cannot stand in a Windows file name
// (/ \ : * ? " < > | and the control characters) becomes "_", so no call
// sign can name another folder, drive or stream.
std::string SafeFileNamePart(const std::string& callSign);

// The Cabrillo log's base name for the reset's call sign: "/" and "\"
// become "_", white space (9 to 13, 32) is trimmed at both ends, the rest
// is made safe as above, and "KESTA" stands in for nothing left.
std::string CabrilloBaseName(const std::string& callSign);

}  // namespace stats

#endif  // STATS_COMMON_FILE_NAME_H_

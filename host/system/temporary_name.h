#ifndef HOST_SYSTEM_TEMPORARY_NAME_H_
#define HOST_SYSTEM_TEMPORARY_NAME_H_

#include <cstdint>
#include <string>

namespace zmtcup {

// The longest file name (one path component) the file systems in use
// take, in bytes: 255 on Linux, and 255 characters on Windows.
constexpr std::size_t kLongestFileName = 255;

// The temporary file that a whole-file write of `target` fills before it
// renames it over the target: "<target>.<process>.tmp" beside it. When
// that name would pass kLongestFileName, the target's name is cut (at a
// character's start) and a hash of the whole name added, so that every
// name the system takes for a file also takes its temporary twin.
std::string TemporaryNameBeside(const std::string& target, uint64_t process);

}  // namespace zmtcup

#endif  // HOST_SYSTEM_TEMPORARY_NAME_H_

#ifndef STATS_PLATFORM_POSIX_FILES_H_
#define STATS_PLATFORM_POSIX_FILES_H_

#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/platform.h"

// The POSIX bodies of the platform's file calls; their contracts are those
// of the System members of the same names in platform.h (reading whole and
// replacing are the shared file layer's, files/files.h). Every open is
// non-blocking and checked with fstat before a byte moves, so a FIFO or a
// device in place of a file is never read or written.
namespace stats {
namespace posix {

System::FileStamp StampOf(const struct stat& st);

bool StatRegularFile(const std::string& path, System::FileStamp* stamp);
bool CreateEmptyFile(const std::string& path);
std::unique_ptr<System::OpenFile> OpenForWriting(const std::string& path,
                                                 System::WriteMode mode);

}  // namespace posix
}  // namespace stats

#endif  // STATS_PLATFORM_POSIX_FILES_H_

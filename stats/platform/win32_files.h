#ifndef STATS_PLATFORM_WIN32_FILES_H_
#define STATS_PLATFORM_WIN32_FILES_H_

#include <memory>
#include <string>

#include "platform/platform.h"

// The Win32 bodies of the platform's file calls; their contracts are those
// of the System members of the same names in platform.h (reading whole and
// replacing are the shared file layer's, files/files.h). Whatever is
// opened is checked to be a disk file (GetFileType) before a byte moves,
// so a device such as CON or NUL, or a pipe, is never read or written.
namespace stats {
namespace win32 {

bool StatRegularFile(const std::string& path, System::FileStamp* stamp);
bool CreateEmptyFile(const std::string& path);
std::unique_ptr<System::OpenFile> OpenForWriting(const std::string& path,
                                                 System::WriteMode mode);

}  // namespace win32
}  // namespace stats

#endif  // STATS_PLATFORM_WIN32_FILES_H_

// The POSIX side of the files and output of host_system.h.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "system/host_system.h"

namespace zmtcup {

std::FILE* OpenRegularFile(const std::string& path, std::string* error) {
  // Non-blocking, so that a FIFO does not wait for a writer; what was
  // opened is checked before a byte is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // The reason is the system's text for errno, such as "No such file or directory".
  if (fd < 0) {
    *error = std::strerror(errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    *error = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  // Folders, FIFOs, sockets and devices are turned away here, before any byte is read from them.
  if (!S_ISREG(st.st_mode)) {
    *error = S_ISDIR(st.st_mode) ? "it is a folder, not a file"
                                 : "it is not a regular file (a FIFO, a "
                                   "socket or a device)";
    close(fd);
    return nullptr;
  }
  // With the file known to be regular, the non-blocking flag is cleared so later reads are
  // ordinary blocking reads.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success the stream owns the descriptor; when fdopen fails it is still ours and is closed
  // below.
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    *error = std::strerror(errno);
    close(fd);
  }
  return file;
}

bool MakeFolder(const std::string& path, std::string* error) {
  // The mode 0777 is narrowed by the process umask.
  if (mkdir(path.c_str(), 0777) == 0) return true;
  struct stat st;
  // An existing folder counts as success, since the promise is only that the folder exists
  // afterwards.
  if (errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return true;
  *error = errno == EEXIST ? "it exists and is no folder" : std::strerror(errno);
  return false;
}

bool MakeTemporaryFile(std::string* path, std::string* error) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern =
      std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") +
      "/zmtcup-XXXXXX";
  // mkstemp replaces the six X characters in the buffer itself and creates the file exclusively,
  // so the name was free.
  const int fd = mkstemp(&pattern[0]);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  // Only the name is handed back; the empty file stays so that the name remains taken.
  close(fd);
  *path = pattern;
  return true;
}

std::string FileState(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::string();
  // Size, inode, and modification and change times to the nanosecond; a file replaced by a rename
  // has a new inode, so its state differs even with equal size and times.
  return std::to_string(st.st_size) + " " + std::to_string(st.st_ino) + " " +
         std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec) + " " +
         std::to_string(st.st_ctim.tv_sec) + "." +
         std::to_string(st.st_ctim.tv_nsec);
}

std::string WhyNotWritten(const std::string& path) {
  struct stat st;
  const bool exists = lstat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return "a folder has its name";
  // A missing file is created and taken away again to learn why the
  // writer could not create it.
  const int fd = open(path.c_str(),
                      O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                          (exists ? 0 : O_CREAT | O_EXCL),
                      0666);
  if (fd < 0) return std::strerror(errno);
  // Only a file created by this test is removed.
  if (!exists) unlink(path.c_str());
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  struct statvfs space;
  // No blocks left for unprivileged use is reported as a full disk.
  const bool full = fstatvfs(fd, &space) == 0 && space.f_bavail == 0;
  close(fd);
  if (!regular) return "it names a device or a FIFO, not a file";
  if (full) return std::strerror(ENOSPC);
  // None of the known causes was found.
  return "it was cut short";
}

bool WriteText(std::FILE* stream, const std::string& utf8,
               std::string* error) {
  return WriteBytes(stream, utf8, error);
}

}  // namespace zmtcup

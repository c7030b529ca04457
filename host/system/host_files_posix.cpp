// The POSIX side of the files, locks and output of host_system.h.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "system/host_system.h"
#include "system/temporary_name.h"

namespace zmtcup {

std::FILE* OpenRegularFile(const std::string& path, std::string* error) {
  // Non-blocking, so that a FIFO does not wait for a writer; what was
  // opened is checked before a byte is read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *error = std::strerror(errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = S_ISDIR(st.st_mode) ? "it is a folder, not a file"
                                 : "it is not a regular file (a FIFO, a "
                                   "socket or a device)";
    close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    *error = std::strerror(errno);
    close(fd);
  }
  return file;
}

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeFolder(const std::string& path, std::string* error) {
  if (mkdir(path.c_str(), 0777) == 0) return true;
  struct stat st;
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
  const int fd = mkstemp(&pattern[0]);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  close(fd);
  *path = pattern;
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    std::string* error) {
  std::string target = path;
  struct stat st;
  const bool exists = stat(path.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) {
      *error = "a folder has its name";
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      *error = "it names a device or a FIFO, not a file";
      return false;
    }
    if ((st.st_mode & 0222) == 0) {
      *error = "the file is read-only";
      return false;
    }
    // The file a link names is replaced, and the link kept.
    char* real = realpath(path.c_str(), nullptr);
    if (real != nullptr) {
      target = real;
      std::free(real);
    }
  }
  const std::string temporary =
      TemporaryNameBeside(target, static_cast<uint64_t>(getpid()));
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
  int fd = open(temporary.c_str(), flags, 0666);
  // One left by an earlier process of the same id that did not end well.
  struct stat left;
  if (fd < 0 && errno == EEXIST && lstat(temporary.c_str(), &left) == 0 &&
      S_ISREG(left.st_mode) && unlink(temporary.c_str()) == 0) {
    fd = open(temporary.c_str(), flags, 0666);
  }
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  int code = 0;
  if (exists && fchmod(fd, st.st_mode & 07777) != 0) code = errno;
  std::size_t done = 0;
  while (code == 0 && done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) code = wrote < 0 ? errno : EIO;
    if (wrote > 0) done += static_cast<std::size_t>(wrote);
  }
  if (code == 0 && fsync(fd) != 0) code = errno;
  if (close(fd) != 0 && code == 0) code = errno;
  if (code == 0 && rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (code == 0) code = errno;
  *error = std::strerror(code);
  unlink(temporary.c_str());
  return false;
}

void* LockFile(const std::string& path, bool wait, bool* busy,
               std::string* error) {
  *busy = false;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file left by an earlier run serves on a read-only disk too.
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    *error = std::strerror(errno);
    return nullptr;
  }
  int status;
  do {
    status = flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (status != 0 && errno == EINTR);
  if (status != 0) {
    *busy = errno == EWOULDBLOCK;
    *error = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  return new int(fd);
}

void UnlockFile(void* lock) {
  if (lock == nullptr) return;
  int* fd = static_cast<int*>(lock);
  close(*fd);
  delete fd;
}

std::string FileState(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::string();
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
  if (!exists) unlink(path.c_str());
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  struct statvfs space;
  const bool full = fstatvfs(fd, &space) == 0 && space.f_bavail == 0;
  close(fd);
  if (!regular) return "it names a device or a FIFO, not a file";
  if (full) return std::strerror(ENOSPC);
  return "it was cut short";
}

bool WriteBytes(std::FILE* stream, const std::string& bytes,
                std::string* error) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0) {
    *error = errno != 0 ? std::strerror(errno) : "a write failed";
    return false;
  }
  return true;
}

bool WriteText(std::FILE* stream, const std::string& utf8,
               std::string* error) {
  return WriteBytes(stream, utf8, error);
}

}  // namespace zmtcup

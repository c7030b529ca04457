// The POSIX side of files.h. Every open is non-blocking and checked with
// fstat before a byte moves, so a FIFO or a device in place of a file is
// never read or written.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <exception>

#include "files/files.h"

namespace files {
namespace {

const char kFolderRead[] = "it is a folder, not a file";
const char kOtherRead[] =
    "it is not a regular file (a FIFO, a socket or a device)";

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Stamp StampOf(const struct stat& st) {
  Stamp stamp;
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modified = Nanoseconds(st.st_mtim);
  stamp.changed = Nanoseconds(st.st_ctim);
  stamp.volume = static_cast<uint64_t>(st.st_dev);
  stamp.index = static_cast<uint64_t>(st.st_ino);
  return stamp;
}

// errno, in words, or `fallback` when no call set it.
std::string Reason(int code, const char* fallback) {
  return code != 0 ? std::strerror(code) : fallback;
}

// Keeps errno as the failure before it left it.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  close(fd);
  errno = saved;
}

// 0, or the errno of the write that failed.
int WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : EIO;
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A rename is on the disk only once its folder is: flushed where the file
// system allows, and no failure when it does not.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Read-only as Windows sees it: no write permission for anyone (even root,
// whom the permission bits do not stop), or none for this process.
bool IsReadOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

// The file a path names after its links are followed; the path itself when
// it names nothing. False for a dangling link or a loop.
bool ResolveTarget(const std::string& path, std::string* target) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    *target = path;
    return true;
  }
  if (!S_ISLNK(st.st_mode)) {
    *target = path;
    return true;
  }
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return false;
  *target = resolved;
  return true;
}

// A new, empty temporary file beside `target` under the first free name of
// this process's own; -1 with errno when none can be created.
int CreateTemporary(const std::string& target, std::string* name) {
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    *name = TemporaryName(target, static_cast<unsigned long>(getpid()),
                          attempt);
    const int fd = open(name->c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                            O_NONBLOCK | O_CLOEXEC,
                        0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

Kind KindOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return Kind::kNothing;
  if (S_ISREG(st.st_mode)) return Kind::kRegular;
  if (S_ISDIR(st.st_mode)) return Kind::kFolder;
  return Kind::kOther;
}

Read ReadWhole(const std::string& path, std::string* bytes, Stamp* stamp,
               std::string* reason) {
  bytes->clear();
  // Anything but a regular file is not even opened: opening a FIFO would
  // release a writer waiting on it. The open is non-blocking all the same,
  // and what it opened is checked before a byte is read, in case the path
  // changed in between.
  struct stat st;
  const bool found = stat(path.c_str(), &st) == 0;
  if (found && !S_ISREG(st.st_mode)) {
    *reason = S_ISDIR(st.st_mode) ? kFolderRead : kOtherRead;
    return Read::kMissing;
  }
  const int fd =
      open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *reason = Reason(errno, "it cannot be opened");
    return Read::kMissing;
  }
  if (fstat(fd, &st) != 0) {
    *reason = Reason(errno, "it cannot be opened");
    close(fd);
    return Read::kMissing;
  }
  if (!S_ISREG(st.st_mode)) {
    *reason = S_ISDIR(st.st_mode) ? kFolderRead : kOtherRead;
    close(fd);
    return Read::kMissing;
  }
  *stamp = StampOf(st);
  // A file too big for memory is a read that fails, not an exception that
  // would leave the caller's work half done.
  try {
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      if (got == 0) {
        close(fd);
        return Read::kOk;
      }
      bytes->append(buffer, static_cast<std::size_t>(got));
    }
  } catch (const std::exception&) {
  }
  close(fd);
  bytes->clear();
  bytes->shrink_to_fit();
  *reason = "it cannot be read";
  return Read::kError;
}

bool ReplaceWhole(const std::string& path, const std::string& bytes,
                  std::string* reason) {
  std::string target;
  if (!ResolveTarget(path, &target)) {
    *reason = Reason(errno, "the link leads nowhere");
    return false;
  }
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) {
    *reason = "a folder has its name";
    return false;
  }
  if (existed && !S_ISREG(old.st_mode)) {
    *reason = "it names a device or a FIFO, not a file";
    return false;
  }
  if (existed && IsReadOnly(target, old)) {
    *reason = "the file is read-only";
    return false;
  }

  std::string temporary;
  const int fd = CreateTemporary(target, &temporary);
  if (fd < 0) {
    *reason = Reason(errno, "no temporary file could be made");
    return false;
  }
  int code = 0;
  struct stat created;
  if (fstat(fd, &created) != 0) code = errno;
  if (code == 0 && !S_ISREG(created.st_mode)) code = EINVAL;
  // The new file keeps the permissions of the one it replaces.
  if (code == 0 && existed && fchmod(fd, old.st_mode & 07777) != 0) {
    code = errno;
  }
  if (code == 0) code = WriteAll(fd, bytes);
  if (code == 0 && fsync(fd) != 0) code = errno;
  if (code == 0) {
    if (close(fd) != 0) code = errno;
  } else {
    CloseKeepingErrno(fd);
  }
  if (code == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
    code = errno;
  }
  if (code != 0) {
    *reason = std::strerror(code);
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(FolderOf(target));
  return true;
}

struct Lock::Held {
  explicit Held(int descriptor) : fd(descriptor) {}
  ~Held() { close(fd); }
  int fd;
};

Lock::Lock() = default;
Lock::~Lock() = default;
Lock::Lock(Lock&& other) noexcept = default;
Lock& Lock::operator=(Lock&& other) noexcept = default;
void Lock::Release() { held_.reset(); }

bool TakeLock(const std::string& path, bool wait, Lock* lock, bool* busy,
              std::string* reason) {
  *busy = false;
  lock->Release();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  int status;
  do {
    status = flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (status != 0 && errno == EINTR);
  if (status != 0) {
    *busy = errno == EWOULDBLOCK;
    *reason = std::strerror(errno);
    close(fd);
    return false;
  }
  lock->held_.reset(new Lock::Held(fd));
  return true;
}

}  // namespace files

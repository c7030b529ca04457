#include "platform/posix_files.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string>

namespace stats {
namespace posix {
namespace {

// Temporary names tried beside a file before giving up: "<path>.<pid>.tmp",
// then "<path>.<pid>.1.tmp" and on, past whatever a crashed run left.
constexpr int kTemporaryNames = 100;

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Closes `fd` and keeps errno as the failure before it left it.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  close(fd);
  errno = saved;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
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

// Read-only as Windows sees it: no write permission for anyone (even
// root, whom the permission bits do not stop), or none for this process.
bool IsReadOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

// The file a path names after its links are followed; the path itself
// when it names nothing. False for a dangling link or a loop.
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

// Creates a new, empty temporary file beside `target`, under the first
// free name of this process's own. -1 when none can be created.
int CreateTemporary(const std::string& target, std::string* name) {
  const std::string stem = target + "." + std::to_string(getpid());
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    *name = attempt == 0 ? stem + ".tmp"
                         : stem + "." + std::to_string(attempt) + ".tmp";
    const int fd = open(name->c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                            O_NONBLOCK | O_CLOEXEC,
                        0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

System::FileStamp StampOf(const struct stat& st) {
  System::FileStamp stamp;
  stamp.size = static_cast<uint64_t>(st.st_size);
  stamp.modified = Nanoseconds(st.st_mtim);
  stamp.changed = Nanoseconds(st.st_ctim);
  stamp.volume = static_cast<uint64_t>(st.st_dev);
  stamp.index = static_cast<uint64_t>(st.st_ino);
  return stamp;
}

bool StatRegularFile(const std::string& path, System::FileStamp* stamp) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *stamp = StampOf(st);
  return true;
}

System::FileRead ReadRegularFile(const std::string& path, std::string* bytes,
                                 System::FileStamp* stamp) {
  bytes->clear();
  // Anything but a regular file is not even opened: opening a FIFO would
  // release a writer waiting on it. The open is non-blocking all the same,
  // and what it opened is checked before a byte is read, in case the path
  // changed in between.
  struct stat first;
  if (stat(path.c_str(), &first) == 0 && !S_ISREG(first.st_mode)) {
    return System::FileRead::kMissing;
  }
  const int fd =
      open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return System::FileRead::kMissing;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return System::FileRead::kMissing;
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
        return System::FileRead::kOk;
      }
      bytes->append(buffer, static_cast<std::size_t>(got));
    }
  } catch (const std::exception&) {
  }
  close(fd);
  bytes->clear();
  bytes->shrink_to_fit();
  return System::FileRead::kError;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  std::string target;
  if (!ResolveTarget(path, &target)) return false;
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  if (existed && (!S_ISREG(old.st_mode) || IsReadOnly(target, old))) {
    return false;
  }

  std::string temporary;
  const int fd = CreateTemporary(target, &temporary);
  if (fd < 0) return false;
  struct stat created;
  bool ok = fstat(fd, &created) == 0 && S_ISREG(created.st_mode);
  // The new file keeps the permissions of the one it replaces.
  if (ok && existed) ok = fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = WriteAll(fd, bytes);
  if (ok) ok = fsync(fd) == 0;
  if (ok) {
    ok = close(fd) == 0;
  } else {
    CloseKeepingErrno(fd);
  }
  if (ok) ok = rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(FolderOf(target));
  return true;
}

namespace {

// The regular file opened for writing at its end; -1 for anything else.
int OpenRegularForWriting(const std::string& path, System::WriteMode mode) {
  // Looked at before it is opened: opening some devices has effects of
  // its own.
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
  const int how = O_APPEND | (mode == System::WriteMode::kTruncate ? O_TRUNC : 0);
  const int fd =
      open(path.c_str(),
           O_WRONLY | O_CREAT | how | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

class PosixOpenFile : public System::OpenFile {
 public:
  explicit PosixOpenFile(int fd) : fd_(fd) {}
  ~PosixOpenFile() override { close(fd_); }
  bool Append(const std::string& bytes) override { return WriteAll(fd_, bytes); }

 private:
  int fd_;
};

}  // namespace

bool WriteRegularFile(const std::string& path, const std::string& bytes,
                      System::WriteMode mode) {
  const int fd = OpenRegularForWriting(path, mode);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes);
  return close(fd) == 0 && ok;
}

std::unique_ptr<System::OpenFile> OpenForWriting(const std::string& path,
                                                 System::WriteMode mode) {
  const int fd = OpenRegularForWriting(path, mode);
  if (fd < 0) return nullptr;
  return std::unique_ptr<System::OpenFile>(new PosixOpenFile(fd));
}

bool CreateEmptyFile(const std::string& path) {
  const int fd = open(path.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                          O_NONBLOCK | O_CLOEXEC,
                      0666);
  if (fd < 0) return false;
  return close(fd) == 0;
}

}  // namespace posix
}  // namespace stats

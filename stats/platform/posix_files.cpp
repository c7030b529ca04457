/*
 * Carries out the platform's file calls with POSIX calls: a stamp of a regular file from stat, a
 * write handle that appends whole strings, and creation of an empty file only when the name is
 * free. OpenForWriting checks the path before and after the open, then hands the descriptor to a
 * PosixOpenFile, which owns it and closes it when destroyed. Append loops over write until every
 * byte is out.
 */
#include "platform/posix_files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace stats {
namespace posix {
namespace {

int64_t Nanoseconds(const struct timespec& t) {
  // Whole seconds are scaled to nanoseconds and the sub-second part is added; 2 s and 5 ns give
  // 2000000005.
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    // A write cut short by a signal is retried. Any other failure, or a write of zero bytes,
    // returns false, and the bytes already written stay in the file.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // A short write moves the offset forward, and the loop sends the rest.
    done += static_cast<std::size_t>(wrote);
  }
  return true;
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

namespace {

// The regular file opened for writing at its end; -1 for anything else.
int OpenRegularForWriting(const std::string& path, System::WriteMode mode) {
  // Looked at before it is opened: opening some devices has effects of
  // its own.
  struct stat st;
  // A missing path passes here so that open can create it; an existing entry that is not a regular
  // file is refused before it is opened.
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
  // O_APPEND puts every write at the current end. kTruncate also empties an existing file when it
  // is opened, while kAppend keeps its bytes.
  const int how = O_APPEND | (mode == System::WriteMode::kTruncate ? O_TRUNC : 0);
  const int fd =
      open(path.c_str(),
           O_WRONLY | O_CREAT | how | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  // The check is repeated on the open descriptor because the entry can change between the stat and
  // the open.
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

std::unique_ptr<System::OpenFile> OpenForWriting(const std::string& path,
                                                 System::WriteMode mode) {
  const int fd = OpenRegularForWriting(path, mode);
  if (fd < 0) return nullptr;
  return std::unique_ptr<System::OpenFile>(new PosixOpenFile(fd));
}

bool CreateEmptyFile(const std::string& path) {
  // O_EXCL fails when anything already has the name, and O_NOFOLLOW refuses a symbolic link as the
  // last component, so only a new file is made; the result of close decides success.
  const int fd = open(path.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                          O_NONBLOCK | O_CLOEXEC,
                      0666);
  if (fd < 0) return false;
  return close(fd) == 0;
}

}  // namespace posix
}  // namespace stats

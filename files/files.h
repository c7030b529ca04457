#ifndef FILES_FILES_H_
#define FILES_FILES_H_

#include <cstdint>
#include <memory>
#include <string>

// The file work that the plug-in and zmtcup both do, done one way: reading a
// file whole, replacing one in a single step, locking, telling what a path
// names. One POSIX and one Win32 implementation (files_posix.cpp,
// files_win32.cpp); every failure comes back with its reason in words, the
// C runtime's where it has them, so both builds say the same.
namespace files {

// What a path names, links followed.
enum class Kind { kNothing, kRegular, kFolder, kOther };

// kOther is a FIFO, a socket or a device (on Windows also a reserved device
// name such as CON.X); none of them is ever opened by this layer.
Kind KindOf(const std::string& path);

// What tells one state of a file from another: any write, truncation,
// re-creation or rename over it changes at least one field. Times count in
// the system's file-clock units (nanoseconds on POSIX, 100 ns on Windows).
struct Stamp {
  uint64_t size = 0;
  int64_t modified = 0;
  // The last change of the file's contents or of its directory entry (a
  // rename changes it).
  int64_t changed = 0;
  // The file's identity where the system gives it cheaply: device and inode
  // on POSIX, creation time on Windows.
  uint64_t volume = 0;
  uint64_t index = 0;

  bool operator==(const Stamp& other) const {
    return size == other.size && modified == other.modified &&
           changed == other.changed && volume == other.volume &&
           index == other.index;
  }
  bool operator!=(const Stamp& other) const { return !(*this == other); }
};

enum class Read { kOk, kMissing, kError };

// Reads a regular file whole into `bytes` and stamps it as it was opened.
// kMissing with a reason when the path names nothing, anything but a
// regular file (never opened, so a FIFO's writer is not released) or a file
// that cannot be opened; kError when a read fails part way or the file does
// not fit in memory: a short read is never taken for the end. `bytes` is
// empty on failure.
Read ReadWhole(const std::string& path, std::string* bytes, Stamp* stamp,
               std::string* reason);

// Makes `bytes` the whole contents of the file `path` in one step: written
// to a temporary file beside it (TemporaryName), flushed to the disk,
// renamed over it, and the folder flushed so the rename lasts. A link is
// followed and kept; an existing file keeps its permissions. False with a
// reason when the path names a folder, a FIFO, a device or a read-only
// file, or any step fails: what was at `path` is then as it was, the
// temporary file is gone, and nothing this call did not create is removed.
bool ReplaceWhole(const std::string& path, const std::string& bytes,
                  std::string* reason);

// The temporary file's name beside `target` for the given try (0 first) of
// process `processId`: "<target>.<pid>.tmp", then "<target>.<pid>.1.tmp"
// and on, past whatever a crashed run left. A target whose last part is so
// long that the suffix would break the file system's 255-character limit
// gets a shortened part and a hash of the whole name instead.
std::string TemporaryName(const std::string& target, unsigned long processId,
                          int attempt);

// How many temporary names ReplaceWhole tries before it gives up.
constexpr int kTemporaryNames = 100;

// An exclusive advisory lock on a file, held until the object goes.
class Lock {
 public:
  Lock();
  ~Lock();
  Lock(Lock&& other) noexcept;
  Lock& operator=(Lock&& other) noexcept;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

  bool held() const { return held_ != nullptr; }
  void Release();

  // The open file that carries the lock, of the platform's own kind.
  struct Held;

 private:
  friend bool TakeLock(const std::string&, bool, Lock*, bool*, std::string*);
  std::unique_ptr<Held> held_;
};

// Locks `path` (created when missing; an existing one is used on a
// read-only disk too). With `wait` it waits for another holder, otherwise it
// fails at once. False with a reason, and `*busy` true when another process
// holds the lock.
bool TakeLock(const std::string& path, bool wait, Lock* lock, bool* busy,
              std::string* reason);

}  // namespace files

#endif  // FILES_FILES_H_

// The shared file layer against what may stand in a file's place, with the
// reasons it gives: the plug-in and zmtcup both rely on these words and on
// nothing being left behind.
#include "files/files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace files {
namespace {

const char kNew[] = "new contents\r\n";
const char kOld[] = "old contents\r\n";

// A fresh folder that the test works in, removed afterwards.
class Folder {
 public:
  Folder() {
    char pattern[] = "/tmp/files-test-XXXXXX";
    path_ = mkdtemp(pattern);
    getcwd(previous_, sizeof previous_);
    chdir(path_.c_str());
  }
  ~Folder() {
    chdir(previous_);
    const std::string command = "rm -rf '" + path_ + "'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << path_;
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    DIR* dir = opendir(".");
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
  char previous_[4096] = {};
};

TEST(FilesTest, KindOf) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    Kind kind;
  };
  const Case cases[] = {
      {"nothing", [] {}, Kind::kNothing},
      {"a file", [] { Folder::Write("p", kOld); }, Kind::kRegular},
      {"a folder", [] { mkdir("p", 0777); }, Kind::kFolder},
      {"a FIFO", [] { mkfifo("p", 0666); }, Kind::kOther},
      {"a link to a device", [] { symlink("/dev/null", "p"); }, Kind::kOther},
      {"a link to a file",
       [] {
         Folder::Write("q", kOld);
         symlink("q", "p");
       },
       Kind::kRegular},
      {"a dangling link", [] { symlink("nowhere", "p"); }, Kind::kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    c.setUp();
    EXPECT_EQ(c.kind, KindOf("p"));
  }
}

TEST(FilesTest, ReplaceWholeRefusesWithItsReason) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder in its place", [] { mkdir("log.cbr", 0777); }, "log.cbr",
       "a folder has its name"},
      {"a FIFO in its place", [] { mkfifo("log.cbr", 0666); }, "log.cbr",
       "it names a device or a FIFO, not a file"},
      {"a device through a link", [] { symlink("/dev/null", "log.cbr"); },
       "log.cbr", "it names a device or a FIFO, not a file"},
      {"a read-only file",
       [] {
         Folder::Write("log.cbr", kOld);
         chmod("log.cbr", 0444);
       },
       "log.cbr", "the file is read-only"},
      {"a missing folder", [] {}, "nowhere/log.cbr",
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    c.setUp();
    const std::vector<std::string> before = Folder::Names();
    std::string reason;
    EXPECT_FALSE(ReplaceWhole(c.path, kNew, &reason));
    EXPECT_EQ(c.reason, reason);
    EXPECT_EQ(before, Folder::Names());
  }
}

// A name of 250 characters is valid on every file system the module meets;
// its temporary name must be too.
TEST(FilesTest, ReplaceWholeTakesALongName) {
  Folder folder;
  const std::string name = std::string(246, 'k') + ".cbr";
  Folder::Write(name, kOld);
  std::string reason;
  ASSERT_TRUE(ReplaceWhole(name, kNew, &reason)) << reason;
  EXPECT_EQ(kNew, Folder::Contents(name));
  EXPECT_EQ(std::vector<std::string>{name}, Folder::Names());
}

// What a crashed run left under this process's names is not touched: the
// next free name is taken.
TEST(FilesTest, ReplaceWholeStepsPastLeftoverTemporaryFiles) {
  Folder folder;
  const unsigned long pid = static_cast<unsigned long>(getpid());
  for (int attempt = 0; attempt < 3; ++attempt) {
    Folder::Write(TemporaryName("KESTA.ini", pid, attempt), "left\r\n");
  }
  std::string reason;
  ASSERT_TRUE(ReplaceWhole("KESTA.ini", kNew, &reason)) << reason;
  EXPECT_EQ(kNew, Folder::Contents("KESTA.ini"));
  EXPECT_EQ("left\r\n", Folder::Contents(TemporaryName("KESTA.ini", pid, 2)));
  EXPECT_EQ(4u, Folder::Names().size());
}

TEST(FilesTest, ReadWhole) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    Read read;
    const char* bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"a file", [] { Folder::Write("f", kOld); }, Read::kOk, kOld, ""},
      {"missing", [] {}, Read::kMissing, "", "No such file or directory"},
      {"a folder", [] { mkdir("f", 0777); }, Read::kMissing, "",
       "it is a folder, not a file"},
      {"a FIFO", [] { mkfifo("f", 0666); }, Read::kMissing, "",
       "it is not a regular file (a FIFO, a socket or a device)"},
      {"a device through a link", [] { symlink("/dev/zero", "f"); },
       Read::kMissing, "",
       "it is not a regular file (a FIFO, a socket or a device)"},
      // A regular file whose read fails: an error, not an empty file.
      {"a read error", [] { symlink("/proc/self/mem", "f"); }, Read::kError,
       "", "it cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    c.setUp();
    std::string bytes = "stale";
    std::string reason;
    Stamp stamp;
    EXPECT_EQ(c.read, ReadWhole("f", &bytes, &stamp, &reason));
    EXPECT_EQ(c.bytes, bytes);
    EXPECT_EQ(c.reason, reason);
    if (c.read == Read::kOk) EXPECT_EQ(sizeof kOld - 1, stamp.size);
  }
}

TEST(FilesTest, ALockIsHeldUntilItGoes) {
  Folder folder;
  std::string reason;
  bool busy = true;
  Lock first;
  ASSERT_TRUE(TakeLock("run.lock", false, &first, &busy, &reason)) << reason;
  EXPECT_FALSE(busy);
  EXPECT_TRUE(first.held());

  Lock second;
  EXPECT_FALSE(TakeLock("run.lock", false, &second, &busy, &reason));
  EXPECT_TRUE(busy);
  EXPECT_FALSE(second.held());

  // Moved, the lock stays held by its new owner.
  Lock moved = std::move(first);
  EXPECT_FALSE(TakeLock("run.lock", false, &second, &busy, &reason));
  EXPECT_TRUE(busy);

  moved.Release();
  EXPECT_TRUE(TakeLock("run.lock", false, &second, &busy, &reason)) << reason;
  EXPECT_FALSE(busy);
}

TEST(FilesTest, ALockFileThatCannotBeMadeIsNoLock) {
  Folder folder;
  std::string reason;
  bool busy = true;
  Lock lock;
  EXPECT_FALSE(TakeLock("nowhere/run.lock", false, &lock, &busy, &reason));
  EXPECT_FALSE(busy);
  EXPECT_EQ("No such file or directory", reason);
  EXPECT_FALSE(lock.held());
}

}  // namespace
}  // namespace files

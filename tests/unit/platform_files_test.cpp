// The native platform's file calls against what may stand in a file's
// place: a folder, a FIFO, a device, a link, a read-only file, a file that
// fails to read. None of them may block, and nothing the call did not
// create may be removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::ScratchDir;

// The two texts differ, so a check of the contents tells a replaced file from one left alone.
const char kNew[] = "new contents\r\n";
const char kOld[] = "old contents\r\n";

// Builds a name of the form path, process id, ".tmp", for example "log.cbr.4321.tmp", at which one
// test puts a folder.
std::string TemporaryName(const std::string& path) {
  return path + "." + std::to_string(getpid()) + ".tmp";
}

// Takes the list by value and drops each entry equal to `name`. This lets two listings be compared
// while ignoring the target itself, which may appear or change.
std::vector<std::string> Without(std::vector<std::string> names,
                                 const std::string& name) {
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  return names;
}

struct ReplaceCase {
  const char* name;
  std::function<void(const ScratchDir&)> setUp;
  const char* path;
  // The value ReplaceFileContents is expected to return.
  bool replaced;
  // What `path` is afterwards and what it holds ("" for no file).
  const char* kind;
  // "" skips the contents check.
  const char* contents;
};

TEST(PlatformFilesTest, ReplaceFileContents) {
  const ReplaceCase cases[] = {
      {"new file", [](const ScratchDir&) {}, "log.cbr", true, "file", kNew},
      {"old file replaced",
       [](const ScratchDir& d) { d.Write("log.cbr", "old, and longer\r\n"); },
       "log.cbr", true, "file", kNew},
      {"folder in its place",
       [](const ScratchDir& d) { d.MakeFolder("log.cbr"); }, "log.cbr", false,
       "folder", ""},
      {"FIFO in its place", [](const ScratchDir& d) { d.MakeFifo("log.cbr"); },
       "log.cbr", false, "fifo", ""},
      {"a device through a link",
       [](const ScratchDir& d) { d.MakeLink("log.cbr", "/dev/null"); },
       "log.cbr", false, "link", ""},
      {"read-only file",
       [](const ScratchDir& d) {
         d.Write("log.cbr", kOld);
         // chmod and stat are given bare names, so these tests rely on the scratch folder being
         // the working directory.
         chmod("log.cbr", 0444);
       },
       "log.cbr", false, "file", kOld},
      {"missing folder", [](const ScratchDir&) {}, "nowhere/log.cbr", false,
       "missing", ""},
      {"a link to a file: the file is replaced, the link stays",
       [](const ScratchDir& d) {
         d.Write("real.cbr", kOld);
         // Through the link, the target real.cbr gets the new contents, and log.cbr itself is
         // still a link afterwards.
         d.MakeLink("log.cbr", "real.cbr");
       },
       "log.cbr", true, "link", kNew},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scratch folder for each case, so no case sees another's files.
    ScratchDir dir;
    c.setUp(dir);
    // The listing before the call; comparing it with the one after catches any temporary file left
    // behind.
    const std::vector<std::string> before = dir.List();
    EXPECT_EQ(c.replaced, CurrentSystem().ReplaceFileContents(c.path, kNew));
    EXPECT_EQ(c.kind, dir.KindOf(c.path));
    if (*c.contents) {
      EXPECT_EQ(c.contents, dir.Read(c.path));
    }
    // Nothing left behind but the file itself.
    EXPECT_EQ(Without(before, c.path), Without(dir.List(), c.path));
  }
}

// A folder of the temporary file's name is not removed: the next name of
// this process's own is taken.
TEST(PlatformFilesTest, ReplaceLeavesAFolderOfTheTemporaryNameAlone) {
  ScratchDir dir;
  // A folder with a file inside stands at the temporary name. The replace must still succeed and
  // leave the folder and its file untouched.
  dir.MakeFolder(TemporaryName("log.cbr"));
  dir.Write(TemporaryName("log.cbr") + "/inside", "x");
  EXPECT_TRUE(CurrentSystem().ReplaceFileContents("log.cbr", kNew));
  EXPECT_EQ(kNew, dir.Read("log.cbr"));
  EXPECT_EQ("x", dir.Read(TemporaryName("log.cbr") + "/inside"));
  EXPECT_EQ(3u, dir.List().size());
}

TEST(PlatformFilesTest, ReplaceKeepsThePermissions) {
  ScratchDir dir;
  dir.Write("KESTA.ini", kOld);
  chmod("KESTA.ini", 0640);
  ASSERT_TRUE(CurrentSystem().ReplaceFileContents("KESTA.ini", kNew));
  struct stat st;
  ASSERT_EQ(0, stat("KESTA.ini", &st));
  // The mask drops the file-type bits of st_mode, so only the permission bits are compared.
  EXPECT_EQ(0640u, st.st_mode & 07777);
}

// Writes `bytes` through a file opened for writing; false when it could not
// be opened or the bytes could not all be written.
bool WriteThroughOpenFile(const std::string& path, const std::string& bytes,
                          System::WriteMode mode) {
  std::unique_ptr<System::OpenFile> file =
      CurrentSystem().OpenForWriting(path, mode);
  // False both when nothing could be opened and when Append fails. The unique_ptr closes the file
  // as the function returns.
  return file != nullptr && file->Append(bytes);
}

// For a folder, a FIFO with no reader, or a device reached through a link, both write modes must
// return null without blocking, and must leave the thing at the path as it was.
TEST(PlatformFilesTest, OpenForWritingNeverOpensAnythingElse) {
  struct Case {
    const char* name;
    std::function<void(const ScratchDir&)> setUp;
    const char* kind;
  };
  const Case cases[] = {
      {"folder", [](const ScratchDir& d) { d.MakeFolder("r.txt"); }, "folder"},
      {"FIFO without a reader",
       [](const ScratchDir& d) { d.MakeFifo("r.txt"); }, "fifo"},
      {"a device through a link",
       [](const ScratchDir& d) { d.MakeLink("r.txt", "/dev/null"); }, "link"},
  };
  for (const Case& c : cases) {
    for (System::WriteMode mode :
         {System::WriteMode::kTruncate, System::WriteMode::kAppend}) {
      // The trace names only the case, so a failure does not show which mode was in use.
      SCOPED_TRACE(c.name);
      ScratchDir dir;
      c.setUp(dir);
      EXPECT_EQ(nullptr, CurrentSystem().OpenForWriting("r.txt", mode));
      EXPECT_EQ(c.kind, dir.KindOf("r.txt"));
    }
  }
}

TEST(PlatformFilesTest, OpenForWritingTruncatesOrAppends) {
  ScratchDir dir;
  EXPECT_TRUE(
      WriteThroughOpenFile("r.txt", "a\r\n", System::WriteMode::kAppend));
  EXPECT_TRUE(
      WriteThroughOpenFile("r.txt", "b\r\n", System::WriteMode::kAppend));
  // Two appends gather in order, and the truncating write below replaces both.
  EXPECT_EQ("a\r\nb\r\n", dir.Read("r.txt"));
  EXPECT_TRUE(
      WriteThroughOpenFile("r.txt", "c\r\n", System::WriteMode::kTruncate));
  EXPECT_EQ("c\r\n", dir.Read("r.txt"));
  // When the folder is missing, nothing can be opened, so the write reports false.
  EXPECT_FALSE(WriteThroughOpenFile("nowhere/r.txt", "c",
                                    System::WriteMode::kTruncate));
}

TEST(PlatformFilesTest, CreateEmptyFileOnlyWhereNothingIs) {
  struct Case {
    const char* name;
    std::function<void(const ScratchDir&)> setUp;
    bool created;
    const char* kind;
    // nullptr means the contents are not read at all.
    const char* contents;
  };
  const Case cases[] = {
      {"nothing there", [](const ScratchDir&) {}, true, "file", ""},
      {"a file", [](const ScratchDir& d) { d.Write("c.ini", kOld); }, false,
       "file", kOld},
      {"a folder", [](const ScratchDir& d) { d.MakeFolder("c.ini"); }, false,
       "folder", "<missing>"},
      {"a FIFO", [](const ScratchDir& d) { d.MakeFifo("c.ini"); }, false,
       "fifo", nullptr},
      {"a dangling link",
       [](const ScratchDir& d) { d.MakeLink("c.ini", "elsewhere"); }, false,
       "link", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    c.setUp(dir);
    EXPECT_EQ(c.created, CurrentSystem().CreateEmptyFile("c.ini"));
    EXPECT_EQ(c.kind, dir.KindOf("c.ini"));
    // Reading is skipped for the FIFO and the dangling link (nullptr) and for the folder, so only
    // plain files are read.
    if (c.contents != nullptr && dir.KindOf("c.ini") != "folder") {
      EXPECT_EQ(c.contents, dir.Read("c.ini"));
    }
    // Not even a link's target is created.
    EXPECT_FALSE(dir.Exists("elsewhere"));
  }
}

TEST(PlatformFilesTest, ReadRegularFile) {
  struct Case {
    const char* name;
    std::function<void(const ScratchDir&)> setUp;
    System::FileRead read;
    const char* bytes;
  };
  const Case cases[] = {
      {"a file", [](const ScratchDir& d) { d.Write("f", kOld); },
       System::FileRead::kOk, kOld},
      {"missing", [](const ScratchDir&) {}, System::FileRead::kMissing, ""},
      {"a folder", [](const ScratchDir& d) { d.MakeFolder("f"); },
       System::FileRead::kMissing, ""},
      {"a FIFO", [](const ScratchDir& d) { d.MakeFifo("f"); },
       System::FileRead::kMissing, ""},
      {"a device through a link",
       [](const ScratchDir& d) { d.MakeLink("f", "/dev/zero"); },
       System::FileRead::kMissing, ""},
      // A regular file whose read fails: an error, not an empty file.
      {"a read error",
       [](const ScratchDir& d) { d.MakeLink("f", "/proc/self/mem"); },
       System::FileRead::kError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    c.setUp(dir);
    // Starts as "stale", so an expected "" shows the output is cleared even when the read finds
    // nothing or fails.
    std::string bytes = "stale";
    System::FileStamp stamp;
    // Anything that is not a regular file, even a device through a link, counts as missing rather
    // than as an error.
    EXPECT_EQ(c.read, CurrentSystem().ReadRegularFile("f", &bytes, &stamp));
    EXPECT_EQ(c.bytes, bytes);
  }
}

}  // namespace
}  // namespace stats

// The call-history file is kept in memory between lookups; these tests show
// that every change of the file is still seen at the next entry-point call,
// and that an unchanged file is not read again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "frame/module_state.h"
#include "scoring/call_history.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
const char kMissingMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

// A file system of one file whose stamp, content and clock the test sets:
// an edit can keep the stamp exactly, as one within a clock tick does.
class FakeFileSystem : public RecordingSystem {
 public:
  bool StatRegularFile(const std::string&, FileStamp* stamp) override {
    ++stats;
    if (!exists) return false;
    *stamp = this->stamp;
    return true;
  }
  FileRead ReadRegularFile(const std::string&, std::string* bytes,
                           FileStamp* stamp) override {
    if (!exists) return FileRead::kMissing;
    if (readFails) return FileRead::kError;
    *bytes = content;
    *stamp = this->stamp;
    return FileRead::kOk;
  }
  int64_t FileClockNow() override { return now; }
  int64_t FileTimeGranularity(const FileStamp&) override { return 10; }

  bool exists = true;
  bool readFails = false;
  std::string content;
  FileStamp stamp;
  int64_t now = 1000;
  int stats = 0;
};

TEST(CallHistoryCacheTest, SameSizeEditWithinOneTickIsSeen) {
  FakeFileSystem files;
  files.content = "QQ1ABC,1\n";
  files.stamp.size = 9;
  files.stamp.modified = files.stamp.changed = 995;
  files.now = 1000;  // read 5 units after the change: too soon to trust
  CallHistory history("history");
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ("1\n", history.value());

  // Same size, same times, other content.
  files.content = "QQ1ABC,2\n";
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ("2\n", history.value());
  EXPECT_EQ(2u, history.reads());

  // Long after the change, one more read makes the content trusted...
  files.now = 5000;
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ(3u, history.reads());
  // ...and from then on an unchanged stamp means an unchanged file.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ(3u, history.reads());
  files.stamp.modified = files.stamp.changed = 4990;
  files.content = "QQ1ABC,3\n";
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ("3\n", history.value());
}

TEST(CallHistoryCacheTest, EveryPartOfTheStampTellsAChange) {
  struct Case {
    const char* name;
    void (*change)(System::FileStamp*);
  };
  const Case cases[] = {
      {"size", [](System::FileStamp* s) { s->size += 1; }},
      {"modification time", [](System::FileStamp* s) { s->modified += 1; }},
      {"change time (a rename over it)",
       [](System::FileStamp* s) { s->changed += 1; }},
      {"file identity", [](System::FileStamp* s) { s->index += 1; }},
      {"volume", [](System::FileStamp* s) { s->volume += 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeFileSystem files;
    files.content = "QQ1ABC,1\n";
    files.stamp.modified = files.stamp.changed = 100;
    files.now = 100000;
    CallHistory history("history");
    ASSERT_TRUE(history.Lookup("QQ1ABC"));
    files.content = "QQ1ABC,2\n";
    ASSERT_TRUE(history.Lookup("QQ1ABC"));
    EXPECT_EQ("1\n", history.value()) << "unchanged stamp, content kept";
    c.change(&files.stamp);
    ASSERT_TRUE(history.Lookup("QQ1ABC"));
    EXPECT_EQ("2\n", history.value());
  }
}

TEST(CallHistoryCacheTest, OneCheckPerEntryPointCall) {
  FakeFileSystem files;
  files.content = "QQ1ABC,1\n";
  files.stamp.modified = files.stamp.changed = 100;
  files.now = 100000;
  CallHistory history("history");
  {
    CallHistory::CallScope call(&history);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(history.Lookup("QQ1ABC"));
    // Taken away within the call: the call answers from what it checked.
    files.exists = false;
    ASSERT_TRUE(history.Lookup("QQ1ABC"));
  }
  EXPECT_EQ(1, files.stats);
  EXPECT_TRUE(files.messages.empty());
  {
    CallHistory::CallScope call(&history);
    EXPECT_FALSE(history.Lookup("QQ1ABC"));
    EXPECT_FALSE(history.Lookup(""));
  }
  EXPECT_EQ(2, files.stats);
  // While missing, every lookup of the call shows the message.
  ASSERT_EQ(2u, files.messages.size());
  EXPECT_EQ(kMissingMessage, files.messages[0].text);
}

TEST(CallHistoryCacheTest, ReadErrorCountsAsAFileThatCannotBeRead) {
  FakeFileSystem files;
  files.content = "QQ1ABC,1\n";
  files.readFails = true;
  CallHistory history("history");
  EXPECT_FALSE(history.Lookup("QQ1ABC"));
  EXPECT_FALSE(history.Lookup("QQ1ABC"));
  EXPECT_EQ(2u, files.messages.size());
  files.readFails = false;
  EXPECT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ(2u, files.messages.size());
}

void Write(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, file);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// The real file system: replace by rename, delete and re-create, a folder
// or a FIFO in the file's place, all between two entry-point calls.
TEST(CallHistoryCacheTest, ChangesOnDiskBetweenCalls) {
  ScratchDir dir;
  RecordingSystem system;
  dir.Write(kHistoryFile, "QQ1ABC,1\n");
  CallHistory history(kHistoryFile);
  auto lookup = [&history](const char* call) {
    CallHistory::CallScope scope(&history);
    return history.Lookup(call) ? history.value() : std::string("-");
  };
  EXPECT_EQ("1\n", lookup("QQ1ABC"));

  Write(std::string(kHistoryFile) + ".new", "QQ1ABC,2\n");
  ASSERT_EQ(0, std::rename((std::string(kHistoryFile) + ".new").c_str(),
                           kHistoryFile));
  EXPECT_EQ("2\n", lookup("QQ1ABC"));

  ASSERT_EQ(0, std::remove(kHistoryFile));
  EXPECT_EQ("-", lookup("QQ1ABC"));
  EXPECT_EQ(1u, system.messages.size());
  Write(kHistoryFile, "QQ1ABC,3\n");
  EXPECT_EQ("3\n", lookup("QQ1ABC"));

  ASSERT_EQ(0, std::remove(kHistoryFile));
  ASSERT_EQ(0, mkdir(kHistoryFile, 0755));
  EXPECT_EQ("-", lookup("QQ1ABC"));
  EXPECT_EQ(2u, system.messages.size());
  ASSERT_EQ(0, rmdir(kHistoryFile));

  // A FIFO with no writer would block a reader forever: it is never opened.
  ASSERT_EQ(0, mkfifo(kHistoryFile, 0644));
  EXPECT_EQ("-", lookup("QQ1ABC"));
  EXPECT_EQ(3u, system.messages.size());
  for (const System::Message& m : system.messages) {
    EXPECT_EQ(kMissingMessage, m.text);
  }
}

// A member number is a text: it ends at a NUL, so "12\0003" and "12\0004"
// are both the number 12 and one ZMT multiplier.
TEST(CallHistoryCacheTest, NulEndsTheMemberNumber) {
  ScratchDir dir;
  RecordingSystem system;
  const char kFile[] = "QQ1A,12\0003\nQQ2B,12\0004\nQQ\0X,9\n";
  dir.Write(kHistoryFile, std::string(kFile, sizeof kFile - 1));
  CallHistory history(kHistoryFile);
  ASSERT_TRUE(history.Lookup("QQ1A"));
  EXPECT_EQ("12", history.value());
  ASSERT_TRUE(history.Lookup("QQ2B"));
  EXPECT_EQ("12", history.value());
  // The third line's text is "QQ" alone: it is no member of QQX.
  EXPECT_FALSE(history.Lookup("QQX"));
}

// Many chunks that begin alike: the first in file order wins wherever it
// stands among them in byte order.
TEST(CallHistoryCacheTest, FirstOfManyMatchesInFileOrder) {
  ScratchDir dir;
  RecordingSystem system;
  std::string file = "XX1,0\n";
  for (int i = 0; i < 300; ++i) {
    file += "QQ" + std::to_string((i * 7919) % 1000) + "," + std::to_string(i) +
            "\n";
  }
  dir.Write(kHistoryFile, file);
  CallHistory history(kHistoryFile);
  struct Case {
    const char* call;
    const char* value;
  };
  // Line i holds QQ(i*7919 % 1000); line 0 is QQ0, line 1 QQ919, line 2
  // QQ838, line 3 QQ757 ... the first line beginning with each call wins.
  const Case cases[] = {{"QQ", "0\n"},  {"QQ9", "1\n"},    {"QQ91", "1\n"},
                        {"QQ8", "2\n"}, {"QQ83", "2\n"},   {"QQ75", "3\n"},
                        {"X", "0\n"},   {"QQ919,1", "1\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ASSERT_TRUE(history.Lookup(c.call));
    EXPECT_EQ(c.value, history.value());
  }
  EXPECT_FALSE(history.Lookup("QQA"));
}

// Answers are remembered per call; a host that asks for ever new texts
// (an operator typing all contest long) neither grows the memory without
// end nor gets a stale answer once the remembered calls are let go.
TEST(CallHistoryCacheTest, ManyDistinctCallsKeepTheirAnswers) {
  FakeFileSystem files;
  files.content = "QQ1ABC,7\nQQ1AB,3\nQQ1ABCDEFGHIJKLMNOPQRST,5\n";
  files.stamp.size = static_cast<int64_t>(files.content.size());
  CallHistory history("history");
  for (int i = 0; i < 70000; ++i) {
    ASSERT_FALSE(history.Lookup("X" + std::to_string(i)));
    if (i % 9973 == 0) {
      ASSERT_TRUE(history.Lookup("QQ1AB"));
      EXPECT_EQ("7\n", history.value());
    }
  }
  // The long line is read in chunks of 19 characters: its first chunk is
  // 19 of its characters, without the comma (so no member number), and no
  // chunk begins with 20 of them.
  ASSERT_TRUE(history.Lookup("QQ1ABCDEFGHIJKLMNOP"));
  EXPECT_EQ("", history.value());
  EXPECT_FALSE(history.Lookup("QQ1ABCDEFGHIJKLMNOPQ"));
  EXPECT_EQ(1u, history.reads());
}

}  // namespace
}  // namespace stats

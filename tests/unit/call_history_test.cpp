#include "scoring/call_history.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
const char kMissingMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

struct LookupCase {
  const char* name;
  const char* file;
  const char* call;
  bool found;
  const char* value;  // the member number found, when found
};

const LookupCase kLookupCases[] = {
    {"exact line, CR LF read as LF", "QQ1ABC,123\r\nQQ1AB,7\r\n", "QQ1ABC",
     true, "123\n"},
    {"leading part of a longer call matches it first",
     "QQ1ABC,123\r\nQQ1AB,7\r\n", "QQ1AB", true, "123\n"},
    {"longer call than the line", "QQ1AB,7\r\n", "QQ1ABC", false, ""},
    {"case-sensitive", "QQ1ABC,123\r\n", "qq1abc", false, ""},
    {"no comma gives an empty number", "QQ1ABC\r\n", "QQ1ABC", true, ""},
    {"run of commas is one separator", "QQ1ABC,,123\r\n", "QQ1ABC", true,
     "123\n"},
    {"third field ignored", "QQ1ABC,123,X\r\n", "QQ1ABC", true, "123"},
    {"last line without line end", "QQ9X,1\nQQ1ABC,123", "QQ1ABC", true,
     "123"},
    {"first of two lines wins", "QQ1ABC,1\nQQ1ABC,2\n", "QQ1ABC", true,
     "1\n"},
    {"LF-only file", "QQ1ABC,55\n", "QQ1ABC", true, "55\n"},
    {"lone CR stays in the value", "QQ1ABC,55\rX\n", "QQ1ABC", true,
     "55\rX\n"},
    {"Ctrl-Z ends the file", "QQ9X,1\n\x1aQQ1ABC,123\n", "QQ1ABC", false,
     ""},
    // 25 characters and LF: pieces "QQ1ABCDEFGHIJKLMNOP" and "QRS,77\n".
    {"second piece of a long line", "QQ1ABCDEFGHIJKLMNOPQRS,77\n", "QRS",
     true, "77\n"},
    {"first piece of a long line has no number",
     "QQ1ABCDEFGHIJKLMNOPQRS,77\n", "QQ1ABC", true, ""},
    {"call longer than a piece", "QQ1ABCDEFGHIJKLMNOPQRS,77\n",
     "QQ1ABCDEFGHIJKLMNOPQ", false, ""},
    {"empty file", "", "QQ1ABC", false, ""},
    {"empty call", "QQ1ABC,123\n", "", false, ""},
    {"non-ASCII bytes compared as bytes", "\xd0\xc0\x31,9\n", "\xd0\xc0\x31",
     true, "9\n"},
};

TEST(CallHistoryTest, Lookups) {
  for (const LookupCase& c : kLookupCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    RecordingSystem system;
    dir.Write(kHistoryFile, c.file);
    CallHistory history(kHistoryFile);
    bool found = history.Lookup(c.call);
    EXPECT_EQ(c.found, found);
    EXPECT_EQ(c.value, history.value());
    EXPECT_TRUE(system.messages.empty());
  }
}

TEST(CallHistoryTest, FailedLookupKeepsTheLastValue) {
  ScratchDir dir;
  RecordingSystem system;
  dir.Write(kHistoryFile, "QQ1ABC,123\nQQ2X,9\n");
  CallHistory history(kHistoryFile);
  ASSERT_TRUE(history.Lookup("QQ2X"));
  EXPECT_FALSE(history.Lookup("QQ3Y"));
  EXPECT_FALSE(history.Lookup(""));
  EXPECT_EQ("9\n", history.value());
}

TEST(CallHistoryTest, MissingFileShowsMessageAtEveryLookupAndRecovers) {
  ScratchDir dir;
  RecordingSystem system;
  CallHistory history(kHistoryFile);
  EXPECT_FALSE(history.Lookup("QQ1ABC"));
  // The file is opened before the call is looked at.
  EXPECT_FALSE(history.Lookup(""));
  ASSERT_EQ(2u, system.messages.size());
  for (const System::Message& m : system.messages) {
    EXPECT_EQ(kMissingMessage, m.text);
    EXPECT_EQ("", m.caption);
    EXPECT_EQ(System::Icon::kNone, m.icon);
    EXPECT_FALSE(m.ownedByActiveWindow);
  }
  EXPECT_EQ("", history.value());

  dir.Write(kHistoryFile, "QQ1ABC,123\n");
  EXPECT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ("123\n", history.value());
  EXPECT_EQ(2u, system.messages.size());
}

TEST(CallHistoryTest, EditTakesEffectAtTheNextLookup) {
  ScratchDir dir;
  RecordingSystem system;
  dir.Write(kHistoryFile, "QQ1ABC,1\n");
  CallHistory history(kHistoryFile);
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  dir.Write(kHistoryFile, "QQ1ABC,2\n");
  ASSERT_TRUE(history.Lookup("QQ1ABC"));
  EXPECT_EQ("2\n", history.value());
}

}  // namespace
}  // namespace stats

// The temporary file's name beside a file: this process's own, numbered
// past leftovers, and never longer than one folder entry may be.
#include <gtest/gtest.h>

#include <string>

#include "files/files.h"

namespace files {
namespace {

std::string LastPart(const std::string& path) {
  return path.substr(path.find_last_of("/\\") + 1);
}

TEST(TemporaryNameTest, ShortNamesGetTheProcessAndTheTry) {
  struct Case {
    const char* name;
    const char* target;
    int attempt;
    const char* expected;
  };
  const Case cases[] = {
      {"first try", "log.cbr", 0, "log.cbr.4242.tmp"},
      {"a later try", "log.cbr", 7, "log.cbr.4242.7.tmp"},
      {"in a folder", "work/Plugins/KESTA.ini", 0,
       "work/Plugins/KESTA.ini.4242.tmp"},
      {"a Windows path", "C:\\log\\KESTA.ini", 99,
       "C:\\log\\KESTA.ini.4242.99.tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, TemporaryName(c.target, 4242, c.attempt));
  }
}

TEST(TemporaryNameTest, LongNamesAreShortenedToTheLimit) {
  const std::string folder = "work/";
  const std::string name250(250, 'a');
  const std::string name255(255, 'a');
  struct Case {
    const char* name;
    std::string target;
    int attempt;
  };
  const Case cases[] = {
      {"250 characters", folder + name250, 0},
      {"255 characters, a late try", folder + name255, 99},
      {"just over: 245 characters and the suffix", folder + std::string(245, 'b'),
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string temporary = TemporaryName(c.target, 4242, c.attempt);
    const std::string suffix =
        c.attempt == 0 ? ".4242.tmp" : ".4242." + std::to_string(c.attempt) + ".tmp";
    EXPECT_EQ(255u, LastPart(temporary).size());
    EXPECT_EQ(folder, temporary.substr(0, folder.size()));
    ASSERT_GT(temporary.size(), suffix.size());
    EXPECT_EQ(suffix, temporary.substr(temporary.size() - suffix.size()));
    // The kept start of the name, then a dot and sixteen hex digits.
    const std::size_t kept = 255 - suffix.size() - 17;
    EXPECT_EQ(c.target.substr(folder.size(), kept),
              LastPart(temporary).substr(0, kept));
    EXPECT_EQ('.', LastPart(temporary)[kept]);
    EXPECT_EQ(std::string::npos,
              LastPart(temporary).substr(kept + 1, 16).find_first_not_of(
                  "0123456789abcdef"));
  }
}

// A name of two-byte characters is cut between characters, never inside
// one, so the temporary name is still valid UTF-8.
TEST(TemporaryNameTest, LongNamesAreCutBetweenUtf8Characters) {
  std::string name;
  for (int i = 0; i < 125; ++i) name += "\xd0\xb6";  // "ж"
  const std::string temporary = TemporaryName("out/" + name, 123456, 0);
  const std::string last = LastPart(temporary);
  EXPECT_LE(last.size(), 255u);
  EXPECT_EQ(".123456.tmp", last.substr(last.size() - 11));
  const std::string kept = last.substr(0, last.size() - 11 - 17);
  EXPECT_EQ(0u, kept.size() % 2);
  EXPECT_EQ(name.substr(0, kept.size()), kept);
}

// Names that share their kept start still get names of their own.
TEST(TemporaryNameTest, LongNamesThatDifferOnlyAtTheEndStayApart) {
  const std::string start(250, 'c');
  EXPECT_NE(TemporaryName(start + "1.cbr", 1, 0),
            TemporaryName(start + "2.cbr", 1, 0));
  EXPECT_EQ(TemporaryName(start + "1.cbr", 1, 0),
            TemporaryName(start + "1.cbr", 1, 0));
}

}  // namespace
}  // namespace files

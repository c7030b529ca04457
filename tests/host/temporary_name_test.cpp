/*
 * Checks TemporaryNameBeside, which names a temporary file in the target's own folder as the name
 * plus a dot, a process number and ".tmp". Names too long to fit within kLongestFileName are cut
 * instead. The long cases check the result's parts: the start of the original name, a dot with 16
 * lowercase hex digits, then the suffix. They also check that no cut splits a UTF-8 character.
 */
#include "system/temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace zmtcup {
namespace {

// Takes the part after the last slash of either kind; with no separator find_last_of gives npos,
// and npos + 1 wraps to 0, so the whole path comes back.
std::string LastName(const std::string& path) {
  return path.substr(path.find_last_of("/\\") + 1);
}

TEST(TemporaryNameTest, ShortNamesGetTheProcessAndTmp) {
  EXPECT_EQ("/w/page.html.4242.tmp", TemporaryNameBeside("/w/page.html", 4242));
  EXPECT_EQ("C:\\w\\page.html.7.tmp", TemporaryNameBeside("C:\\w\\page.html", 7));
  const std::string fits(255 - 9, 'p');  // ".4242.tmp" is 9 bytes
  EXPECT_EQ("/w/" + fits + ".4242.tmp", TemporaryNameBeside("/w/" + fits, 4242));
}

TEST(TemporaryNameTest, LongNamesAreCutAndStayDistinct) {
  struct Case {
    const char* name;
    std::string fileName;
  };
  const Case cases[] = {
      {"250 bytes", std::string(250, 'a')},
      {"255 bytes", std::string(255, 'b')},
      // "ж" is two bytes: no cut may fall inside one
      {"two-byte characters", [] {
         std::string s;
         for (int i = 0; i < 125; ++i) s += "\xd0\xb6";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string temporary =
        TemporaryNameBeside("/out/dir/" + c.fileName, 123456);
    EXPECT_EQ(0u, temporary.find("/out/dir/"));
    const std::string name = LastName(temporary);
    EXPECT_LE(name.size(), kLongestFileName);
    EXPECT_EQ(".123456.tmp", name.substr(name.size() - 11));
    EXPECT_EQ(c.fileName.substr(0, 100), name.substr(0, 100));
    // A dot, 16 hex digits of the hash, then the suffix.
    const std::string mark = name.substr(name.size() - 11 - 17, 17);
    EXPECT_EQ('.', mark[0]);
    EXPECT_EQ(std::string::npos,
              mark.substr(1).find_first_not_of("0123456789abcdef"));
    const std::string kept = name.substr(0, name.size() - 11 - 17);
    EXPECT_EQ(c.fileName.substr(0, kept.size()), kept);
    // The byte just past the kept part must not be a UTF-8 continuation byte (10xxxxxx); for the
    // two-byte case, an odd kept length would land on 0xB6 and fail.
    EXPECT_NE(0x80, static_cast<unsigned char>(c.fileName[kept.size()]) & 0xC0);
  }
  // Names that differ only past the cut get different temporary names.
  const std::string common(240, 'c');
  EXPECT_NE(TemporaryNameBeside(common + "-one.html", 1),
            TemporaryNameBeside(common + "-two.html", 1));
}

}  // namespace
}  // namespace zmtcup

#include "text/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zmtcup {
namespace {

TEST(TerminalTextTest, ControlCharactersAreShownEscaped) {
  struct Case {
    const char* name;
    std::string text;
    bool keepLineFeeds;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text and a Windows path", "QQ1ABC C:\\logs\\a.adi\tok", false,
       "QQ1ABC C:\\logs\\a.adi\tok"},
      {"a screen-clearing sequence", "a\x1b[2J\x1b[Hb", false,
       "a\\x1B[2J\\x1B[Hb"},
      {"a forged line of the program's own",
       "x.adi\nzmtcup: written: all\r", false,
       "x.adi\\x0Azmtcup: written: all\\x0D"},
      {"line feeds kept where a text has lines", "one\ntwo\r\n", true,
       "one\ntwo\\x0D\n"},
      {"NUL, BEL and DEL", std::string("a\0b\x07\x7f", 5), false,
       "a\\x00b\\x07\\x7F"},
      // U+009B, the one-character CSI, and U+0085 in UTF-8
      {"C1 controls in UTF-8", "a\xc2\x9b" "2Jb\xc2\x85", false,
       "a\\u009B2Jb\\u0085"},
      // "Участник" in UTF-8: its bytes past 0x7F are no controls
      {"Cyrillic in UTF-8",
       "\xd0\xa3\xd1\x87\xd0\xb0\xd1\x81\xd1\x82\xd0\xbd\xd0\xb8\xd0\xba",
       false,
       "\xd0\xa3\xd1\x87\xd0\xb0\xd1\x81\xd1\x82\xd0\xbd\xd0\xb8\xd0\xba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shown, TerminalText(c.text, c.keepLineFeeds));
  }
}

TEST(TerminalTextTest, MixedTextKeepsUtf8AndReadsOtherBytesAsCodePage1251) {
  struct Case {
    const char* name;
    std::string text;
    std::string utf8;
  };
  const Case cases[] = {
      {"ASCII", "w.adi: record 1", "w.adi: record 1"},
      // "логи/w.adi" (UTF-8 name) then "поле" (code page 1251 value)
      {"a UTF-8 name beside a code page 1251 value",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/w.adi: \xef\xee\xeb\xe5",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/w.adi: "
       "\xd0\xbf\xd0\xbe\xd0\xbb\xd0\xb5"},
      // "Участник" in code page 1251 alone
      {"code page 1251 alone", "\xd3\xf7\xe0\xf1\xf2\xed\xe8\xea",
       "\xd0\xa3\xd1\x87\xd0\xb0\xd1\x81\xd1\x82\xd0\xbd\xd0\xb8\xd0\xba"},
      // An overlong "/" and a cut sequence are no UTF-8: "АЇ" and "Р"
      {"an overlong form", "\xc0\xaf", "\xd0\x90\xd0\x87"},
      {"a sequence cut at the end", "a\xd0", "a\xd0\xa0"},
      // U+1F600 and U+2028 stay as they are
      {"four- and three-byte characters", "\xf0\x9f\x98\x80\xe2\x80\xa8",
       "\xf0\x9f\x98\x80\xe2\x80\xa8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.utf8, Utf8OfMixedText(c.text));
  }
}

}  // namespace
}  // namespace zmtcup

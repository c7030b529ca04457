/*
 * Tests SetupAnswers: answers given as KEY=VALUE or KEY: VALUE in a header file or as options, how
 * options override the file, and the exact fault messages, which give the file name and line.
 */
#include "cli/setup_answers.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace {

TEST(SetupAnswersTest, HeaderFileLinesAndOptionsThatWin) {
  SetupAnswers file;
  std::string error;
  // The file starts with a UTF-8 byte order mark, uses both CRLF and LF line ends, and has a
  // comment line and a blank line, none of which become answers.
  ASSERT_TRUE(file.AddFile(
      "\xEF\xBB\xBF# the station\r\n"
      "category-mode: MIXED\r\n"
      "\r\n"
      "NAME=Ivan: the first\n"
      "ADDRESS: Lenina 1\n"
      "ADDRESS=Moscow\n"
      "SOAPBOX=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n",  // Привет
      "h.txt", &error))
      << error;
  SetupAnswers options;
  ASSERT_TRUE(options.Add("NAME=Petr", "--header ", &error)) << error;
  ASSERT_TRUE(options.Add("E-MAIL=", "--header ", &error)) << error;
  file.Override(options);
  // Keys are upper-cased. The two ADDRESS lines are joined with CRLF. The option NAME replaces the
  // file's value in place, and E-MAIL, which is new, is added at the end with an empty text. The
  // SOAPBOX answer is expected back in bytes that differ from those in the file.
  const std::vector<SetupAnswer> expected = {
      {"CATEGORY-MODE", "MIXED"},
      {"NAME", "Petr"},
      {"ADDRESS", "Lenina 1\r\nMoscow"},
      {"SOAPBOX", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {"E-MAIL", ""},
  };
  ASSERT_EQ(expected.size(), file.answers().size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].box);
    EXPECT_EQ(expected[i].box, file.answers()[i].box);
    EXPECT_EQ(expected[i].text, file.answers()[i].text);
  }
}

TEST(SetupAnswersTest, FaultsNameTheLine) {
  const struct {
    const char* name;
    const char* text;
    const char* error;
  } kCases[] = {
      {"no key", "Ivan\n", "h.txt line 1: 'Ivan' is not KEY=VALUE"},
      {"single-line box twice", "NAME=A\n# x\nNAME=B\n",
       "h.txt line 3: NAME is given twice (it holds one line)"},
      {"control character", "CLUB=A\tB\n",
       "h.txt line 1: CLUB holds a control character; a multi-line box "
       "takes one line per answer"},
      {"outside code page 1251", "CLUB=\xE2\x98\x83\n",
       "h.txt line 1: CLUB holds a character that code page 1251 lacks"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetupAnswers answers;
    std::string error;
    // Every case must be refused, and the error must match the message exactly.
    EXPECT_FALSE(answers.AddFile(c.text, "h.txt", &error));
    EXPECT_EQ(c.error, error);
  }
}

}  // namespace
}  // namespace zmtcup

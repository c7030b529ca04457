/*
 * Checks the text conversions between code page 1251, the encoding the plug-in's texts use, and
 * UTF-8 for the terminal, along with the name of the check report. Cp1251ToUtf8 maps the plug-in's
 * bytes to UTF-8. TextForPlugin goes the other way and reports whether every character fitted.
 * ForOutput chooses between converting and passing text through by OutputForm. CheckReportName
 * builds a file name from a call.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

#include "plugin/module_file_names.h"
#include "plugin/output_text.h"

namespace zmtcup {
namespace {

TEST(CodePageTest, Cp1251ToUtf8) {
  const struct {
    const char* name;
    std::string cp1251;
    std::string utf8;
  } kCases[] = {
      {"ASCII unchanged", "\t\tZMT CUP \r\n", "\t\tZMT CUP \r\n"},
      // U+0423 U+0447 U+0430 U+0441 U+0442 U+043D U+0438 U+043A
      {"the results heading word", "\xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA",
       "\xD0\xA3\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA"},
      {"first and last letter", "\xC0\xFF", "\xD0\x90\xD1\x8F"},
      {"Yo in both cases", "\xA8\xB8", "\xD0\x81\xD1\x91"},
      {"numero sign", "\xB9", "\xE2\x84\x96"},
      {"euro sign", "\x88", "\xE2\x82\xAC"},
      {"no-break space", "\xA0", "\xC2\xA0"},
      {"Ukrainian Ghe with upturn", "\xA5\xB4", "\xD2\x90\xD2\x91"},
      {"the undefined byte", "\x98", "\xEF\xBF\xBD"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.utf8, Cp1251ToUtf8(c.cp1251));
  }
}

TEST(OutputTextTest, Utf8WithLineFeedsUnlessRaw) {
  // "Член" on two lines; a lone CR or LF stays as it is.
  const std::string text = "\xD7\xEB\xE5\xED\r\nx\ry\n";
  const std::string utf8 = "\xD0\xA7\xD0\xBB\xD0\xB5\xD0\xBD\nx\ry\n";
  // Only a CR LF pair becomes LF; the lone CR between x and y and the final lone LF stay as they
  // are, and kRaw returns the text byte for byte.
  EXPECT_EQ(utf8, ForOutput(text, OutputForm::kUtf8));
  EXPECT_EQ(text, ForOutput(text, OutputForm::kRaw));
}

TEST(CodePageTest, TextsGivenForThePlugin) {
  const struct {
    const char* name;
    std::string given;
    bool ok;
    std::string forPlugin;
  } kCases[] = {
      {"ASCII", "QQ1ABC", true, "QQ1ABC"},
      {"Cyrillic in UTF-8", "\xD0\xA7\xD0\xBB\xD0\xB5\xD0\xBD \xE2\x84\x96",
       true, "\xD7\xEB\xE5\xED \xB9"},
      {"already code page 1251", "\xD7\xEB\xE5\xED", true,
       "\xD7\xEB\xE5\xED"},
      {"a character 1251 lacks", "\xE2\x82\xAC\xE2\x98\x83", false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string out;
    // False means the text holds a character code page 1251 lacks, and out is then not compared;
    // bytes already in code page 1251 pass through unchanged.
    EXPECT_EQ(c.ok, TextForPlugin(c.given, &out));
    if (c.ok) {
      EXPECT_EQ(c.forPlugin, out);
    }
  }
}

TEST(OutputTextTest, CheckReportName) {
  EXPECT_EQ("QQ1ABC-ubn.txt", CheckReportName("QQ1ABC"));
  EXPECT_EQ("QQ1ABC_P-ubn.txt", CheckReportName("QQ1ABC/P"));
  EXPECT_EQ("-ubn.txt", CheckReportName(""));
  EXPECT_EQ("A_B_C_D_E_F_G_H_I_J-ubn.txt",
            CheckReportName("A\\B:C*D?E\"F<G>H|I\tJ"));
}

}  // namespace
}  // namespace zmtcup

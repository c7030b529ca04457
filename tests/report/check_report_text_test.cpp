/*
 * Tests GroupCheckReport, which reads a check report's text and groups its refused QSO lines by
 * the reason written at the end of each line. Groups come in the order in which their reason first
 * appears. The title and the blank line after it form no group. Trailing blanks are cut from the
 * reason, but the line is kept whole. A line of another form lands in a group with an empty
 * reason, and empty text gives no groups.
 */
#include "report/check_report_text.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace report {
namespace {

TEST(CheckReportTextTest, LinesGroupedByReasonInOrder) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<RefusalGroup> groups;
  };
  const std::string a =
      "QSO: 14074  FT8  2026-12-05 1205  QQ1ABC  599  29  QQ2XYZ  599  16 No "
      "contest mode ";
  const std::string b =
      "QSO: 14025  CW  2026-12-05 1210  QQ1ABC  599  29  QQ3DEF  599  No RX "
      "number";
  const std::string c =
      "QSO: 7074  RTTY  2026-12-05 1300  QQ1ABC  599  29  QQ4GHI  599  30 No "
      "contest mode ";
  const Case cases[] = {
      {"title only", "ZMT CUP UBN file QQ1ABC\n\n", {}},
      {"line feeds",
       "ZMT CUP UBN file QQ1ABC\n\n" + a + "\n" + b + "\n" + c + "\n",
       {{"No contest mode", {a, c}}, {"No RX number", {b}}}},
      {"CR LF as the Windows runtime writes them",
       "ZMT CUP UBN file QQ1ABC\r\n\r\n" + b + "\r\n" + a + "\r\n",
       {{"No RX number", {b}}, {"No contest mode", {a}}}},
      {"a line of another ending is kept",
       "ZMT CUP UBN file QQ1ABC\n\nsomething else\n",
       {{"", {"something else"}}}},
      {"no file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RefusalGroup> groups = GroupCheckReport(c.bytes);
    ASSERT_EQ(c.groups.size(), groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(c.groups[i].reason, groups[i].reason);
      EXPECT_EQ(c.groups[i].lines, groups[i].lines);
    }
  }
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

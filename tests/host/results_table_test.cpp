/*
 * Tests ParseResultsText on a results text laid out as a heading with the contest date, a line
 * with the own call, a tab-separated table with one row per band and a Total row, a Score line and
 * a closing credit line. It also checks that texts which differ from that layout are refused with
 * an error.
 */
#include "plugin/results_table.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace {

// Each row is a band followed by six numbers, in the header's column order: QSOs, Points, ZMT,
// ITU, CW, SSB. The score is points times (ZMT + ITU), here 10*(1 + 4) = 50. Lines end in CRLF,
// except the credit line, which is last.
const char kResults[] =
    "\t\tZMT CUP 06.12.2026 \r\n"
    "\t\t  \xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA: QQ9ZZ\r\n"  // "Участник"
    "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
    "40\t 2\t 8\t 0\t 2\t 1\t  0\r\n"
    "20\t 2\t 2\t 1\t 2\t 1\t  1\r\n"
    "Total\t 4\t 10\t 1\t 4\t 2\t  1\r\n"
    "\r\n"
    "Score: 10*(1 + 4) = 50\r\n"
    "ZMT CUP contest module, Stats 1.0";

TEST(ResultsTableTest, ReadsEveryNumberOfTheText) {
  ResultsTable table;
  std::string error;
  ASSERT_TRUE(ParseResultsText(kResults, &table, &error)) << error;
  EXPECT_EQ("06.12.2026", table.contestDate);
  EXPECT_EQ("QQ9ZZ", table.ownCall);
  ASSERT_EQ(2u, table.bands.size());
  EXPECT_EQ("40", table.bands[0].band);
  EXPECT_EQ(8, table.bands[0].points);
  EXPECT_EQ(1, table.bands[0].cwQsos);
  EXPECT_EQ("20", table.bands[1].band);
  EXPECT_EQ(1, table.bands[1].zmtMults);
  EXPECT_EQ(1, table.bands[1].ssbQsos);
  EXPECT_EQ("Total", table.total.band);
  EXPECT_EQ(4, table.total.qsos);
  EXPECT_EQ(10, table.points);
  // The multipliers are read from the Score line, 1 and 4, which here match the Total row.
  EXPECT_EQ(1, table.zmtMults);
  EXPECT_EQ(4, table.ituMults);
  EXPECT_EQ(50, table.score);
  EXPECT_EQ("ZMT CUP contest module, Stats 1.0", table.credit);
}

// A table with only a Total row, blank date and call, and negative points; the score -5*(0 + 0) =
// 0 still has to parse.
TEST(ResultsTableTest, EmptyLedgerAndNegativeScore) {
  const std::string text =
      "\t\tZMT CUP  \r\n\t\t  \xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA: \r\n"
      "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
      "Total\t 0\t -5\t 0\t 0\t 0\t  0\r\n\r\n"
      "Score: -5*(0 + 0) = 0\r\nX";
  ResultsTable table;
  std::string error;
  ASSERT_TRUE(ParseResultsText(text, &table, &error)) << error;
  EXPECT_EQ("", table.contestDate);
  EXPECT_EQ("", table.ownCall);
  EXPECT_TRUE(table.bands.empty());
  EXPECT_EQ(-5, table.total.points);
  EXPECT_EQ(-5, table.points);
}

TEST(ResultsTableTest, RefusesTextsOfAnotherLayout) {
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"empty", ""},
      {"no heading", std::string(kResults).substr(2)},
      {"a row with five numbers",
       std::string(kResults).replace(std::string(kResults).find("40\t 2\t 8"),
                                     8, "40\t 2")},
      {"score line changed",
       std::string(kResults).replace(std::string(kResults).find("= 50"), 4,
                                     "= 5x")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ResultsTable table;
    std::string error;
    // Each refusal must both return false and set a non-empty error.
    EXPECT_FALSE(ParseResultsText(c.text, &table, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace zmtcup

#include "reports/results_text.h"

#include <gtest/gtest.h>

namespace stats {
namespace {

// "Участник"
const std::string kParticipant = "\xd3\xf7\xe0\xf1\xf2\xed\xe8\xea";
const std::string kCredit = "ZMT CUP contest module, Stats 1.0";

TEST(ResultsTextTest, EmptyLog) {
  Tally tally;
  EXPECT_EQ("\t\tZMT CUP 06.12.2026 \r\n"
            "\t\t  " + kParticipant + ": QQ1ABC\r\n"
            "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
            "Total\t 0\t 0\t 0\t 0\t 0\t  0\r\n"
            "\r\n"
            "Score: 0*(0 + 0) = 0\r\n" + kCredit,
            FormatResultsText("06.12.2026", "QQ1ABC", tally));
}

TEST(ResultsTextTest, BandRowsTotalsAndScore) {
  Tally tally;
  tally.rows.push_back({"160", 3, 11, 1, 2, 3, 0});
  tally.rows.push_back({"20", 0, 0, 0, 0, 0, 0});
  tally.totals = {4, 11, 1, 2, 3, 0, 33};
  EXPECT_EQ("\t\tZMT CUP  \r\n"
            "\t\t  " + kParticipant + ": \r\n"
            "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
            "160\t 3\t 11\t 1\t 2\t 3\t  0\r\n"
            "20\t 0\t 0\t 0\t 0\t 0\t  0\r\n"
            "Total\t 4\t 11\t 1\t 2\t 3\t  0\r\n"
            "\r\n"
            "Score: 11*(1 + 2) = 33\r\n" + kCredit,
            FormatResultsText("", "", tally));
}

TEST(ResultsTextTest, ContestDateEndsAtTheFirstBlank) {
  struct Case {
    const char* name;
    const char* dateTime;
    const char* heading;
  };
  const Case cases[] = {
      {"day.month.year keeps its ten characters", "06.12.2026 9:00:00",
       "06.12.2026"},
      {"short date brings no digit of the time", "1/5/2026 9:01:00 AM",
       "1/5/2026"},
      {"date of exactly ten characters before the blank", "12/31/2026 23:59:59",
       "12/31/2026"},
      {"long date without a blank is cut to ten", "2026-01-05T09:01",
       "2026-01-05"},
      {"long date with a late blank is cut to ten", "Monday,5.January 9:01",
       "Monday,5.J"},
      {"date alone", "1/5/2026", "1/5/2026"},
      {"leading blank gives an empty date", " 9:01", ""},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.heading, ContestDateOfHeading(c.dateTime));
  }
}

TEST(ResultsTextTest, ClaimedScoreText) {
  EXPECT_EQ("0", FormatClaimedScore(0));
  EXPECT_EQ("50", FormatClaimedScore(50));
  EXPECT_EQ("-2147483648", FormatClaimedScore(-2147483647 - 1));
}

}  // namespace
}  // namespace stats

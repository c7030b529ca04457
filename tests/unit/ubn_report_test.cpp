#include "reports/ubn_report.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace stats {
namespace {

using testing_support::ScratchDir;

RefusedContact Refused() {
  RefusedContact c;
  c.stationCall = "QQ1ABC";
  c.call = "QQ9XY";
  c.time.status = kDateValid;
  c.time.days = 46362.0 + (9 * 60 + 5) / 1440.0;  // 2026-12-06 09:05
  c.frequencyHz = 14025500;
  c.mode = "RTTY";
  c.rstSent = "599";
  c.rstReceived = "579";
  c.exchSent = "001";
  c.exchReceived = "017";
  return c;
}

TEST(UbnReportTest, CheckLines) {
  struct Case {
    const char* name;
    RefusedContact contact;
    Refusal reason;
    const char* line;
  };
  RefusedContact noExchange = Refused();
  noExchange.mode = "SSB";
  noExchange.exchReceived = "";
  noExchange.time.days = 46362.0;  // midnight
  RefusedContact invalidTime = Refused();
  invalidTime.time.status = kDateInvalid;
  RefusedContact empty;
  const Case cases[] = {
      {"not a contest mode", Refused(), Refusal::kNoContestMode,
       "QSO: 14025  RTTY  2026-12-06 0905  QQ1ABC  599  001  QQ9XY  579  017"
       " No contest mode \n"},
      {"no exchange received, at midnight", noExchange, Refusal::kNoRxNumber,
       "QSO: 14025  SSB  2026-12-06 0000  QQ1ABC  599  001  QQ9XY  579  "
       "No RX number\n"},
      {"invalid time leaves its place empty", invalidTime,
       Refusal::kNoContestMode,
       "QSO: 14025  RTTY    QQ1ABC  599  001  QQ9XY  579  017"
       " No contest mode \n"},
      {"all empty", empty, Refusal::kNoRxNumber,
       "QSO: 0                No RX number\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.line, FormatCheckLine(c.contact, c.reason));
  }
}

TEST(UbnReportTest, FileHasTitleThenCheckLinesWithCrLf) {
  ScratchDir dir;
  UbnReport report;
  report.Start(CurrentSystem(), "QQ1ABC");
  EXPECT_EQ("ZMT CUP UBN file QQ1ABC\r\n\r\n", dir.Read("QQ1ABC-ubn.txt"));
  report.Append(Refused(), Refusal::kNoContestMode);
  RefusedContact second = Refused();
  second.exchSent = "";
  second.mode = "CW";
  report.Append(second, Refusal::kNoRxNumber);
  EXPECT_EQ(
      "ZMT CUP UBN file QQ1ABC\r\n\r\n"
      "QSO: 14025  RTTY  2026-12-06 0905  QQ1ABC  599  001  QQ9XY  579  017"
      " No contest mode \r\n"
      "QSO: 14025  CW  2026-12-06 0905  QQ1ABC  599    QQ9XY  579  017"
      "No RX number\r\n",
      dir.Read("QQ1ABC-ubn.txt"));

  // A new run starts the report afresh.
  report.Start(CurrentSystem(), "QQ1ABC");
  EXPECT_EQ("ZMT CUP UBN file QQ1ABC\r\n\r\n", dir.Read("QQ1ABC-ubn.txt"));
}

TEST(UbnReportTest, NamesAreSafeTitlesKeepTheCall) {
  ScratchDir dir;
  UbnReport report;
  report.Start(CurrentSystem(), "QQ1ABC/P");
  EXPECT_EQ("ZMT CUP UBN file QQ1ABC/P\r\n\r\n",
            dir.Read("QQ1ABC_P-ubn.txt"));
  report.Start(CurrentSystem(), "");
  EXPECT_EQ("ZMT CUP UBN file \r\n\r\n", dir.Read("-ubn.txt"));
  EXPECT_EQ("_.._x_y_-ubn.txt", UbnReport::FileNameFor("\\..\\x:y*"));
  EXPECT_EQ("a_b_c_d_e_f_-ubn.txt", UbnReport::FileNameFor("a?b\"c<d>e|f\t"));
}

TEST(UbnReportTest, LinesBeforeAnyReportOrAfterAFailedOneAreDropped) {
  ScratchDir dir;
  UbnReport report;
  report.Append(Refused(), Refusal::kNoContestMode);  // nothing to write to
  // A folder of the report's name: the report cannot be created.
  dir.MakeFolder("QQ1ABC-ubn.txt");
  report.Start(CurrentSystem(), "QQ1ABC");
  report.Append(Refused(), Refusal::kNoContestMode);
  EXPECT_EQ("folder", dir.KindOf("QQ1ABC-ubn.txt"));
  EXPECT_EQ(std::vector<std::string>{"QQ1ABC-ubn.txt"}, dir.List());
}

}  // namespace
}  // namespace stats

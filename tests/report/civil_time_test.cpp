// The reports' times against the module's calendar: the same day count
// shows the same date in a page as in the module's own files, on both
// sides of 1899-12-30.
#include "report/civil_time.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace report {
namespace {

TEST(CivilTimeTest, DayCountsShowAsTheModuleShowsThem) {
  struct Case {
    const char* name;
    double days;
    int64_t seconds;
    const char* minute;
  };
  const Case cases[] = {
      {"the epoch", 0.0, 0, "1899-12-30 00:00"},
      {"a contest morning", 46362.0 + (9 * 60 + 5) / 1440.0,
       46362LL * 86400 + 9 * 3600 + 5 * 60, "2026-12-06 09:05"},
      // Before the epoch the day counts backwards, the time forwards.
      {"a day and a half before", -1.5, -43200, "1899-12-29 12:00"},
      {"a time alone before the epoch", -0.25, 21600, "1899-12-30 06:00"},
      {"two days and three quarters before", -2.75, -2 * 86400 + 18 * 3600,
       "1899-12-28 18:00"},
      // Rounded to the nearest second, as the module rounds.
      {"a part of a second", 46362.0 + 59.6 / 86400, 46362LL * 86400 + 60,
       "2026-12-06 00:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.seconds, SecondsOfOleDays(c.days));
    EXPECT_EQ(c.minute, FormatMinute(SecondsOfOleDays(c.days)));
  }
}

TEST(CivilTimeTest, HoursNameTheirDayAfterTheFirst) {
  const int64_t first = SecondsOfOleDays(-2.75);  // 1899-12-28 18:00
  EXPECT_EQ("18", FormatHour(first, first));
  EXPECT_EQ("29/12", FormatHour(SecondsOfOleDays(-1.5), first));
  EXPECT_EQ("30/00", FormatHour(0, first));
}

TEST(CivilTimeTest, MomentsOutsideTheCalendarShowEmpty) {
  EXPECT_EQ("", FormatMinute(SecondsOfOleDays(3000000.0)));
  EXPECT_EQ("", FormatHour(SecondsOfOleDays(-700000.0), 0));
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

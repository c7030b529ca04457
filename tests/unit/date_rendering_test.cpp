// The native rendering of the contest date rounds as the check report and
// the Cabrillo log do: once, to the nearest second, and tells a date and a
// time apart after the rounding.
#include <gtest/gtest.h>

#include <string>

#include "platform/locale_date_posix.h"

namespace stats {
namespace {

TEST(DateRenderingTest, RoundsOnceAndFollowsTheRoundedDay) {
  struct Case {
    const char* name;
    double days;
    const char* expected;
  };
  const double kDay = 46362.0;  // 2026-12-06
  const Case cases[] = {
      {"date and time", kDay + (9 * 3600 + 5 * 60) / 86400.0,
       "06.12.2026 09:05:00"},
      {"date alone at midnight", kDay, "06.12.2026"},
      {"23:59:59.4996 keeps its date", kDay + 86399.4996 / 86400.0,
       "06.12.2026 23:59:59"},
      {"rounds to the next midnight: the date alone", kDay + 86399.6 / 86400.0,
       "07.12.2026"},
      {"time alone on day 0", 0.5, "12:00:00"},
      {"day 0 rounding into day 1 shows the date", 86399.7 / 86400.0,
       "31.12.1899"},
      {"noon on the first day of year 100", -657434.5, "01.01.0100 12:00:00"},
      {"outside the years 100 to 9999", 2958466.0, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    OleDateTime value;
    value.days = row.days;
    value.status = kDateValid;
    EXPECT_EQ(row.expected, RenderInLocaleNamed(value, "ru_RU.UTF-8"));
  }
}

}  // namespace
}  // namespace stats

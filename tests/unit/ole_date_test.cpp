/*
 * Tests the conversions between OLE date values and calendar time. FormatContactStamp turns a day
 * count from 1899-12-30, with the fraction as the time of day, into "YYYY-MM-DD HHMM". ToCivilTime
 * splits a value into calendar fields, and OleDaysFromCivil builds a day count from those fields.
 * The table cases pin down several rules: one rounding to the whole second, negative day counts
 * keeping a positive time of day, and the year range 100 to 9999 judged after rounding. They also
 * check that any status other than valid, or a NaN or infinite count, gives empty text. The last
 * test checks that the two directions agree on the same values.
 */
#include "common/ole_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stats {
namespace {

// One stamp case: a name for the trace, the raw day count and status, and the expected text, where
// "" means no stamp at all.
struct StampCase {
  const char* name;
  double days;
  int32_t status;
  const char* expected;
};

// 46362 is 2026-12-06 in OLE days (46357 + 5 from 2026-12-01);
// -657434 is 0100-01-01 and 2958465 is 9999-12-31.
const double kDay = 46362.0;
const double kFirst = -657434.0;
const double kLast = 2958465.0;
// Turns seconds into a fraction of a day; 09:05 is 32700 s, or about 0.378472 of a day.
double Seconds(double s) { return s / 86400.0; }

const StampCase kStampCases[] = {
    {"epoch", 0.0, kDateValid, "1899-12-30 0000"},
    {"nine oh five", kDay + Seconds(9 * 3600 + 5 * 60), kDateValid,
     "2026-12-06 0905"},
    {"midnight", kDay, kDateValid, "2026-12-06 0000"},
    // One rounding, to the second: 59.4996 s is not first made 59.500.
    {"59.4 seconds stays", kDay + Seconds(59.4), kDateValid, "2026-12-06 0000"},
    {"59.4996 seconds stays", kDay + Seconds(59.4996), kDateValid,
     "2026-12-06 0000"},
    {"59.5 seconds rounds up", kDay + Seconds(59.5), kDateValid,
     "2026-12-06 0001"},
    {"23:59:59.4996 keeps its date", kDay + Seconds(86399.4996), kDateValid,
     "2026-12-06 2359"},
    {"rounds over midnight", kDay + Seconds(86399.6), kDateValid,
     "2026-12-07 0000"},
    {"negative keeps time positive", -1.25, kDateValid, "1899-12-29 0600"},
    {"negative rounds over midnight", -1.0 - Seconds(86399.6), kDateValid,
     "1899-12-30 0000"},
    {"leap day", 45351.5, kDateValid, "2024-02-29 1200"},
    // The year is tested after rounding, not on the raw day count.
    {"first day of year 100", kFirst, kDateValid, "0100-01-01 0000"},
    {"noon on the first day of year 100", kFirst - 0.5, kDateValid,
     "0100-01-01 1200"},
    {"last second of year 99 rounds into 100", kFirst - 1.0 - Seconds(86399.6),
     kDateValid, "0100-01-01 0000"},
    {"last day of 9999", kLast, kDateValid, "9999-12-31 0000"},
    {"23:59 on the last day of 9999", kLast + Seconds(23 * 3600 + 59 * 60),
     kDateValid, "9999-12-31 2359"},
    {"last second of 9999", kLast + Seconds(86399.4), kDateValid,
     "9999-12-31 2359"},
    {"rounds past 9999", kLast + Seconds(86399.6), kDateValid, ""},
    {"before year 100", kFirst - 1.0, kDateValid, ""},
    {"after 9999", kLast + 1.0, kDateValid, ""},
    {"far out", 1e300, kDateValid, ""},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), kDateValid, ""},
    {"infinity", std::numeric_limits<double>::infinity(), kDateValid, ""},
    {"minus infinity", -std::numeric_limits<double>::infinity(), kDateValid,
     ""},
    {"invalid status", kDay, kDateInvalid, ""},
    {"null status", kDay, kDateNull, ""},
    {"unknown status", kDay, 7, ""},
};

// Days and status are set apart, so the invalid, null and unknown (7) statuses are tried on a day
// count that would otherwise format.
TEST(OleDateTest, ContactStamp) {
  for (const StampCase& c : kStampCases) {
    SCOPED_TRACE(c.name);
    OleDateTime value;
    value.days = c.days;
    value.status = c.status;
    EXPECT_EQ(c.expected, FormatContactStamp(value));
  }
}

// 3723.5 s is 1 h 2 min 3.5 s, and the half second rounds up to second 4. 0.75 is 18:00 on
// 1899-12-30, so it is on day 0, while 86399.9 s rounds into 1899-12-31.
TEST(OleDateTest, SecondsAndDayZero) {
  CivilTime t;
  ASSERT_TRUE(ToCivilTime(OleDateTime{kDay + Seconds(3723.5), kDateValid}, &t));
  EXPECT_EQ(1, t.hour);
  EXPECT_EQ(2, t.minute);
  EXPECT_EQ(4, t.second);
  EXPECT_FALSE(IsOnDayZero(t));
  ASSERT_TRUE(ToCivilTime(OleDateTime{0.75, kDateValid}, &t));
  EXPECT_TRUE(IsOnDayZero(t));
  // A time that rounds into the next day is no longer on day 0.
  ASSERT_TRUE(ToCivilTime(OleDateTime{Seconds(86399.9), kDateValid}, &t));
  EXPECT_FALSE(IsOnDayZero(t));
}

struct CivilCase {
  const char* name;
  // `seconds` is the time of day in seconds since midnight.
  int year, month, day, seconds;
  double days;
};

const CivilCase kCivilCases[] = {
    {"epoch", 1899, 12, 30, 0, 0.0},
    {"day one", 1899, 12, 31, 0, 1.0},
    {"contest day, 09:05", 2026, 12, 6, 9 * 3600 + 5 * 60,
     kDay + Seconds(9 * 3600 + 5 * 60)},
    {"before the epoch keeps a positive time", 1899, 12, 29, 6 * 3600, -1.25},
    {"first day of year 100, noon", 100, 1, 1, 12 * 3600, kFirst - 0.5},
    {"last day of 9999", 9999, 12, 31, 0, kLast},
};

// Day counts from calendar fields, and back to the same fields.
TEST(OleDateTest, DaysFromCivilAndBack) {
  for (const CivilCase& c : kCivilCases) {
    SCOPED_TRACE(c.name);
    const double days = OleDaysFromCivil(c.year, c.month, c.day, c.seconds);
    // Compared within a few units in the last place, since the fraction comes from a division and
    // need not be exact.
    EXPECT_DOUBLE_EQ(c.days, days);
    CivilTime t;
    ASSERT_TRUE(ToCivilTime(OleDateTime{days, kDateValid}, &t));
    EXPECT_EQ(c.year, t.year);
    EXPECT_EQ(c.month, t.month);
    EXPECT_EQ(c.day, t.day);
    // Compared as a total of seconds, so a wrong split between hour, minute and second fails as
    // well.
    EXPECT_EQ(c.seconds, t.hour * 3600 + t.minute * 60 + t.second);
  }
}

}  // namespace
}  // namespace stats

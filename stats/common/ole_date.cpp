#include "common/ole_date.h"

#include <cmath>
#include <cstdio>

namespace stats {
namespace {

// The OLE date range: 1 January 100 to 31 December 9999, end of day.
constexpr double kMinDays = -657434.0;
constexpr double kMaxDays = 2958465.99999;

// Days from 1 March of year 0 (proleptic Gregorian) to the civil date.
void CivilFromDayNumber(int64_t z, int* y, int* m, int* d) {
  z += 719468;  // 1970-01-01 as days since 0000-03-01
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2 ? 1 : 0));
}

}  // namespace

bool ToCivilTime(const OleDateTime& value, CivilTime* out) {
  if (value.status != kDateValid) return false;
  const double days = value.days;
  if (!(days >= kMinDays && days <= kMaxDays)) return false;

  // An OLE date before 1899-12-30 counts whole days backwards but keeps the
  // time of day as a positive fraction: -1.25 is 29 December 1899, 06:00.
  double whole = std::trunc(days);
  double fraction = std::fabs(days - whole);
  // To the millisecond first, which absorbs the rounding noise of a day
  // count near 50000, then half up to the second: 59.5 s becomes 1 minute.
  const int64_t millis = std::llround(fraction * 86400000.0);
  int64_t seconds = (millis + 500) / 1000;
  int64_t dayNumber = static_cast<int64_t>(whole);
  // Rounding up to midnight moves on to the next calendar day, in either
  // half of the range.
  if (seconds >= 86400) {
    seconds -= 86400;
    dayNumber += 1;
  }
  // Day number 0 is 1899-12-30, which is day -25569 counted from 1970.
  int y, m, d;
  CivilFromDayNumber(dayNumber - 25569, &y, &m, &d);
  if (y < 100 || y > 9999) return false;
  out->year = y;
  out->month = m;
  out->day = d;
  out->hour = static_cast<int>(seconds / 3600);
  out->minute = static_cast<int>(seconds / 60 % 60);
  out->second = static_cast<int>(seconds % 60);
  return true;
}

std::string FormatContactStamp(const OleDateTime& value) {
  CivilTime t;
  if (!ToCivilTime(value, &t)) return std::string();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d%02d", t.year,
                t.month, t.day, t.hour, t.minute);
  return buffer;
}

}  // namespace stats

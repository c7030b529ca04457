#include "common/ole_date.h"

#include <cmath>
#include <cstdio>

namespace stats {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Day number 0 of an OLE date, 1899-12-30, counted from 1970-01-01.
constexpr int64_t kOleEpoch = -25569;

// Far beyond the years 100 to 9999 (about -657435 to 2958466 days): values
// outside never reach the integer arithmetic below.
constexpr double kFarOutside = 1.0e7;

// Howard Hinnant's civil_from_days: days since 1970-01-01 to a proleptic
// Gregorian date.
void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2 ? 1 : 0));
}

// And its inverse, days_from_civil.
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The time of day to the nearest second, a half second up. A day count
// cannot hold a time closer than one step of its last bit (about a
// microsecond today, 40 us in 9999), so a remainder within that step of a
// half counts as the half: 59.5 s entered as a day count rounds up even
// when the stored value falls a hair below it.
int64_t RoundedSecondOfDay(double days, double fraction) {
  const double seconds = fraction * static_cast<double>(kSecondsPerDay);
  const double whole = std::floor(seconds);
  const double magnitude = std::fabs(days);
  const double step =
      (std::nextafter(magnitude, 2 * kFarOutside) - magnitude) * kSecondsPerDay;
  const int64_t rounded = static_cast<int64_t>(whole);
  return seconds - whole + step >= 0.5 ? rounded + 1 : rounded;
}

}  // namespace

bool ToCivilTime(const OleDateTime& value, CivilTime* out) {
  if (value.status != kDateValid) return false;
  const double days = value.days;
  if (!(std::fabs(days) < kFarOutside)) return false;

  // An OLE date before 1899-12-30 counts whole days backwards but keeps the
  // time of day as a positive fraction: -1.25 is 29 December 1899, 06:00.
  const double whole = std::trunc(days);
  const double fraction = std::fabs(days - whole);
  int64_t seconds = RoundedSecondOfDay(days, fraction);
  int64_t dayNumber = static_cast<int64_t>(whole);
  // Rounding up to midnight moves on to the next calendar day, in either
  // half of the range.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    dayNumber += 1;
  }
  int y, m, d;
  CivilFromDays(dayNumber + kOleEpoch, &y, &m, &d);
  if (y < 100 || y > 9999) return false;
  out->year = y;
  out->month = m;
  out->day = d;
  out->hour = static_cast<int>(seconds / 3600);
  out->minute = static_cast<int>(seconds / 60 % 60);
  out->second = static_cast<int>(seconds % 60);
  return true;
}

bool IsOnDayZero(const CivilTime& t) {
  return t.year == 1899 && t.month == 12 && t.day == 30;
}

double OleDaysFromCivil(int year, int month, int day, int secondsOfDay) {
  const int64_t dayNumber = DaysFromCivil(year, month, day) - kOleEpoch;
  const double time =
      static_cast<double>(secondsOfDay) / static_cast<double>(kSecondsPerDay);
  const double whole = static_cast<double>(dayNumber);
  return dayNumber >= 0 ? whole + time : whole - time;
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

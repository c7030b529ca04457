#include "report/civil_time.h"

#include <cmath>
#include <cstdio>

#include "common/ole_date.h"

namespace zmtcup {
namespace report {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The module's date value of a moment: before 1899-12-30 the day counts
// backwards while the time of day still counts forwards (-1.5 is
// 1899-12-29 12:00), so the seconds are not simply days times 86400.
stats::OleDateTime OleValueOf(int64_t seconds) {
  const int64_t days = FloorDiv(seconds, 86400);
  const double fraction = static_cast<double>(seconds - days * 86400) / 86400;
  stats::OleDateTime value;
  value.status = stats::kDateValid;
  value.days = static_cast<double>(days) + (days < 0 ? -fraction : fraction);
  return value;
}

}  // namespace

// Rounded as the module rounds a contact's time, to the second.
int64_t SecondsOfOleDays(double days) {
  stats::OleDateTime value;
  value.status = stats::kDateValid;
  value.days = days;
  stats::CivilTime t;
  // Outside the years 100 to 9999 no calendar applies: kept as a count.
  if (!stats::ToCivilTime(value, &t)) {
    return static_cast<int64_t>(std::llround(days * 86400.0));
  }
  const double day = stats::OleDaysFromCivil(t.year, t.month, t.day, 0);
  return static_cast<int64_t>(std::llround(day)) * 86400 + t.hour * 3600 +
         t.minute * 60 + t.second;
}

std::string FormatMinute(int64_t seconds) {
  stats::CivilTime c;
  if (!stats::ToCivilTime(OleValueOf(seconds), &c)) return std::string();
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year,
                c.month, c.day, c.hour, c.minute);
  return text;
}

std::string FormatHour(int64_t hourStartSeconds, int64_t firstHourSeconds) {
  stats::CivilTime c, first;
  if (!stats::ToCivilTime(OleValueOf(hourStartSeconds), &c) ||
      !stats::ToCivilTime(OleValueOf(firstHourSeconds), &first)) {
    return std::string();
  }
  char text[48];
  if (c.year == first.year && c.month == first.month && c.day == first.day) {
    std::snprintf(text, sizeof text, "%02d", c.hour);
  } else {
    std::snprintf(text, sizeof text, "%02d/%02d", c.day, c.hour);
  }
  return text;
}

}  // namespace report
}  // namespace zmtcup

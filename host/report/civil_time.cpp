#include "report/civil_time.h"

#include <cmath>
#include <cstdio>

namespace zmtcup {
namespace report {
namespace {

struct Civil {
  int64_t year;
  int month, day, hour, minute;
};

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Howard Hinnant's civil_from_days, on days since 1970-01-01.
Civil CivilOf(int64_t seconds) {
  constexpr int64_t kOleEpochFromUnix = -25569;  // 1899-12-30
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t inDay = seconds - days * 86400;
  const int64_t z = days + kOleEpochFromUnix + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  Civil c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = yoe + era * 400 + (c.month <= 2 ? 1 : 0);
  c.hour = static_cast<int>(inDay / 3600);
  c.minute = static_cast<int>(inDay % 3600 / 60);
  return c;
}

}  // namespace

int64_t SecondsOfOleDays(double days) {
  return static_cast<int64_t>(std::llround(days * 86400.0));
}

std::string FormatMinute(int64_t seconds) {
  const Civil c = CivilOf(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d",
                static_cast<long long>(c.year), c.month, c.day, c.hour,
                c.minute);
  return text;
}

std::string FormatHour(int64_t hourStartSeconds, int64_t firstHourSeconds) {
  const Civil c = CivilOf(hourStartSeconds);
  const Civil first = CivilOf(firstHourSeconds);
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

#ifndef HOST_REPORT_CIVIL_TIME_H_
#define HOST_REPORT_CIVIL_TIME_H_

#include <cstdint>
#include <string>

namespace zmtcup {
namespace report {

// Times in the reports are whole seconds since 1899-12-30 00:00 UTC, the
// epoch of the logger's date-time value, counted forwards on both sides of
// it; the calendar is the module's own (stats/common/ole_date.h).
int64_t SecondsOfOleDays(double days);

// "2026-12-06 09:05" (UTC), the form the pages and JSON show; empty outside
// the years 100 to 9999.
std::string FormatMinute(int64_t seconds);

// The hour an axis shows: "09" on the day of `firstHourSeconds`, "07/01"
// (day of the month, hour) on a later day.
std::string FormatHour(int64_t hourStartSeconds, int64_t firstHourSeconds);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_CIVIL_TIME_H_

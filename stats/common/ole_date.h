#ifndef STATS_COMMON_OLE_DATE_H_
#define STATS_COMMON_OLE_DATE_H_

#include <cstdint>
#include <string>

namespace stats {

// The host's date-time value as the module keeps it: an OLE Automation day
// count and its status (0 valid, 1 invalid, 2 null).
struct OleDateTime {
  double days = 0.0;
  int32_t status = 2;
};

enum : int32_t { kDateValid = 0, kDateInvalid = 1, kDateNull = 2 };

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// Splits a valid value into calendar fields. The time is rounded once, to
// the nearest second (a half second up), and the calendar day follows the
// rounding; then the year is tested. Returns false for a null or invalid
// status and for a moment outside the years 100 to 9999, the range an OLE
// date can hold (NaN and the infinities included).
bool ToCivilTime(const OleDateTime& value, CivilTime* out);

// True when the value, rounded as ToCivilTime rounds it, lies on
// 1899-12-30, the day an OLE date counts from (day 0: a time alone).
bool IsOnDayZero(const CivilTime& t);

// The OLE day count of a calendar date (proleptic Gregorian) and a time of
// day in seconds, the inverse of ToCivilTime: a date before 1899-12-30
// counts whole days backwards and keeps the time as a positive fraction.
// The fields are not checked.
double OleDaysFromCivil(int year, int month, int day, int secondsOfDay);

// "YYYY-MM-DD HHMM", as the Cabrillo log and the check report write a
// contact's time; the empty text when ToCivilTime fails.
std::string FormatContactStamp(const OleDateTime& value);

}  // namespace stats

#endif  // STATS_COMMON_OLE_DATE_H_

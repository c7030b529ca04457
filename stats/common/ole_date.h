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

// Splits a valid value into calendar fields, rounded to the nearest second.
// Returns false for a null or invalid status and for dates outside the years
// 100 to 9999, the range an OLE date can hold.
bool ToCivilTime(const OleDateTime& value, CivilTime* out);

// "YYYY-MM-DD HHMM", as the Cabrillo log and the check report write a
// contact's time; the empty text when ToCivilTime fails.
std::string FormatContactStamp(const OleDateTime& value);

}  // namespace stats

#endif  // STATS_COMMON_OLE_DATE_H_

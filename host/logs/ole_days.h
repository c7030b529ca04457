#ifndef HOST_LOGS_OLE_DAYS_H_
#define HOST_LOGS_OLE_DAYS_H_

#include <string>
#include <string_view>

namespace zmtcup {

// The logger's date-time value: an OLE Automation date, days since
// 30 December 1899 with the time of day as the fraction.
//
// From an ADIF date (YYYYMMDD) and time (HHMM or HHMMSS; empty means
// midnight). Returns false when either is not such a value or names no real
// date or time of day.
bool OleDaysFromAdif(std::string_view date, std::string_view time,
                     double* days);

// From a date given on the command line as YYYY-MM-DD or YYYYMMDD.
bool OleDaysFromDateOption(const std::string& text, double* days);

}  // namespace zmtcup

#endif  // HOST_LOGS_OLE_DAYS_H_

#ifndef STATS_REPORTS_CABRILLO_TEXT_H_
#define STATS_REPORTS_CABRILLO_TEXT_H_

#include <string>

namespace stats {

// A value for a place in the Cabrillo log that is one line: a QSO line's
// field or a single-line header value. Every control character (0x00 to
// 0x1F and 0x7F) becomes a blank, so no value can end its line and start
// a forged one ("\r\nCLAIMED-SCORE: 999999"); every other byte stays.
std::string CabrilloOneLine(const std::string& value);

}  // namespace stats

#endif  // STATS_REPORTS_CABRILLO_TEXT_H_

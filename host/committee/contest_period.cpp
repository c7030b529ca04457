/*
 * Parses the committee's --period bounds by rearranging each one into ADIF date and time digits
 * and passing them to the ADIF conversion. Period bounds and logged contact times therefore end up
 * on the same scale of seconds.
 */
#include "committee/contest_period.h"

#include "logs/ole_days.h"
#include "report/civil_time.h"

namespace zmtcup {
namespace report {

bool ParsePeriodTime(const std::string& text, int64_t* seconds) {
  std::string t = text;
  // Only one trailing Z is dropped.
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.pop_back();
  // YYYY-MM-DD, then T or a blank, then HH:MM or HH:MM:SS.
  if (t.size() != 16 && t.size() != 19) return false;
  // In "2026-12-05T12:00" the dashes sit at 4 and 7, the T at 10 and the colon at 13.
  if (t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') ||
      t[13] != ':' || (t.size() == 19 && t[16] != ':'))
    return false;
  // "2026-12-05T12:00:30" gives the date "20261205" and the time "120030".
  const std::string date = t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2);
  std::string time = t.substr(11, 2) + t.substr(14, 2);
  if (t.size() == 19) time += t.substr(17, 2);
  // The separators were checked only at their places, so every other character must be a digit.
  for (char c : date + time)
    if (c < '0' || c > '9') return false;
  double days = 0;
  if (!OleDaysFromAdif(date, time, &days)) return false;
  *seconds = SecondsOfOleDays(days);
  return true;
}

bool ParsePeriod(const std::string& start, const std::string& end,
                 int64_t* startSeconds, int64_t* endSeconds,
                 std::string* error) {
  for (const std::string* text : {&start, &end}) {
    int64_t seconds = 0;
    if (!ParsePeriodTime(*text, &seconds)) {
      *error = "--period: '" + *text +
               "' is not a UTC time YYYY-MM-DDTHH:MM[:SS]";
      return false;
    }
    *(text == &start ? startSeconds : endSeconds) = seconds;
  }
  // Equal ends are refused. The cross-check keeps a time t only when start <= t < end, so equal
  // ends would leave out every contact.
  if (*endSeconds <= *startSeconds) {
    *error = "--period: the end " + end + " is not after the start " + start;
    return false;
  }
  return true;
}

}  // namespace report
}  // namespace zmtcup

#include "logs/ole_days.h"

#include <cstdint>

#include "common/ole_date.h"

namespace zmtcup {
namespace {

bool Digits(std::string_view text, std::size_t from, std::size_t count,
            int* value) {
  if (from + count > text.size()) return false;
  int result = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
  }
  *value = result;
  return true;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The years an OLE date can hold.
bool ValidDate(int y, int m, int d) {
  return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 &&
         d <= DaysInMonth(y, m);
}

}  // namespace

bool OleDaysFromAdif(std::string_view date, std::string_view time,
                     double* days) {
  int y, m, d;
  if (date.size() != 8 || !Digits(date, 0, 4, &y) || !Digits(date, 4, 2, &m) ||
      !Digits(date, 6, 2, &d) || !ValidDate(y, m, d)) {
    return false;
  }
  int hour = 0, minute = 0, second = 0;
  if (!time.empty()) {
    if ((time.size() != 4 && time.size() != 6) || !Digits(time, 0, 2, &hour) ||
        !Digits(time, 2, 2, &minute) ||
        (time.size() == 6 && !Digits(time, 4, 2, &second))) {
      return false;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
  }
  *days = stats::OleDaysFromCivil(y, m, d, hour * 3600 + minute * 60 + second);
  return true;
}

bool OleDaysFromDateOption(const std::string& text, double* days) {
  std::string compact = text;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    compact = text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
  }
  return OleDaysFromAdif(compact, "", days);
}

}  // namespace zmtcup

// The native rendering of the contest date, which rounds as the check
// report and the Cabrillo log do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace stats {
namespace {

// The C locale for the test's duration: "%x %X" is "12/06/26 09:05:00".
class CLocale {
 public:
  CLocale() {
    const char* old = std::getenv("LC_ALL");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("LC_ALL", "C", 1);
  }
  ~CLocale() {
    if (hadOld_) {
      setenv("LC_ALL", old_.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

TEST(DateRenderingTest, RoundsOnceAndFollowsTheRoundedDay) {
  struct Case {
    const char* name;
    double days;
    const char* expected;
  };
  const double kDay = 46362.0;  // 2026-12-06
  const Case cases[] = {
      {"date and time", kDay + (9 * 3600 + 5 * 60) / 86400.0,
       "12/06/26 09:05:00"},
      {"date alone at midnight", kDay, "12/06/26"},
      {"23:59:59.4996 keeps its date", kDay + 86399.4996 / 86400.0,
       "12/06/26 23:59:59"},
      {"rounds to the next midnight: the date alone",
       kDay + 86399.6 / 86400.0, "12/07/26"},
      {"time alone on day 0", 0.5, "12:00:00"},
      {"day 0 rounding into day 1 shows the date", 86399.7 / 86400.0,
       "12/31/99"},
      {"outside the years 100 to 9999", 2958466.0, ""},
  };
  CLocale c;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected,
              CurrentSystem().FormatDateTime(OleDateTime{row.days, kDateValid}));
  }
}

}  // namespace
}  // namespace stats

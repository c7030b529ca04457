#include "platform/locale_date_posix.h"

#include <gtest/gtest.h>

namespace stats {
namespace {

// 2026-12-06 is OLE day 46362; 2026-01-05 is day 46027.
OleDateTime At(double days, int hour, int minute) {
  OleDateTime value;
  value.status = kDateValid;
  value.days = days + (hour * 3600 + minute * 60) / 86400.0;
  return value;
}

// What Stats.dll renders under Wine for the same locale; the plug-in keeps
// the first ten characters as the heading's date.
TEST(LocaleDateTest, RendersAsWindowsDoesForTheLocale) {
  const struct {
    const char* locale;
    OleDateTime value;
    const char* text;
  } kCases[] = {
      {"C", At(46362, 9, 5), "12/6/2026 9:05:00 AM"},
      {"C.UTF-8", At(46027, 21, 1), "1/5/2026 9:01:00 PM"},
      {"POSIX", At(46362, 0, 0), "12/6/2026"},
      {"en_US.UTF-8", At(46027, 9, 1), "1/5/2026 9:01:00 AM"},
      {"en_GB.UTF-8", At(46027, 9, 1), "05/01/2026 09:01:00"},
      {"de_DE.UTF-8", At(46027, 9, 1), "5.1.2026 09:01:00"},
      {"pl_PL.UTF-8", At(46027, 9, 1), "5.01.2026 09:01:00"},
      {"ru_RU.UTF-8", At(46362, 9, 5), "06.12.2026 09:05:00"},
      {"ru_RU.UTF-8", At(46362, 0, 0), "06.12.2026"},
      {"C", At(0, 13, 30), "1:30:00 PM"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(c.text, RenderInLocaleNamed(c.value, c.locale));
  }
}

TEST(LocaleDateTest, NoTextForAValueThatIsNoDate) {
  OleDateTime null;
  null.status = kDateNull;
  EXPECT_EQ("", RenderInLocaleNamed(null, "C"));
}

}  // namespace
}  // namespace stats

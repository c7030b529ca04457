#include "common/ole_date.h"

#include <gtest/gtest.h>

namespace stats {
namespace {

struct StampCase {
  const char* name;
  double days;
  int32_t status;
  const char* expected;
};

// 46362 is 2026-12-06 in OLE days (46357 + 5 from 2026-12-01).
const StampCase kStampCases[] = {
    {"epoch", 0.0, kDateValid, "1899-12-30 0000"},
    {"nine oh five", 46362.0 + (9 * 60 + 5) / 1440.0, kDateValid,
     "2026-12-06 0905"},
    {"midnight", 46362.0, kDateValid, "2026-12-06 0000"},
    {"59.4 seconds stays", 46362.0 + 59.4 / 86400.0, kDateValid,
     "2026-12-06 0000"},
    {"59.5 seconds rounds up", 46362.0 + 59.5 / 86400.0, kDateValid,
     "2026-12-06 0001"},
    {"rounds over midnight", 46362.0 + 86399.6 / 86400.0, kDateValid,
     "2026-12-07 0000"},
    {"negative keeps time positive", -1.25, kDateValid, "1899-12-29 0600"},
    {"leap day", 45351.5, kDateValid, "2024-02-29 1200"},
    {"first day of year 100", -657434.0, kDateValid, "0100-01-01 0000"},
    {"last day of 9999", 2958465.0, kDateValid, "9999-12-31 0000"},
    {"before year 100", -657435.0, kDateValid, ""},
    {"after 9999", 2958466.0, kDateValid, ""},
    {"invalid status", 46362.0, kDateInvalid, ""},
    {"null status", 46362.0, kDateNull, ""},
};

TEST(OleDateTest, ContactStamp) {
  for (const StampCase& c : kStampCases) {
    SCOPED_TRACE(c.name);
    OleDateTime value;
    value.days = c.days;
    value.status = c.status;
    EXPECT_EQ(c.expected, FormatContactStamp(value));
  }
}

}  // namespace
}  // namespace stats

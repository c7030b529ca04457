/*
 * Checks WarningKind, which reduces a warning to its field and complaint by dropping the log name,
 * the record or header place and any part after ';'. In the cases shown, numbers after the place
 * become '#' and quoted values are emptied, while a warning with no place stays whole. Also checks
 * GroupWarnings and GroupLine, which gather warnings by that kind. Groups appear in the order
 * their kind first occurs, each keeping its first warning whole and a count. GroupLine adds "(and
 * N more like it)" only when the count is above one.
 */
#include "logs/warning_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zmtcup {
namespace {

// The "a log named like a place" case has a log name that itself looks like "record N (...)", so
// the kind must start after the real place, not after the first match.
TEST(WarningGroupsTest, KindIsTheFieldAndTheComplaintWithoutPlaceOrValues) {
  const struct {
    const char* name;
    const char* warning;
    const char* kind;
  } kCases[] = {
      {"a record's field",
       "a.adi: record 3 (line 17), field FREQ: missing; the lower edge of the "
       "band 20m, 14000000 Hz, is handed over",
       "field FREQ: missing"},
      {"numbers inside the complaint",
       "a.adi: record 1 (line 3), field COMMENT: the field appears again "
       "(first on line 3); the last value is used",
       "field COMMENT: the field appears again (first on line #)"},
      {"quoted values",
       "a.adi: record 2 (line 9), field MODE: ends in a line break, which is "
       "dropped; the value handed over is 'CW'",
       "field MODE: ends in a line break, which is dropped"},
      {"a quoted value before the ';'",
       "b.adi: record 12 (line 40), field FREQ: '14.020' MHz lies in the 20 m "
       "band, not in BAND '40m'; the contact is scored on the BAND's band",
       "field FREQ: '' MHz lies in the # m band, not in BAND ''"},
      {"the header",
       "h.adi: header (line 2), field PROGRAMID: the field appears again",
       "field PROGRAMID: the field appears again"},
      {"a log named like a place",
       "record 7 (x): record 5 (line 6), field BAND: missing",
       "field BAND: missing"},
      {"no place at all", "2 contacts lie more than 48 hours away",
       "2 contacts lie more than 48 hours away"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.kind, WarningKind(c.warning));
  }
}

TEST(WarningGroupsTest, GroupsCountEachKindAndKeepItsFirstWarning) {
  const std::vector<std::string> all = {
      "a.adi: record 1 (line 2), field FREQ: missing; the lower edge of the "
      "band 20m, 14000000 Hz, is handed over",
      "a.adi: record 2 (line 3), field TIME_ON: missing; the contact is "
      "handed over at 00:00",
      "a.adi: record 3 (line 4), field FREQ: missing; the lower edge of the "
      "band 40m, 7000000 Hz, is handed over",
      "b.adi: record 1 (line 2), field FREQ: missing; the lower edge of the "
      "band 80m, 3500000 Hz, is handed over",
  };
  // The three FREQ warnings differ in log, record and band yet share one kind, so they fold into
  // one group counted 3. It comes first because the first warning is of that kind; TIME_ON stays a
  // separate group of 1.
  const std::vector<WarningGroup> groups = GroupWarnings(all);
  ASSERT_EQ(2u, groups.size());
  EXPECT_EQ("field FREQ: missing", groups[0].kind);
  EXPECT_EQ(all[0], groups[0].first);
  EXPECT_EQ(3u, groups[0].count);
  EXPECT_EQ("field TIME_ON: missing", groups[1].kind);
  EXPECT_EQ(all[1], groups[1].first);
  EXPECT_EQ(1u, groups[1].count);
  EXPECT_EQ(all[0] + " (and 2 more like it)", GroupLine(groups[0]));
  EXPECT_EQ(all[1], GroupLine(groups[1]));
  EXPECT_TRUE(GroupWarnings({}).empty());
}

}  // namespace
}  // namespace zmtcup

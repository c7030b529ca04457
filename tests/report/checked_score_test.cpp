// The checked score through the real plug-in: a small log of known points
// scored again with chosen verdicts.
#include "committee/checked_score.h"

#include <gtest/gtest.h>

#include "logs/ole_days.h"
#include "plugin_folder.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::PluginFolder;

// Builds a 20 m CW contact at 10:minute on day 46361 whose received exchange is the worked zone,
// so the zone and the exchange always agree.
Contact Worked(const char* call, int32_t zone, const char* region,
               int minute) {
  Contact c;
  c.call = call;
  c.hasTime = true;
  c.days = 46361.0 + (10 * 60 + minute) / 1440.0;  // 2026-12-05 10:mm
  c.frequencyHz = 14025000;
  c.band = "20";
  c.mode = "CW";
  c.rstSent = c.rstReceived = "599";
  c.exchSent = "29";
  c.exchReceived = std::to_string(zone);
  c.ituZone = zone;
  c.region = region;
  return c;
}

// QQ1AAA in zone 29, region MO; no club members. QQ2AA (zone 30, KV) and
// QQ3BB (zone 31, KV) bring 5 points each, QQ4CC (zone 30, MO) 3: claimed
// 13 points x 2 ITU multipliers = 26.
ReportLog SmallLog() {
  ReportLog log;
  log.path = "small.adi";
  log.stationCall = "QQ1AAA";
  log.ownZone = "29";
  log.ownRegion = "MO";
  log.hasRegion = true;
  log.contacts = {Worked("QQ2AA", 30, "KV", 0), Worked("QQ3BB", 31, "KV", 5),
                  Worked("QQ4CC", 30, "MO", 10)};
  return log;
}

ContactVerdict Judged(Verdict verdict,
                      Miscopied miscopied = Miscopied::kNone) {
  ContactVerdict v;
  v.verdict = verdict;
  v.miscopied = miscopied;
  v.partnerLog = 1;
  return v;
}

// ScoreChecked drops the removed contacts, lets the plug-in score the rest, then takes the penalty
// off the module's score.
TEST(CheckedScoreTest, RemovedContactsLeaveTheModulesScoreAndPenaltyFollows) {
  PluginFolder folder("checked-score", "");
  ASSERT_TRUE(folder.ok()) << folder.error();
  const ContactVerdict ok = Judged(Verdict::kConfirmed);
  const ContactVerdict nil = Judged(Verdict::kNotInLog);
  const ContactVerdict bust =
      Judged(Verdict::kBustedCall, Miscopied::kByThisLog);
  const ContactVerdict theirBust =
      Judged(Verdict::kBustedCall, Miscopied::kByOtherLog);
  const ContactVerdict unique = Judged(Verdict::kUnique);
  struct Case {
    const char* name;
    std::vector<ContactVerdict> verdicts;
    bool removeUnique;
    int32_t penaltyContacts;
    int32_t points, ituMults, moduleScore;
    int32_t removed, penalized, worth;
    int64_t penalty, score;
  };
  // Removing QQ2AA (5 points) leaves 8 points in zones 30 and 31, giving 16. A contact is then
  // worth 8 / 2 = 4 x 2 = 8, so one penalty contact leaves 8, and three would take 24, clamped to
  // 0. Removing QQ3BB also loses zone 31: 8 points x 1 = 8, worth 4. Removing QQ4CC as unique
  // leaves 10 x 2 = 20 and a worth of 5 x 2 = 10, with no penalty.
  const Case cases[] = {
      // 13 / 3 points a contact rounds to 4, times 2 multipliers.
      {"all confirmed", {ok, ok, ok}, false, 2, 13, 2, 26, 0, 0, 8, 0, 26},
      {"not in log, no penalty", {nil, ok, ok}, false, 0, 8, 2, 16, 1, 1, 8, 0,
       16},
      {"not in log, a contact's worth", {nil, ok, ok}, false, 1, 8, 2, 16, 1,
       1, 8, 8, 8},
      {"a penalty beyond the score leaves 0", {nil, ok, ok}, false, 3, 8, 2,
       16, 1, 1, 8, 24, 0},
      // Zone 31 had no other contact: one multiplier less.
      {"bust loses its multiplier", {ok, bust, ok}, false, 1, 8, 1, 8, 1, 1, 4,
       4, 4},
      {"their bust costs nothing", {ok, theirBust, ok}, false, 1, 13, 2, 26, 0,
       0, 8, 0, 26},
      {"unique kept", {ok, ok, unique}, false, 1, 13, 2, 26, 0, 0, 8, 0, 26},
      {"unique removed, no penalty for it", {ok, ok, unique}, true, 1, 10, 2,
       20, 1, 0, 10, 0, 20},
      {"everything removed", {nil, nil, nil}, false, 1, 0, 0, 0, 3, 3, 0, 0,
       0},
  };
  const ReportLog log = SmallLog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoringPolicy policy;
    policy.removeUnique = c.removeUnique;
    policy.penaltyContacts = c.penaltyContacts;
    CheckedScore checked;
    // The module is the plug-in loaded from the test folder; its results count the remaining
    // contacts alone.
    ScoreChecked(log, c.verdicts, policy, &folder.module(), &checked);
    ASSERT_TRUE(checked.scored) << checked.notScored;
    EXPECT_EQ(c.points, checked.results.points);
    EXPECT_EQ(c.ituMults, checked.results.ituMults);
    // No club members were worked, so there are no ZMT multipliers.
    EXPECT_EQ(0, checked.results.zmtMults);
    EXPECT_EQ(c.moduleScore, checked.results.score);
    EXPECT_EQ(c.removed, checked.removed);
    EXPECT_EQ(c.penalized, checked.penalized);
    // contactWorth is reported even when the policy sets no penalty.
    EXPECT_EQ(c.worth, checked.contactWorth);
    EXPECT_EQ(c.penalty, checked.penalty);
    EXPECT_EQ(c.score, checked.score);
  }
}

TEST(CheckedScoreTest, ALogThatCannotBeScoredAgainSaysWhy) {
  PluginFolder folder("checked-unscored", "");
  ASSERT_TRUE(folder.ok()) << folder.error();
  ReportLog log = SmallLog();
  const std::vector<ContactVerdict> three(3, Judged(Verdict::kConfirmed));
  CheckedScore checked;
  // A single verdict for a three-contact log is refused as a changed log rather than scored.
  ScoreChecked(log, {Judged(Verdict::kConfirmed)}, {}, &folder.module(),
               &checked);
  EXPECT_FALSE(checked.scored);
  EXPECT_EQ("the log changed while it was checked", checked.notScored);
  // With the verdicts matching, the missing own zone is the reason given.
  log.ownZone.clear();
  ScoreChecked(log, three, {}, &folder.module(), &checked);
  EXPECT_FALSE(checked.scored);
  EXPECT_EQ("no own ITU zone (no MY_ITU_ZONE)", checked.notScored);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

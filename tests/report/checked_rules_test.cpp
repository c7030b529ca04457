// What the checked score removes and what it costs: the rules alone, and
// the places of a ranking.
#include <gtest/gtest.h>

#include "committee/checked_score.h"
#include "committee/committee_run.h"

namespace zmtcup {
namespace report {
namespace {

// Each case sets one verdict and the flags shown, and expects the removal RemovalOf picks and
// whether Penalized charges it. The rows fix the precedence: not in log beats the exchange flag,
// and the region is named over the zone when both mismatch. A bust miscopied by the other log
// costs nothing unless this log also has the exchange flag set, which makes it a wrong exchange.
TEST(CheckedScoreRulesTest, EachVerdictAndFlagRemovesOrKeeps) {
  struct Case {
    const char* name;
    Verdict verdict;
    Miscopied miscopied;
    bool exchange, region, zone, member;
    bool removeUnique;
    Removal removal;
    bool penalized;
  };
  const Miscopied no = Miscopied::kNone;
  // Only not in log and a bust made by this log are penalized; every other removal costs just the
  // contact.
  const Case cases[] = {
      {"confirmed", Verdict::kConfirmed, no, false, false, false, false, false,
       Removal::kKept, false},
      {"unverifiable", Verdict::kUnverifiable, no, false, false, false, false,
       false, Removal::kKept, false},
      {"time shift", Verdict::kTimeShift, no, false, false, false, false,
       false, Removal::kKept, false},
      {"not in log", Verdict::kNotInLog, no, false, false, false, false, false,
       Removal::kNotInLog, true},
      {"busted by this log", Verdict::kBustedCall, Miscopied::kByThisLog,
       false, false, false, false, false, Removal::kBustedCall, true},
      {"busted by the other log: no loss", Verdict::kBustedCall,
       Miscopied::kByOtherLog, false, false, false, false, false,
       Removal::kKept, false},
      {"busted by the other log with the exchange miscopied here",
       Verdict::kBustedCall, Miscopied::kByOtherLog, true, false, false, false,
       false, Removal::kWrongExchange, false},
      {"wrong band", Verdict::kWrongBand, no, false, false, false, false,
       false, Removal::kWrongBand, false},
      {"wrong mode", Verdict::kWrongMode, no, false, false, false, false,
       false, Removal::kWrongMode, false},
      {"duplicate", Verdict::kDuplicate, no, false, false, false, false, false,
       Removal::kDuplicate, false},
      {"unique kept by default", Verdict::kUnique, no, false, false, false,
       false, false, Removal::kKept, false},
      {"unique removed on request", Verdict::kUnique, no, false, false, false,
       false, true, Removal::kUnique, false},
      {"out of period", Verdict::kOutOfPeriod, no, false, false, false, false,
       false, Removal::kOutOfPeriod, false},
      {"exchange", Verdict::kConfirmed, no, true, false, false, false, false,
       Removal::kWrongExchange, false},
      {"member number", Verdict::kConfirmed, no, false, false, false, true,
       false, Removal::kWrongExchange, false},
      {"region", Verdict::kConfirmed, no, false, true, false, false, false,
       Removal::kWrongRegion, false},
      {"zone", Verdict::kConfirmed, no, false, false, true, false, false,
       Removal::kWrongZone, false},
      {"region and zone: the region named", Verdict::kConfirmed, no, false,
       true, true, false, false, Removal::kWrongRegion, false},
      {"not in log beats a flag", Verdict::kNotInLog, no, true, false, false,
       false, false, Removal::kNotInLog, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContactVerdict v;
    v.verdict = c.verdict;
    v.miscopied = c.miscopied;
    v.exchangeMismatch = c.exchange;
    v.regionMismatch = c.region;
    v.zoneMismatch = c.zone;
    v.memberMismatch = c.member;
    ScoringPolicy policy;
    policy.removeUnique = c.removeUnique;
    const Removal removal = RemovalOf(v, policy);
    // The removals are compared as int, so a failure prints numbers rather than the enum's bytes.
    EXPECT_EQ(static_cast<int>(c.removal), static_cast<int>(removal));
    EXPECT_EQ(c.penalized, Penalized(removal));
  }
}

// Tied scores share the higher place, and the next score skips the places they fill: 9, 8, 8, 7
// gives 1, 2, 2, 4.
TEST(CheckedScoreRulesTest, EqualScoresShareAPlace) {
  const struct {
    const char* name;
    std::vector<int64_t> scores;
    std::vector<int32_t> places;
  } cases[] = {
      {"none", {}, {}},
      {"one", {7}, {1}},
      {"all different", {9, 8, 7}, {1, 2, 3}},
      {"a tie in the middle", {9, 8, 8, 7}, {1, 2, 2, 4}},
      {"a tie at the top", {9, 9, 9, 1}, {1, 1, 1, 4}},
      {"ties at the end", {5, 0, 0}, {1, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.places, SharedPlaces(c.scores));
  }
}

// The reduction is the share of the claimed score that is lost, in tenths of a percent rounded
// half up. 55 claimed and 45 checked lose 10/55 = 18.18 %, shown as 18.2. 1 in 2000 is exactly
// 0.05 % and rounds up to 0.1, while 1 in 2001 stays 0.0. Nothing claimed gives 0.0, and a checked
// score above the claimed gives a negative reduction.
TEST(CheckedScoreRulesTest, ReductionAndErrorRateInTenthsRoundHalfUp) {
  const struct {
    const char* name;
    int64_t claimed, checked;
    const char* reduction;
  } reductions[] = {
      {"nothing lost", 120, 120, "0.0"},
      {"one in eleven", 55, 45, "18.2"},
      {"half a tenth rounds up", 2000, 1999, "0.1"},
      {"below half a tenth", 2001, 2000, "0.0"},
      {"all lost", 80, 0, "100.0"},
      {"nothing claimed", 0, 0, "0.0"},
      {"a checked score above the claimed", 100, 103, "-3.0"},
  };
  for (const auto& c : reductions) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reduction, Tenths(ReductionTenths(c.claimed, c.checked)));
  }
  // 8 errors in 11 contacts is 72.72 %, shown as 72.7; no contacts gives 0.0.
  EXPECT_EQ("72.7", Tenths(ErrorRateTenths(8, 11)));
  EXPECT_EQ("0.0", Tenths(ErrorRateTenths(0, 0)));
  EXPECT_EQ("100.0", Tenths(ErrorRateTenths(3, 3)));
}

// PolicyText must say whether unique calls are removed and what the penalty is; only parts of the
// text are matched.
TEST(CheckedScoreRulesTest, PolicyTextSaysWhatIsRemovedAndWhatItCosts) {
  ScoringPolicy policy;
  const std::string plain = PolicyText(policy);
  EXPECT_NE(std::string::npos, plain.find("Unique calls are kept. Penalty: "
                                          "none beyond the removal."));
  policy.removeUnique = true;
  policy.penaltyContacts = 3;
  // With a penalty, the text explains a contact's worth as the checked points per contact,
  // rounded, times the checked multipliers, which is the worth the scoring tests expect.
  EXPECT_NE(std::string::npos,
            PolicyText(policy).find(
                "Unique calls are removed. Penalty: 3 contacts' worth for "
                "each contact not in log and each busted call; a contact's "
                "worth is the log's checked points per contact, rounded, "
                "times its checked multipliers."));
  policy.penaltyContacts = 1;
  // One contact takes the singular form.
  EXPECT_NE(std::string::npos,
            PolicyText(policy).find("Penalty: 1 contact's worth for each"));
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

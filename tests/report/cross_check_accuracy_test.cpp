// How often the cross-check is right over a simulated contest with the noise
// of a real one: precision and recall per finding, printed, and the floors
// a committee needs before it publishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "committee/cross_check.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

// A contest of `logs` logs, faults in proportion to its size; 2 % of the
// clocks are hours off and 5 % minutes off.
sim::Options RealContest(int logs) {
  // Silent stations are a twentieth of the logs and are added on top of them, so the simulator
  // returns exactly `logs` logs, which CheckAccuracy asserts; 1000 logs give 50 silent stations,
  // 1050 stations and 100,000 contacts.
  sim::Options o;
  o.seed = 2026;
  o.silentStations = logs / 20;
  o.stations = logs + o.silentStations;
  o.contacts = logs * 100;
  o.startSeconds = 46361LL * 86400 + 12 * 3600;
  o.suffixPercent = 5;
  o.clockSpreadSeconds = 50;
  o.clocksMinutesOffPercent = 5;
  o.clocksHoursOffPercent = 2;
  // Fault counts scale with a tenth of the logs: 1000 logs give n = 100, so 600 busted calls, 200
  // dropped contacts and 50 clocks off.
  const int n = logs / 10;
  o.bustedCalls = 6 * n;  // each kind in turn
  o.droppedContacts = 2 * n;
  o.oneSided = 2 * n;
  o.wrongExchanges = 2 * n;
  o.memberErrors = n;
  o.regionErrors = 2 * n;
  o.zoneErrors = 2 * n;
  o.bandSlips = n;
  o.modeSlips = n;
  o.doubleEntries = n;
  o.uniqueCalls = n / 2;
  o.clocksOff = n / 2;
  return o;
}

// Tallied per finding type from the injected truth and the cross-check's findings; an empty
// denominator reads as 1.0, so a type with nothing found or nothing injected meets any floor
// instead of dividing by zero.
struct Score {
  int truePositives = 0, falsePositives = 0, falseNegatives = 0;
  double Precision() const {
    const int found = truePositives + falsePositives;
    return found == 0 ? 1.0 : static_cast<double>(truePositives) / found;
  }
  double Recall() const {
    const int there = truePositives + falseNegatives;
    return there == 0 ? 1.0 : static_cast<double>(truePositives) / there;
  }
};

// Findings are compared contact by contact; the two sides of a bust are one
// finding type.
std::string TypeOf(sim::Finding f) {
  if (f == sim::Finding::kBustedByThisLog ||
      f == sim::Finding::kBustedByOtherLog)
    return "busted call";
  return sim::FindingName(f);
}

// What takes a contact out of its own log's checked score.
bool Removes(sim::Finding f) {
  // Used below to mark faulty logs: a bust the other side made, a time shift and a unique call
  // leave the contact in this log's score, so none of them makes the log faulty.
  return f != sim::Finding::kBustedByOtherLog &&
         f != sim::Finding::kTimeShift && f != sim::Finding::kUnique;
}

void CheckAccuracy(int logCount) {
  const sim::Contest contest = sim::Simulate(RealContest(logCount));
  ASSERT_EQ(static_cast<std::size_t>(logCount), contest.logs.size());
  const std::vector<CheckLog> logs = sim::CheckLogs(contest);
  std::size_t contacts = 0;
  for (const CheckLog& log : logs) contacts += log.contacts.size();
  const CrossCheck check = CrossCheckLogs(logs, {});
  const std::vector<sim::Expected> found = sim::FindingsOf(check);

  // As sets, order and repeats drop out: each injected finding is either right or missed, and each
  // reported finding that was not injected is wrong, so per type right plus missed is the injected
  // count and right plus wrong is the reported count.
  const std::set<sim::Expected> truth(contest.expected.begin(),
                                      contest.expected.end());
  const std::set<sim::Expected> seen(found.begin(), found.end());
  std::map<std::string, Score> scores;
  for (const sim::Expected& e : truth)
    ++(seen.count(e) ? scores[TypeOf(e.finding)].truePositives
                     : scores[TypeOf(e.finding)].falseNegatives);
  for (const sim::Expected& e : seen)
    if (!truth.count(e)) ++scores[TypeOf(e.finding)].falsePositives;

  auto clockOf = [&](int log) {
    return contest.stations[static_cast<std::size_t>(
                                contest.logs[static_cast<std::size_t>(log)]
                                    .station)]
        .clockOffsetSeconds;
  };
  std::map<std::string, Score> kinds;
  Score apart;  // the two logs' times more than 5 minutes apart
  // Bust recall is also split by how the call was miscopied and by clock distance; a bust counts
  // as hit only when the miscopying log's own contact is reported as busted by this log. Only
  // recall is kept, because a wrong finding has no injected kind.
  for (const sim::Bust& b : contest.busts) {
    const bool hit =
        seen.count({b.log, b.contact, sim::Finding::kBustedByThisLog}) != 0;
    ++(hit ? kinds[sim::BustKindName(b.kind)].truePositives
           : kinds[sim::BustKindName(b.kind)].falseNegatives);
    if (std::abs(clockOf(b.log) - clockOf(b.otherLog)) > 5 * 60)
      ++(hit ? apart.truePositives : apart.falseNegatives);
  }

  // Logs whose clock is off by an hour or more either way; with 2 % asked for, 1000 logs must
  // still give at least 10.
  int hoursOff = 0;
  for (const sim::SimLog& log : contest.logs) {
    const int32_t offset =
        contest.stations[static_cast<std::size_t>(log.station)]
            .clockOffsetSeconds;
    if (offset >= 3600 || offset <= -3600) ++hoursOff;
  }
  std::printf("%d logs, %zu contacts, %d clocks hours off\n", logCount,
              contacts, hoursOff);
  std::printf("  %-24s %6s %6s %6s %10s %8s\n", "finding", "right", "wrong",
              "missed", "precision", "recall");
  for (const auto& s : scores)
    std::printf("  %-24s %6d %6d %6d %9.2f%% %7.2f%%\n", s.first.c_str(),
                s.second.truePositives, s.second.falsePositives,
                s.second.falseNegatives, 100 * s.second.Precision(),
                100 * s.second.Recall());
  for (const auto& k : kinds)
    std::printf("  bust by %-16s %6d %13d %17.2f%%\n", k.first.c_str(),
                k.second.truePositives, k.second.falseNegatives,
                100 * k.second.Recall());
  std::printf("  bust, >5 min apart      %6d %13d %17.2f%%\n",
              apart.truePositives, apart.falseNegatives,
              100 * apart.Recall());

  // Every kind of finding was put into the contest.
  for (sim::Finding f :
       {sim::Finding::kNotInLog, sim::Finding::kBustedByThisLog,
        sim::Finding::kExchangeMismatch, sim::Finding::kRegionMismatch,
        sim::Finding::kZoneMismatch, sim::Finding::kMemberMismatch}) {
    SCOPED_TRACE(TypeOf(f));
    // More than a twentieth of the logs per type, so each floor below rests on at least 11 cases
    // at 200 logs and 51 at 1000.
    EXPECT_GT(scores[TypeOf(f)].truePositives + scores[TypeOf(f)].falseNegatives,
              logCount / 20);
  }
  EXPECT_GE(hoursOff, logCount / 100);

  const Score& nil = scores["not in log"];
  EXPECT_GE(nil.Precision(), 0.95);
  EXPECT_GE(nil.Recall(), 0.99);
  EXPECT_GE(scores["busted call"].Precision(), 0.99);
  EXPECT_GE(scores["busted call"].Recall(), 0.95);
  ASSERT_EQ(6u, kinds.size());
  // More than a fiftieth of the logs, so at least 5 at 200 logs, must be busts between clocks over
  // five minutes apart, so that the recall beside it measures real cases.
  EXPECT_GT(apart.truePositives + apart.falseNegatives, logCount / 50);
  EXPECT_GE(apart.Recall(), 0.95);
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.first);
    EXPECT_GE(k.second.Recall(), 0.95);
  }
  for (const char* field : {"exchange mismatch", "region mismatch",
                            "zone mismatch", "member number mismatch"}) {
    SCOPED_TRACE(field);
    EXPECT_GE(scores[field].Precision(), 0.99);
    EXPECT_GE(scores[field].Recall(), 0.95);
  }

  // A station whose own log is clean loses no contact.
  std::vector<bool> faulty(contest.logs.size(), false);
  // A log is faulty when any injected finding takes one of its contacts out; a removing finding
  // reported on any other log is a false loss for a clean station.
  for (const sim::Expected& e : truth)
    if (Removes(e.finding)) faulty[static_cast<std::size_t>(e.log)] = true;
  int clean = 0;
  for (const sim::Expected& e : seen) {
    if (faulty[static_cast<std::size_t>(e.log)] || !Removes(e.finding))
      continue;
    ADD_FAILURE() << "a clean log loses a contact: "
                  << sim::Describe(contest, e);
  }
  // Clean logs must be more than a twentieth of all logs, over 10 at 200 logs, so the check above
  // is not left empty.
  for (bool f : faulty) clean += f ? 0 : 1;
  EXPECT_GT(clean, logCount / 20);
}

TEST(CrossCheckAccuracyTest, ThousandLogsWithClocksHoursOff) {
  CheckAccuracy(1000);
}

TEST(CrossCheckAccuracyTest, TwoHundredLogsWithClocksHoursOff) {
  CheckAccuracy(200);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

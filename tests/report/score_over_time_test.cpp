// The score over the contest, asked of one run at each hour's end, held to
// what a fresh run over the contacts before that hour's end gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contacts_at.h"
#include "logs/report_log.h"
#include "plugin/results_table.h"
#include "plugin_folder.h"
#include "report/civil_time.h"
#include "report/operator_report.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::PluginFolder;

// Built by At at hour 0 minute 0, then stripped of its time: with hasTime false the hourly passes
// must skip it and only the whole-log pass may add it.
Contact Untimed(const std::string& call, int zone) {
  Contact c = At(0, 0, call, "40", "CW", zone, "SP");
  c.hasTime = false;
  c.days = 0;
  return c;
}

// The module as it is, counting what it is asked.
class CountingModule : public ScoringModule {
 public:
  // Forwards every call to `real`, which it never deletes and which must outlive it; only Reset,
  // Add and Result are counted, while Check and CheckReport pass through uncounted.
  explicit CountingModule(ScoringModule* real) : real_(real) {}
  void Reset(const OwnStation& own) override {
    ++resets;
    real_->Reset(own);
  }
  bool Add(const std::string& ownCall, const Contact& contact) override {
    ++adds;
    return real_->Add(ownCall, contact);
  }
  CheckAnswer Check(const Contact& contact) override {
    return real_->Check(contact);
  }
  std::string Result(int* score) override {
    ++results;
    return real_->Result(score);
  }
  std::string CheckReport(const std::string& ownCall,
                          std::string* name) override {
    return real_->CheckReport(ownCall, name);
  }
  int resets = 0, adds = 0, results = 0;

 private:
  ScoringModule* real_;
};

struct Case {
  const char* name;
  std::vector<Contact> contacts;
};

const Case kCases[] = {
    {"a repeat across an hour boundary, accepted once",
     {At(10, 5, "QQ1AAA", "20", "CW", 29, "SP"),
      At(10, 59, "QQ1AAB", "20", "CW", 30, "MO"),
      At(11, 0, "QQ1AAA", "20", "CW", 29, "SP"),
      At(11, 1, "QQ1AAB", "20", "CW", 30, "MO"),
      At(12, 30, "QQ1AAA", "20", "CW", 29, "SP")}},
    {"refused contacts in every hour",
     {At(9, 0, "QQ1AAD", "40", "FT8", 30, "SP"),
      At(9, 10, "QQ1AAC", "40", "SSB", 30, "MO"),
      At(10, 40, "QQ1AAE", "40", "SSB", 31, "SP", ""),
      At(11, 40, "QQ1AAD", "40", "RTTY", 30, "SP"),
      At(11, 50, "QQ1MEM", "20", "CW", 16, "XX")}},
    {"hours without contacts between busy ones",
     {At(6, 0, "QQ1AAA", "20", "CW", 29, "SP"),
      At(6, 10, "QQ1AAA", "20", "SSB", 29, "SP"),
      At(10, 20, "QQ1AAA", "20", "CW", 29, "SP"),
      At(10, 30, "QQ1MEM", "40", "CW", 16, "XX"),
      At(13, 45, "QQ1AAF", "40", "CW", 31, "MO")}},
    {"contacts without a time count only in the whole log",
     {Untimed("QQ1AAG", 32), At(10, 5, "QQ1AAA", "20", "CW", 29, "SP"),
      Untimed("QQ1AAH", 33), At(11, 5, "QQ1AAB", "40", "CW", 30, "MO"),
      At(12, 5, "QQ1AAC", "40", "CW", 31, "SP")}},
    {"distinct contacts out of time order",
     {At(12, 5, "QQ1AAC", "40", "CW", 31, "SP"),
      At(10, 5, "QQ1AAA", "20", "CW", 29, "SP"),
      At(11, 5, "QQ1MEM", "40", "CW", 16, "XX"),
      At(10, 55, "QQ1AAB", "40", "FT8", 30, "MO")}},
};

class ScoreOverTimeTest : public ::testing::Test {
 protected:
  ScoreOverTimeTest() : folder_("over-time", "QQ1MEM,555\n") {}
  // Stops the test at once when the plugin folder could not be prepared, so module() is never
  // reached on a broken folder.
  void SetUp() override { ASSERT_TRUE(folder_.ok()) << folder_.error(); }

  // The same own station serves the report and every fresh run, so both score from the same start,
  // home zone and region.
  static OwnStation Own() {
    OwnStation own;
    own.call = "QQ1OWN";
    own.zone = 29;
    own.region = "MO";
    own.hasDate = true;
    own.contestStart = kDay;
    return own;
  }

  // A fresh reset with the contacts whose time lies before `end`, in log
  // order: what the score was when that hour ended.
  ResultsTable FreshRunBefore(const std::vector<Contact>& contacts,
                              int64_t end) {
    // The very module the report used is reset here, so nothing the report left in it carries into
    // the comparison.
    ScoringModule& module = folder_.module();
    module.Reset(Own());
    // Strictly before `end`: a contact at exactly 11:00 belongs to the hour ending at 12:00, which
    // the first case's repeat at 11:00 checks; untimed contacts never pass.
    for (const Contact& c : contacts)
      if (c.hasTime && SecondsOfOleDays(c.days) < end)
        module.Add(Own().call, c);
    // The score written through the pointer is not used; the parsed table carries the score that
    // is compared.
    int score = 0;
    ResultsTable table;
    std::string error;
    EXPECT_TRUE(ParseResultsText(module.Result(&score), &table, &error))
        << error;
    return table;
  }

  PluginFolder folder_;
};

TEST_F(ScoreOverTimeTest, EachHourEqualsAFreshRunOverTheContactsBeforeIt) {
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    ReportLog log;
    log.path = "hours.adi";
    log.contacts = row.contacts;
    CountingModule module(&folder_.module());
    OperatorReport r;
    std::string error;
    ASSERT_TRUE(BuildOperatorReport(log, Own(), &module, &r, &error)) << error;

    // The timed contacts go to the module at most once for the hours (those
    // of the last hour not at all), and every contact once for the whole
    // log; the results are asked once per hour at most.
    std::size_t timed = 0;
    // The span covers the timed contacts only, in seconds; every case has at least one, so first
    // and last are always set.
    int64_t first = INT64_MAX, last = INT64_MIN;
    for (const Contact& c : row.contacts) {
      if (!c.hasTime) continue;
      ++timed;
      first = std::min(first, SecondsOfOleDays(c.days));
      last = std::max(last, SecondsOfOleDays(c.days));
    }
    // One reset for the pass over the hours and one for the whole log.
    EXPECT_EQ(2, module.resets);
    // Lower bound: the whole log adds every contact, and each case has a timed contact before its
    // last hour that the hourly pass adds too.
    EXPECT_LE(static_cast<int>(row.contacts.size()) + 1, module.adds);
    EXPECT_GE(static_cast<int>(timed + row.contacts.size()), module.adds);
    // Floors to the hour: a first contact at 10:05 gives 10:00 and a last at 12:30 gives 12:00, so
    // hours is 2 and the report must hold three points, two hourly and one for the whole log.
    const int64_t firstHour = first - first % 3600;
    const int64_t lastHour = last - last % 3600;
    const std::size_t hours =
        static_cast<std::size_t>((lastHour - firstHour) / 3600);
    EXPECT_LE(module.results, static_cast<int>(hours) + 1);

    ASSERT_EQ(hours + 1, r.scoreOverTime.size());
    for (std::size_t i = 0; i < hours; ++i) {
      // Hour i ends one hour after its start; in that example that is 11:00 for i = 0 and 12:00
      // for i = 1.
      const int64_t end = firstHour + static_cast<int64_t>(i + 1) * 3600;
      SCOPED_TRACE("hour ending at " + std::to_string(end));
      const ResultsTable fresh = FreshRunBefore(row.contacts, end);
      const ScorePoint& p = r.scoreOverTime[i];
      EXPECT_FALSE(p.wholeLog);
      EXPECT_EQ(end, p.end);
      EXPECT_EQ(fresh.score, p.score);
      EXPECT_EQ(fresh.points, p.points);
      EXPECT_EQ(fresh.zmtMults, p.zmtMults);
      EXPECT_EQ(fresh.ituMults, p.ituMults);
    }
    // The last point ends where the last hour ends and must match the full results, untimed
    // contacts included.
    const ScorePoint& whole = r.scoreOverTime.back();
    EXPECT_TRUE(whole.wholeLog);
    EXPECT_EQ(lastHour + 3600, whole.end);
    EXPECT_EQ(r.results.score, whole.score);
  }
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

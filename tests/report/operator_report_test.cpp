#include "report/operator_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "contacts_at.h"
#include "logs/report_log.h"
#include "plugin/plugin_calls.h"
#include "plugin_folder.h"
#include "report/civil_time.h"
#include "report/report_json.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::PluginFolder;

// The own station QQ1OWN in zone 29, region MO; QQ1MEM is a club member.
class OperatorReportTest : public ::testing::Test {
 protected:
  OperatorReportTest() : folder_("operator", "QQ1MEM,555\n") {}
  void SetUp() override { ASSERT_TRUE(folder_.ok()) << folder_.error(); }

  ReportLog SmallLog() const {
    ReportLog log;
    log.path = "small.adi";
    log.contacts = {
        At(10, 5, "QQ1AAA", "20", "CW", 29, "SP"),        // new ITU 29 on 20
        At(10, 30, "QQ1AAB", "20", "CW", 29, "SP"),       // zone worked
        At(11, 10, "QQ1AAA", "20", "CW", 29, "SP"),       // repeat of 1
        At(11, 20, "QQ1AAC", "40", "SSB", 30, "MO"),      // new ITU 30 on 40
        At(11, 30, "QQ1AAD", "40", "FT8", 30, "SP"),      // no contest mode
        At(11, 40, "QQ1AAE", "40", "SSB", 31, "SP", ""),  // no exchange
        At(12, 15, "QQ1MEM", "20", "CW", 16, "XX"),       // new ZMT member
    };
    return log;
  }
  OwnStation Own() const {
    OwnStation own;
    own.call = "QQ1OWN";
    own.zone = 29;
    own.region = "MO";
    own.hasDate = true;
    own.contestStart = kDay + 10 / 24.0;
    return own;
  }

  PluginFolder folder_;
};

TEST_F(OperatorReportTest, SmallLogThroughTheModule) {
  OperatorReport r;
  std::string error;
  ASSERT_TRUE(
      BuildOperatorReport(SmallLog(), Own(), &folder_.module(), &r, &error))
      << error;
  EXPECT_EQ(7u, r.contactsRead);
  EXPECT_EQ(5u, r.accepted);
  EXPECT_EQ(2u, r.refused);
  // 20 m: four contacts of 1 point (own zone, own zone, own zone, member),
  // ZMT 555, zones 29 and 16; 40 m: one same-region contact of 3 points.
  EXPECT_EQ((std::vector<std::string>{"40", "20"}), r.bands);
  EXPECT_EQ(7, r.results.points);
  EXPECT_EQ(1, r.results.zmtMults);
  EXPECT_EQ(3, r.results.ituMults);
  EXPECT_EQ(28, r.results.score);

  // After 10:00-11:00 two 1-point contacts and one zone; after 11:00 also
  // the repeat and the 3-point contact on 40 m; the last point is the log.
  ASSERT_EQ(3u, r.scoreOverTime.size());
  const int scores[] = {2, 12, 28};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("point " + std::to_string(i));
    EXPECT_EQ(scores[i], r.scoreOverTime[i].score);
    EXPECT_EQ(i == 2, r.scoreOverTime[i].wholeLog);
    EXPECT_EQ(SecondsOfOleDays(kDay) + (11 + static_cast<int64_t>(i)) * 3600,
              r.scoreOverTime[i].end);
  }

  ASSERT_EQ(3u, r.hours.size());
  struct Hour {
    std::vector<int32_t> byBand;
    int32_t cw, ssb, bpsk;
  };
  const Hour hours[] = {
      {{0, 2}, 2, 0, 0}, {{1, 1}, 1, 1, 0}, {{0, 1}, 1, 0, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("hour " + std::to_string(10 + i));
    EXPECT_EQ(hours[i].byBand, r.hours[i].byBand);
    EXPECT_EQ(hours[i].cw, r.hours[i].cw);
    EXPECT_EQ(hours[i].ssb, r.hours[i].ssb);
    EXPECT_EQ(hours[i].bpsk, r.hours[i].bpsk);
  }

  // The call check announces zones and members; a member's zone is counted
  // by the results but not announced.
  ASSERT_EQ(3u, r.newMultipliers.size());
  const struct {
    std::size_t record;
    MultiplierKind kind;
    const char* message;
  } announced[] = {
      {1, MultiplierKind::kItu,
       // "Новый мульт ! Новая ITU зона !"
       "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xcd\xee\xe2\xe0\xff ITU "
       "\xe7\xee\xed\xe0 !"},
      {4, MultiplierKind::kItu,
       "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xcd\xee\xe2\xe0\xff ITU "
       "\xe7\xee\xed\xe0 !"},
      // "Новый мульт ! Член ZMT !"
      {7, MultiplierKind::kZmt,
       "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xd7\xeb\xe5\xed ZMT !"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("multiplier " + std::to_string(i));
    EXPECT_EQ(announced[i].record, r.newMultipliers[i].record);
    EXPECT_EQ(announced[i].kind, r.newMultipliers[i].kind);
    EXPECT_EQ(announced[i].message, r.newMultipliers[i].message);
  }

  ASSERT_EQ(1u, r.repeats.size());
  EXPECT_EQ(3u, r.repeats[0].record);
  EXPECT_EQ(1u, r.repeats[0].firstRecord);
  EXPECT_TRUE(r.repeats[0].accepted);

  // The module's own check lines, unchanged, under its reasons.
  EXPECT_EQ("QQ1OWN-ubn.txt", r.checkReportName);
  ASSERT_EQ(2u, r.refusals.size());
  EXPECT_EQ("No contest mode", r.refusals[0].reason);
  EXPECT_EQ(
      std::vector<std::string>{"QSO: 7025  FT8  2026-12-05 1130  QQ1OWN  "
                               "599  29  QQ1AAD  599  29 No contest mode "},
      r.refusals[0].lines);
  EXPECT_EQ("No RX number", r.refusals[1].reason);
  EXPECT_EQ(std::vector<std::string>{"QSO: 7025  SSB  2026-12-05 1140  QQ1OWN  "
                                     "599  29  QQ1AAE  599  No RX number"},
            r.refusals[1].lines);
}

TEST_F(OperatorReportTest, RefusedContactsKeyedMultipliersAndRates) {
  OperatorReport r;
  std::string error;
  ASSERT_TRUE(
      BuildOperatorReport(SmallLog(), Own(), &folder_.module(), &r, &error))
      << error;
  // Each refused contact by its place in the log, beside the line the
  // module wrote for it.
  ASSERT_EQ(2u, r.refusedContacts.size());
  EXPECT_EQ(5u, r.refusedContacts[0].record);
  EXPECT_EQ("QQ1AAD", r.refusedContacts[0].call);
  EXPECT_EQ(RefusalReason::kNoContestMode, r.refusedContacts[0].reason);
  EXPECT_EQ(r.refusals[0].lines[0], r.refusedContacts[0].line);
  EXPECT_EQ(6u, r.refusedContacts[1].record);
  EXPECT_EQ(RefusalReason::kNoExchange, r.refusedContacts[1].reason);
  EXPECT_EQ(SecondsOfOleDays(kDay) + 11 * 3600 + 40 * 60,
            r.refusedContacts[1].time);

  // Zones for other stations, the member number for a member (whose zone,
  // 16, the call check does not look at).
  ASSERT_EQ(3u, r.newMultipliers.size());
  EXPECT_EQ("29", r.newMultipliers[0].key);
  EXPECT_EQ("30", r.newMultipliers[1].key);
  EXPECT_EQ("555", r.newMultipliers[2].key);

  // Counted at 10:05 10:30 11:10 11:20 12:15; the refused 11:30 and 11:40
  // are not.
  const int64_t day = SecondsOfOleDays(kDay);
  auto at = [day](int hour, int minute) {
    return day + hour * 3600 + minute * 60;
  };
  ASSERT_EQ(2u, r.bestRates.size());
  EXPECT_EQ(60, r.bestRates[0].minutes);
  EXPECT_EQ(3, r.bestRates[0].contacts);
  EXPECT_EQ(at(10, 30), r.bestRates[0].first);
  EXPECT_EQ(at(11, 20), r.bestRates[0].last);
  EXPECT_EQ(10, r.bestRates[1].minutes);
  EXPECT_EQ(1, r.bestRates[1].contacts);
  EXPECT_EQ(at(10, 5), r.bestRates[1].first);
  // Gaps of 40 and 55 minutes are breaks; 25 and 10 are not.
  ASSERT_EQ(3u, r.onPeriods.size());
  const OnPeriod periods[] = {
      {at(10, 5), at(10, 30), 2}, {at(11, 10), at(11, 20), 2},
      {at(12, 15), at(12, 15), 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("period " + std::to_string(i));
    EXPECT_EQ(periods[i].start, r.onPeriods[i].start);
    EXPECT_EQ(periods[i].end, r.onPeriods[i].end);
    EXPECT_EQ(periods[i].contacts, r.onPeriods[i].contacts);
  }
}

// The JSON keeps its keys for the tools that read it and adds the new
// answers beside them.
TEST_F(OperatorReportTest, JsonAddsRatesBreaksKeysAndRefusedRecords) {
  OperatorReport r;
  std::string error;
  ASSERT_TRUE(
      BuildOperatorReport(SmallLog(), Own(), &folder_.module(), &r, &error))
      << error;
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(OperatorJson(r));
  std::vector<std::string> keys;
  for (const auto& item : doc.items()) keys.push_back(item.key());
  EXPECT_EQ((std::vector<std::string>{
                "log", "ownCall", "resultsText", "results", "contactsRead",
                "accepted", "refused", "acceptedWithoutTime", "firstTime",
                "lastTime", "hoursLeftOut", "bands", "hours", "scoreOverTime",
                "newMultipliers", "checkReport", "refusedByReason", "repeats",
                "warnings", "refusedContacts", "bestRates", "onPeriods"}),
            keys);
  EXPECT_EQ(
      "{\"record\":6,\"time\":\"2026-12-05 11:40\",\"call\":\"QQ1AAE\","
      "\"band\":\"40\",\"mode\":\"SSB\",\"reason\":\"no exchange\","
      "\"line\":\"QSO: 7025  SSB  2026-12-05 1140  QQ1OWN  599  29  QQ1AAE  "
      "599  No RX number\"}",
      doc["refusedContacts"][1].dump());
  EXPECT_EQ("no contest mode", doc["refusedContacts"][0]["reason"]);
  EXPECT_EQ(
      "[{\"minutes\":60,\"contacts\":3,\"first\":\"2026-12-05 10:30\","
      "\"last\":\"2026-12-05 11:20\"},{\"minutes\":10,\"contacts\":1,"
      "\"first\":\"2026-12-05 10:05\",\"last\":\"2026-12-05 10:05\"}]",
      doc["bestRates"].dump());
  EXPECT_EQ(
      "{\"start\":\"2026-12-05 11:10\",\"end\":\"2026-12-05 11:20\","
      "\"contacts\":2}",
      doc["onPeriods"][1].dump());
  EXPECT_EQ("555", doc["newMultipliers"][2]["key"]);
  EXPECT_EQ("ZMT", doc["newMultipliers"][2]["kind"]);
}

// Windows are half open: contacts a full window apart never share one,
// and a gap of exactly the break length is a break.
TEST_F(OperatorReportTest, RateWindowsAndBreaksAtTheirEdges) {
  struct Case {
    const char* name;
    std::vector<int> minutes;  // after 10:00, one counted contact each
    int best60, best10;
    int best60FirstMinute;
    std::size_t periods;
  };
  const Case cases[] = {
      {"one contact", {0}, 1, 1, 0, 1},
      {"exactly an hour apart", {0, 60}, 1, 1, 0, 2},
      {"59 minutes apart", {0, 59}, 2, 1, 0, 2},
      {"29 minutes apart is no break", {0, 29}, 2, 1, 0, 1},
      {"the densest hour, from its first contact",
       {0, 50, 100, 101, 102, 109, 110}, 5, 4, 50, 3},
      {"ten minutes holds nine, not ten apart",
       {0, 9, 10, 19}, 4, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportLog log;
    log.path = "edges.adi";
    for (std::size_t i = 0; i < c.minutes.size(); ++i) {
      char call[16];
      std::snprintf(call, sizeof call, "QQ2A%02u", static_cast<unsigned>(i));
      log.contacts.push_back(
          At(10 + c.minutes[i] / 60, c.minutes[i] % 60, call, "20", "CW", 29, "SP"));
    }
    OperatorReport r;
    std::string error;
    ASSERT_TRUE(BuildOperatorReport(log, Own(), &folder_.module(), &r, &error))
        << error;
    ASSERT_EQ(2u, r.bestRates.size());
    EXPECT_EQ(c.best60, r.bestRates[0].contacts);
    EXPECT_EQ(c.best10, r.bestRates[1].contacts);
    EXPECT_EQ(SecondsOfOleDays(kDay) + 10 * 3600 + c.best60FirstMinute * 60,
              r.bestRates[0].first);
    EXPECT_EQ(c.periods, r.onPeriods.size());
  }
}

TEST_F(OperatorReportTest, LogsWithoutHourlyCharts) {
  struct Case {
    const char* name;
    std::vector<Contact> contacts;
    std::size_t accepted, untimed;
    int32_t score;
    bool hoursLeftOut;
  };
  Contact untimed = At(10, 5, "QQ1AAA", "20", "CW", 30, "SP");
  untimed.hasTime = false;
  Contact yearEarlier = At(10, 5, "QQ1AAB", "20", "CW", 31, "SP");
  yearEarlier.days -= 365;
  const Case cases[] = {
      {"no contacts", {}, 0, 0, 0, false},
      // 5 points, one ITU multiplier
      {"one contact without a time", {untimed}, 1, 1, 5, false},
      // 10 points, two ITU multipliers
      {"a mistyped year",
       {At(10, 5, "QQ1AAA", "20", "CW", 30, "SP"), yearEarlier},
       2,
       0,
       20,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportLog log;
    log.contacts = c.contacts;
    OperatorReport r;
    std::string error;
    ASSERT_TRUE(BuildOperatorReport(log, Own(), &folder_.module(), &r, &error))
        << error;
    EXPECT_EQ(c.accepted, r.accepted);
    EXPECT_EQ(c.untimed, r.acceptedWithoutTime);
    EXPECT_EQ(c.hoursLeftOut, r.hoursLeftOut);
    EXPECT_TRUE(r.hours.empty());
    ASSERT_EQ(1u, r.scoreOverTime.size());
    EXPECT_TRUE(r.scoreOverTime[0].wholeLog);
    EXPECT_EQ(c.score, r.scoreOverTime[0].score);
    EXPECT_EQ(c.score, r.results.score);
  }
}

// The demo log: each hour's point is what a fresh run of the module over
// that hour's contacts gives, and the last one is the module's final score.
TEST(OperatorReportDemoTest, ScoreOverTimeEndsAtTheModulesScore) {
  PluginFolder folder("demo", testing_support::ExampleCallHistory());
  ASSERT_TRUE(folder.ok()) << folder.error();
  ReportLog log;
  std::string error;
  ASSERT_TRUE(
      ReadReportLog(testing_support::ExampleLogPath(), {}, &log, &error))
      << error;
  OwnStation own;
  ASSERT_TRUE(OwnStationOfLog(log, &own, &error)) << error;
  OperatorReport r;
  ASSERT_TRUE(BuildOperatorReport(log, own, &folder.module(), &r, &error))
      << error;

  // The module's score for the whole log, asked directly.
  CallReset(folder.entries(), own, false);
  std::size_t accepted = 0;
  for (const Contact& c : log.contacts)
    if (CallAddData(folder.entries(), own.call, c)) ++accepted;
  int finalScore = 0;
  const std::string text = CallGetResult(folder.entries(), &finalScore);
  EXPECT_EQ(text, r.resultsText);
  ASSERT_FALSE(r.scoreOverTime.empty());
  EXPECT_EQ(finalScore, r.scoreOverTime.back().score);
  EXPECT_EQ(finalScore, r.results.score);
  EXPECT_GT(finalScore, 0);
  EXPECT_EQ(accepted, r.accepted);
  EXPECT_EQ(r.hours.size(), r.scoreOverTime.size());

  // Every hour's point against a fresh run with the contacts before its end.
  for (std::size_t i = 0; i + 1 < r.scoreOverTime.size(); ++i) {
    SCOPED_TRACE("hour " + std::to_string(i));
    CallReset(folder.entries(), own, false);
    for (const Contact& c : log.contacts) {
      if (c.hasTime && SecondsOfOleDays(c.days) < r.scoreOverTime[i].end)
        CallAddData(folder.entries(), own.call, c);
    }
    int score = 0;
    CallGetResult(folder.entries(), &score);
    EXPECT_EQ(score, r.scoreOverTime[i].score);
  }

  // The hours hold every accepted contact with a time; the refused ones
  // are the check report's lines.
  std::size_t inHours = r.acceptedWithoutTime;
  for (const HourActivity& h : r.hours) {
    int32_t byBand = 0;
    for (int32_t n : h.byBand) byBand += n;
    EXPECT_EQ(byBand, h.cw + h.ssb + h.bpsk);
    inHours += static_cast<std::size_t>(byBand);
  }
  EXPECT_EQ(r.accepted, inHours);
  std::size_t refusedLines = 0;
  for (const RefusalGroup& g : r.refusals) refusedLines += g.lines.size();
  EXPECT_EQ(r.refused, refusedLines);
  EXPECT_GT(r.refused, 0u);
}

TEST(OwnStationOfLogTest, WhatTheLogMustSay) {
  struct Case {
    const char* name;
    const char* call;
    const char* zone;
    bool hasRegion;
    const char* error;
  };
  const Case cases[] = {
      {"complete", "QQ1ABC", "29", true, ""},
      {"no call", "", "29", true,
       "no own call sign (no STATION_CALLSIGN or OPERATOR)"},
      {"no zone", "QQ1ABC", "", true, "no own ITU zone (no MY_ITU_ZONE)"},
      {"zone not a number", "QQ1ABC", "2x", true,
       "MY_ITU_ZONE '2x' is not an ITU zone"},
      {"no region", "QQ1ABC", "29", false, "no own region"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReportLog log;
    log.stationCall = c.call;
    log.ownZone = c.zone;
    log.hasRegion = c.hasRegion;
    log.ownRegion = "MO";
    OwnStation own;
    std::string error;
    EXPECT_EQ(std::string(c.error).empty(), OwnStationOfLog(log, &own, &error));
    EXPECT_EQ(c.error, error);
  }
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

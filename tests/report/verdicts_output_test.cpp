// The committee's judgement as it is published: a participant's report as
// text and on its page, the results page, JSON and CSV, the missing logs
// and the logs that cost others most; over a cross-check given by hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "committee/committee_json.h"
#include "committee/committee_pages.h"
#include "committee/contest_findings.h"
#include "committee/participant_report.h"
#include "committee/results_table_csv.h"
#include "verdicts_fixture.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::HandCheckedReport;

// The full report for log 0. Sections come in a fixed order of kinds, not of contact numbers, so
// #3 comes before #2. Each line gives the contact number, time, band, mode, call and exchange
// received, followed by the other log's evidence. The reduction is 10 of 55 claimed, 18.2 %; the
// error rate is 8 of 11, 72.7 %. One literal is split after a hex escape so that the 5 after it is
// not read into that escape.
const char kExpectedText[] =
    "ZMT CUP log-checking report for QQ1AAA\n"
    "\n"
    "Checked score: each log scored again by the contest module without its\n"
    "contacts not in the other log, calls it busted, contacts on the wrong"
    " band\n"
    "or in the wrong mode, duplicates the other log does not confirm,"
    " exchanges,\n"
    "regions and zones it copied wrong, and contacts outside the contest"
    " period.\n"
    "Unique calls are kept. Penalty: 1 contact's worth for each contact not"
    " in\n"
    "log and each busted call; a contact's worth is the log's checked points"
    " per\n"
    "contact, rounded, times its checked multipliers.\n"
    "\n"
    "Claimed score:     55\n"
    "Checked score:     45\n"
    "Penalty:           10 (2 contacts \xc3\x97 1 \xc3\x97 5 points a"
    " contact)\n"
    "Reduction:         18.2 %\n"
    "Contacts removed:  8 of 11 (error rate 72.7 %)\n"
    "Clock offset:      +1 h 2 min 5 s (this log's clock was ahead)\n"
    "Multipliers lost:  20: 1 ITU; 40: 1 ITU\n"
    "\n"
    "Not in log: 1\n"
    "  #3 2026-12-05 10:10 40 CW QQ2BBB 30: not in the log of QQ2BBB\n"
    "    log of QQ2BBB: no contact with QQ1AAA within \xc2\xb1" "5 min\n"
    "\n"
    "Incorrect calls (call logged \xe2\x86\x92 correct call): 1\n"
    "  #2 2026-12-05 10:05 20 CW QQ3CXC 29: QQ3CXC \xe2\x86\x92 QQ3CCC\n"
    "    log of QQ3CCC: 2026-12-05 10:06 20 CW QQ1AAA, sent 29, received 29\n"
    "\n"
    "Incorrect exchanges (exchange copied \xe2\x86\x92 exchange sent): 1\n"
    "  #4 2026-12-05 10:15 20 SSB QQ3CCC 28: 28 \xe2\x86\x92 29\n"
    "    log of QQ3CCC: 2026-12-05 10:15 20 SSB QQ1AAA, sent 29, received 29\n"
    "\n"
    "Incorrect regions (copied \xe2\x86\x92 the station's own log): 1\n"
    "  #6 2026-12-05 10:25 40 CW QQ3CCC 29: region KV \xe2\x86\x92 MO\n"
    "    log of QQ3CCC: 2026-12-05 10:25 40 CW QQ1AAA, sent 29, received 29\n"
    "\n"
    "Incorrect zones (copied \xe2\x86\x92 the station's own log): 1\n"
    "  #7 2026-12-05 10:30 15 CW QQ2BBB 30: zone 31 \xe2\x86\x92 30\n"
    "    log of QQ2BBB: 2026-12-05 10:30 15 CW QQ1AAA, sent 30, received 29\n"
    "\n"
    "Wrong band (this log \xe2\x86\x92 the other log): 1\n"
    "  #8 2026-12-05 10:35 20 CW QQ2BBB 30: 20 CW \xe2\x86\x92 40 CW\n"
    "    log of QQ2BBB: 2026-12-05 10:35 40 CW QQ1AAA, sent 30, received 29\n"
    "\n"
    "Duplicates: 1\n"
    "  #9 2026-12-05 10:40 20 CW QQ2BBB 30: a second contact with QQ2BBB on"
    " 20 CW\n"
    "    log of QQ2BBB: 2026-12-05 10:00 20 CW QQ1AAA, sent 30, received 29\n"
    "\n"
    "Outside the contest period: 1\n"
    "  #11 2026-12-05 13:00 20 CW QQ3CCC 29: outside the contest period\n"
    "\n"
    "Unique calls (kept): 1\n"
    "  #5 2026-12-05 10:20 20 CW QQ9ZZZ 25: in no other log, and no"
    " participant\n"
    "\n"
    "Stations that miscopied your call (no penalty to you): 1\n"
    "  #10 2026-12-05 10:45 20 CW QQ2BBB 30: QQ2BBB logged QQ1AXA for QQ1AAA\n"
    "    log of QQ2BBB: 2026-12-05 10:46 20 CW QQ1AXA, sent 30, received 29\n";

// Log index 0 gives the file name report-0001-QQ1AAA.txt.
TEST(ParticipantReportTest, TextHoldsEveryRemovedContactWithItsEvidence) {
  const CommitteeReport r = HandCheckedReport();
  EXPECT_EQ(kExpectedText, ParticipantText(r, 0));
  EXPECT_EQ("report-0001-QQ1AAA.txt", ParticipantTextName(r, 0));
}

// The comparison starts at "Claimed score:" to skip the policy paragraph, which kExpectedText
// already fixes. With no penalty the Penalty line is absent. The miscopied-by section still
// appears because QQ1AAA busted this log's call.
TEST(ParticipantReportTest, ALogWithNothingRemovedSaysSo) {
  const CommitteeReport r = HandCheckedReport();
  const std::string text = ParticipantText(r, 2);
  ASSERT_NE(std::string::npos, text.find("Claimed score:"));
  EXPECT_EQ(
    "Claimed score:     40\n"
    "Checked score:     40\n"
    "Reduction:         0.0 %\n"
    "Contacts removed:  0 of 3 (error rate 0.0 %)\n"
    "Clock offset:      0 (none found)\n"
    "Multipliers lost:  none\n"
    "\n"
    "Stations that miscopied your call (no penalty to you): 1\n"
    "  #1 2026-12-05 10:06 20 CW QQ1AAA 29: QQ1AAA logged QQ3CXC for QQ3CCC\n"
    "    log of QQ1AAA: 2026-12-05 10:05 20 CW QQ3CXC, sent 29, received 29\n"
    "\n"
    "No contact was removed.\n",
      text.substr(text.find("Claimed score:")));
}

// These cases show seconds printed only when they are not zero, and hours not rolled into days:
// 86400 s is +24 h 0 min.
TEST(ParticipantReportTest, OffsetsSayWhichWayTheClockWasOff) {
  const struct {
    const char* name;
    int32_t seconds;
    const char* text;
  } cases[] = {
      {"none", 0, "0 (none found)"},
      {"minutes ahead", 600, "+10 min (this log's clock was ahead)"},
      {"hours behind", -7230, "-2 h 0 min 30 s (this log's clock was behind)"},
      {"a day ahead", 86400, "+24 h 0 min (this log's clock was ahead)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, OffsetText(c.seconds));
  }
}

// Only substrings are checked, so the page may change around them. The nothing-removed paragraph
// must be absent for log 0 and present for log 2.
TEST(ParticipantReportTest, CheckPageShowsTheSameSections) {
  const CommitteeReport r = HandCheckedReport();
  const std::string page = CommitteeCheckPage(r, 0);
  const struct {
    const char* name;
    const char* html;
  } cases[] = {
      {"policy on top", "<p class=\"note\" id=\"policy\">Checked score: "},
      {"claimed and checked",
       "<tr><th class=\"text\">Claimed score</th><td class=\"text wrap\">55"
       "</td></tr>\n<tr><th class=\"text\">Checked score</th><td "
       "class=\"text wrap\">45</td></tr>\n"},
      {"incorrect call with the evidence",
       "<tr><td>2</td><td class=\"text\">2026-12-05 10:05</td><td "
       "class=\"text\">20</td><td class=\"text\">CW</td><td class=\"text\">"
       "QQ3CXC</td><td class=\"text wrap\">QQ3CXC \xe2\x86\x92 QQ3CCC</td>"
       "<td class=\"text wrap\">log of QQ3CCC: 2026-12-05 10:06 20 CW QQ1AAA, "
       "sent 29, received 29</td></tr>\n"},
      {"exchange copied and sent",
       "<td class=\"text wrap\">28 \xe2\x86\x92 29</td>"},
      {"miscopied by another station",
       "<table id=\"miscopied-by\" class=\"compact\">"},
      {"link to the text", "<a href=\"report-0001-QQ1AAA.txt\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(std::string::npos, page.find(c.html)) << page;
  }
  EXPECT_EQ(std::string::npos, page.find("nothing-removed"));
  EXPECT_NE(std::string::npos,
            CommitteeCheckPage(r, 2).find(
                "<p id=\"nothing-removed\">No contact was removed.</p>"));
}

// Row attributes carry the claimed score, checked score and place; tied logs share a place, so
// both logs at 40 are second. In the costliest-logs rows, QQ2BBB's one not-in-log is QQ1AAA's #3,
// which is missing from QQ2BBB's log.
TEST(CommitteeResultsTest, PageRanksByCheckedScoreWithSharedPlaces) {
  const std::string page = CommitteeResultsPage(HandCheckedReport());
  const struct {
    const char* name;
    const char* html;
  } cases[] = {
      {"first", "<tr data-call=\"QQ1AAA\" data-score=\"55\" data-checked=\"45\" "
                "data-place=\"1\"><td>1</td>"},
      {"second", "<tr data-call=\"QQ2BBB\" data-score=\"44\" "
                 "data-checked=\"40\" data-place=\"2\"><td>2</td>"},
      {"tied second", "<tr data-call=\"QQ3CCC\" data-score=\"40\" "
                      "data-checked=\"40\" data-place=\"2\"><td>2</td>"},
      {"claimed, checked, reduction and error rate",
       "<td>55</td><td><b>45</b></td><td>18.2</td><td>72.7</td>"},
      {"policy", "Penalty: 1 contact&#39;s worth for each contact not in log"},
      {"missing logs", "<h2>Missing logs</h2>\n<p class=\"note\">Calls that "
                       "at least 3 logs worked and that sent no log"},
      {"costliest logs",
       "<tr><td class=\"text\">QQ1AAA</td><td>0</td><td>1</td><td>1</td>"
       "</tr>\n<tr><td class=\"text\">QQ2BBB</td><td>1</td><td>0</td><td>1"
       "</td></tr>\n<tr><td class=\"text\">QQ3CCC</td>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(std::string::npos, page.find(c.html)) << page;
  }
}

// The reduction (44 - 40) / 44 is 9.1 % and one removed of four is 25.0 %; QQ3CCC lost nothing, so
// both its figures read 0.0.
TEST(CommitteeResultsTest, CsvHoldsPlacesAndBothScores) {
  CommitteeReport r = HandCheckedReport();
  EXPECT_EQ(
      "category,place,call,claimed,checked,reduction_percent,contacts,"
      "removed,error_rate_percent\r\n"
      "SINGLE-OP,1,QQ1AAA,55,45,18.2,11,8,72.7\r\n"
      "SINGLE-OP,2,QQ2BBB,44,40,9.1,4,1,25.0\r\n"
      "SINGLE-OP,2,QQ3CCC,40,40,0.0,3,0,0.0\r\n",
      ResultsCsv(r));
  // A category as a log wrote it, quoted; a log not scored again keeps its
  // claimed score and leaves the checked fields empty.
  r.ranking[0].category = "MULTI, \"2\"";
  // An empty CheckedScore leaves checked, reduction and error rate blank. Contacts and removed are
  // still written, and QQ3CCC keeps place 2 from the ranking.
  r.logs[2].checked = CheckedScore();
  EXPECT_EQ(
      "category,place,call,claimed,checked,reduction_percent,contacts,"
      "removed,error_rate_percent\r\n"
      "\"MULTI, \"\"2\"\"\",1,QQ1AAA,55,45,18.2,11,8,72.7\r\n"
      "\"MULTI, \"\"2\"\"\",2,QQ2BBB,44,40,9.1,4,1,25.0\r\n"
      "\"MULTI, \"\"2\"\"\",2,QQ3CCC,40,,,3,0,\r\n",
      ResultsCsv(r));
}

// Findings cover contacts #2 to #11, so findings[i] is contact i + 2: f[0] is #2, f[2] is #4, f[4]
// is #6, f[5] is #7 and f[8] is #10.
TEST(CommitteeResultsTest, JsonKeepsItsShapeWithScoresFlagsAndValues) {
  const nlohmann::json doc =
      nlohmann::json::parse(CommitteeJson(HandCheckedReport()));
  const nlohmann::json& a = doc["logs"][0];
  EXPECT_EQ(55, a["claimedScore"]);
  EXPECT_EQ(45, a["checkedScore"]);
  EXPECT_EQ(3725, a["clockOffsetSeconds"]);
  EXPECT_EQ(18.2, a["reductionPercent"]);
  EXPECT_EQ(72.7, a["errorRatePercent"]);
  EXPECT_EQ(10, a["penalty"]);
  // Every contact but the confirmed first one is a finding.
  std::vector<std::string> seen;
  // A finding that is not removed, such as the unique #5 or #10 miscopied by the other log, is
  // written here as "kept".
  for (const nlohmann::json& f : a["findings"]) {
    seen.push_back(std::to_string(f["contact"].get<int>()) + " " +
                   f["verdict"].get<std::string>() + " " +
                   (f["removed"].get<bool>() ? f["removal"].get<std::string>()
                                             : std::string("kept")));
  }
  EXPECT_EQ((std::vector<std::string>{
                "2 bustedCall incorrect call", "3 notInLog not in log",
                "4 confirmed incorrect exchange", "5 unique kept",
                "6 confirmed incorrect region", "7 confirmed incorrect zone",
                "8 wrongBand wrong band", "9 duplicate duplicate",
                "10 bustedCall kept",
                "11 outOfPeriod outside the contest period"}),
            seen);
  const nlohmann::json& f = a["findings"];
  // otherLoggedCall is what c's partner contact logged for this station, QQ1AAA.
  EXPECT_EQ("thisLog", f[0]["miscopiedBy"]);
  EXPECT_EQ("QQ1AAA", f[0]["otherLoggedCall"]);
  EXPECT_EQ(true, f[2]["exchangeMismatch"]);
  EXPECT_EQ("28", f[2]["exchangeReceived"]);
  EXPECT_EQ("29", f[2]["otherSent"]);
  EXPECT_EQ(true, f[4]["regionMismatch"]);
  EXPECT_EQ("KV", f[4]["regionLogged"]);
  EXPECT_EQ("MO", f[4]["otherRegion"]);
  EXPECT_EQ(true, f[5]["zoneMismatch"]);
  EXPECT_EQ(31, f[5]["zoneLogged"]);
  EXPECT_EQ(30, f[5]["otherZone"]);
  EXPECT_EQ("otherLog", f[8]["miscopiedBy"]);
  // f[3] is #5, the unique call, which has no partner log, so no otherLog key is present.
  EXPECT_FALSE(f[3].contains("otherLog"));

  // Only the two policy keys are compared; with removeUnique false, #5 is kept.
  EXPECT_EQ((nlohmann::json{{"removeUnique", false}, {"penaltyContacts", 1}}),
            (nlohmann::json{{"removeUnique", doc["policy"]["removeUnique"]},
                            {"penaltyContacts",
                             doc["policy"]["penaltyContacts"]}}));
  const nlohmann::json& ranked = doc["ranking"][0]["logs"];
  ASSERT_EQ(3u, ranked.size());
  EXPECT_EQ((std::vector<int>{1, 2, 2}),
            (std::vector<int>{ranked[0]["place"], ranked[1]["place"],
                              ranked[2]["place"]}));
  EXPECT_EQ(45, ranked[0]["score"]);
  EXPECT_EQ(55, ranked[0]["claimedScore"]);
  // No call outside the three logs was worked by three of them, since QQ9ZZZ is in one log only,
  // so the list is empty at minimum 3.
  EXPECT_EQ(3, doc["missingLogMinimum"]);
  EXPECT_EQ(nlohmann::json::array(), doc["missingLogs"]);
  // The logs come out as QQ1AAA, QQ2BBB, QQ3CCC, each with its notInLog and busted counts, all
  // totalling 1.
  EXPECT_EQ((nlohmann::json{{{"call", "QQ1AAA"}, {"notInLog", 0}, {"busted", 1}},
                            {{"call", "QQ2BBB"}, {"notInLog", 1}, {"busted", 0}},
                            {{"call", "QQ3CCC"}, {"notInLog", 0}, {"busted", 1}}}),
            doc["costliestLogs"]);
}

// Four logs: QQ6ONE and QQ8MIS worked by three of them (QQ8MIS twice by
// one), QQ7RAR by two; QQ8MIS once more as a call the fourth log busted.
TEST(ContestFindingsTest, MissingLogsCountEachLogOnceAndSkipItsBusts) {
  // QQ8MIS counts as three logs even though log 0 has it twice, and log 3's contact is left out as
  // its own bust. QQ2B sends a log, so it is never listed as missing.
  CommitteeReport r;
  r.checkLogs.resize(4);
  r.check.verdicts.resize(4);
  const char* own[] = {"QQ1A", "QQ2B", "QQ3C", "QQ4D"};
  const std::vector<std::vector<const char*>> worked = {
      {"QQ8MIS", "QQ8MIS", "QQ7RAR", "QQ6ONE", "QQ2B"},
      {"QQ8MIS", "QQ7RAR", "QQ6ONE"},
      {"QQ6ONE", "QQ8MIS"},
      {"QQ8MIS"}};
  for (std::size_t l = 0; l < 4; ++l) {
    r.checkLogs[l].call = own[l];
    for (const char* call : worked[l]) {
      CheckContact c;
      c.call = call;
      r.checkLogs[l].contacts.push_back(c);
      r.check.verdicts[l].push_back(ContactVerdict());
    }
  }
  // Marking log 3's only contact as busted by that log keeps QQ8MIS from reaching four logs.
  r.check.verdicts[3][0].verdict = Verdict::kBustedCall;
  r.check.verdicts[3][0].miscopied = Miscopied::kByThisLog;
  const struct {
    const char* name;
    int32_t minimum;
    std::vector<std::pair<std::string, int32_t>> missing;
  } cases[] = {
      {"three logs", 3, {{"QQ6ONE", 3}, {"QQ8MIS", 3}}},
      {"two logs", 2, {{"QQ6ONE", 3}, {"QQ8MIS", 3}, {"QQ7RAR", 2}}},
      {"four logs", 4, {}},
  };
  // The expected lists run from highest count to lowest, with equal counts ordered by call; at
  // minimum 4 nothing qualifies.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, int32_t>> found;
    for (const MissingLog& m : MissingLogs(r, c.minimum))
      found.emplace_back(m.call, m.workedBy);
    EXPECT_EQ(c.missing, found);
  }
}

TEST(ContestFindingsTest, CostliestLogsAreCutToTheMostAsked) {
  const CommitteeReport r = HandCheckedReport();
  // All three logs total 1, so cutting to two keeps logs 0 and 1; the second has one not-in-log
  // and no bust.
  const std::vector<CostlyLog> two = CostliestLogs(r, 2);
  ASSERT_EQ(2u, two.size());
  EXPECT_EQ(0u, two[0].checkLog);
  EXPECT_EQ(1u, two[1].checkLog);
  EXPECT_EQ(1, two[1].notInLog);
  EXPECT_EQ(0, two[1].busted);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

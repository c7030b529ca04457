/*
 * Tests the output side of the report. Texts and file names are escaped and converted to UTF-8;
 * the operator JSON and page come from a hand-made report; the committee JSON, pages and output
 * folders come from small cross-checked logs. Every committee test fills CommitteeReport in the
 * same order: checkLogs first, then CrossCheckLogs into r.check, then one CommitteeLog per file.
 * Each CommitteeLog's checkLog indexes checkLogs, and its counts come from CountVerdicts on that
 * log's verdicts. The JSON is parsed back so the tests check values and not formatting.
 */
#include "report/report_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "committee/committee_json.h"
#include "committee/committee_output.h"
#include "committee/committee_pages.h"
#include "committee/cross_check.h"
#include "report/html_page.h"
#include "report/operator_page.h"
#include "report/report_json.h"

namespace zmtcup {
namespace report {
namespace {

// Html converts code page 1251 to UTF-8 and escapes the five markup characters. Control bytes
// other than tab are each replaced by the same three-byte sequence.
TEST(HtmlTextTest, LogAndModuleTextsBecomeSafeUtf8) {
  struct Case {
    const char* name;
    std::string cp1251;
    std::string html;
  };
  const Case cases[] = {
      {"plain", "QQ1ABC", "QQ1ABC"},
      {"markup is shown, not obeyed", "<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
      // "Участник"
      {"code page 1251", "\xd3\xf7\xe0\xf1\xf2\xed\xe8\xea",
       "\xd0\xa3\xd1\x87\xd0\xb0\xd1\x81\xd1\x82\xd0\xbd\xd0\xb8\xd0\xba"},
      {"control characters", std::string("A\x01\x7f\tB", 5),
       "A\xef\xbf\xbd\xef\xbf\xbd\tB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.html, Html(c.cp1251));
  }
}

// HtmlName keeps a valid UTF-8 sequence and converts any other byte as code page 1251, deciding
// sequence by sequence, so one string can mix both. It replaces direction controls and wraps the
// name in bdi so it cannot change the direction of the text around it.
TEST(HtmlTextTest, FileNamesKeepUtf8AndReadOtherBytesAsCodePage1251) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string html;
  };
  // A lead byte with nothing after it fails as UTF-8, so it is converted as a 1251 byte.
  const Case cases[] = {
      {"ASCII", "logs/QQ1ABC.adi", "logs/QQ1ABC.adi"},
      // "логи", as a Linux file name holds it
      {"UTF-8 stays", "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/a.adi",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/a.adi"},
      // "логи" in code page 1251, as a Windows name holds it
      {"code page 1251", "\xeb\xee\xe3\xe8/a.adi",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/a.adi"},
      {"a cut UTF-8 sequence is not UTF-8", "a\xd0", "a\xd0\xa0"},
      {"markup", "<a>.adi", "&lt;a&gt;.adi"},
      // "логи/a.adi: поле" with the name in UTF-8 and the value in 1251
      {"a UTF-8 name beside a code page 1251 value",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/a.adi: \xef\xee\xeb\xe5",
       "\xd0\xbb\xd0\xbe\xd0\xb3\xd0\xb8/a.adi: "
       "\xd0\xbf\xd0\xbe\xd0\xbb\xd0\xb5"},
      {"a right-to-left override", "a\xe2\x80\xaeidb.exe",
       "a\xef\xbf\xbdidb.exe"},
      {"an isolate left open", "\xe2\x81\xa7x.adi", "\xef\xbf\xbdx.adi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ("<bdi>" + c.html + "</bdi>", HtmlName(c.bytes));
  }
}

// A report with one band, one hour, one score point and one new multiplier. Its path and calls
// hold markup characters and a 1251 byte, so the escaping tests catch them. The score of 21 is the
// 7 points times the 1 + 2 multipliers.
OperatorReport HandMade() {
  OperatorReport r;
  r.logPath = "log<1>.adi";
  r.own.call = "QQ1<ABC>";
  r.results.contestDate = "05.12.2026";
  r.results.ownCall = "QQ1<ABC>";
  ResultsRow row;
  row.band = "20";
  row.qsos = 3;
  row.points = 7;
  row.zmtMults = 1;
  row.ituMults = 2;
  row.cwQsos = 3;
  r.results.bands = {row};
  r.results.total = row;
  r.results.total.band = "Total";
  r.results.points = 7;
  r.results.zmtMults = 1;
  r.results.ituMults = 2;
  r.results.score = 21;
  r.bands = {"20"};
  // Both are 3, the same as the band row's qsos.
  r.contactsRead = r.accepted = 3;
  HourActivity hour;
  // Day 46361 at 10:00; the JSON test expects this hour start as "2026-12-05 10:00".
  hour.start = 46361LL * 86400 + 10 * 3600;
  hour.byBand = {3};
  hour.cw = 3;
  r.hours = {hour};
  ScorePoint point;
  // The point ends one hour after the hour's start, which the JSON gives as 11:00.
  point.end = hour.start + 3600;
  point.wholeLog = true;
  point.score = 21;
  point.points = 7;
  point.zmtMults = 1;
  point.ituMults = 2;
  r.scoreOverTime = {point};
  NewMultiplier m;
  m.record = 1;
  m.call = "QQ2\xc0";  // a byte of code page 1251 in a log's call
  m.band = "20";
  m.mode = "CW";
  m.message = "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 !";
  r.newMultipliers = {m};
  return r;
}

TEST(ReportOutputTest, OperatorJsonHoldsThePagesNumbers) {
  const OperatorReport r = HandMade();
  const nlohmann::json doc = nlohmann::json::parse(OperatorJson(r));
  EXPECT_EQ("QQ1<ABC>", doc["ownCall"]);
  EXPECT_EQ(21, doc["results"]["score"]);
  EXPECT_EQ(7, doc["results"]["bands"][0]["points"]);
  // The last score point must agree with the results total.
  EXPECT_EQ(doc["results"]["score"], doc["scoreOverTime"].back()["score"]);
  EXPECT_EQ("2026-12-05 11:00", doc["scoreOverTime"].back()["end"]);
  EXPECT_EQ("2026-12-05 10:00", doc["hours"][0]["start"]);
  EXPECT_EQ(3, doc["hours"][0]["byBand"][0]);
  EXPECT_EQ("QQ2\xd0\x90", doc["newMultipliers"][0]["call"]);  // "А"
  EXPECT_EQ("ITU", doc["newMultipliers"][0]["kind"]);
}

TEST(ReportOutputTest, OperatorPageEscapesEveryText) {
  const std::string page = OperatorPage(HandMade());
  // The raw call must not appear anywhere, and its escaped form must.
  EXPECT_EQ(std::string::npos, page.find("QQ1<ABC>"));
  EXPECT_NE(std::string::npos, page.find("QQ1&lt;ABC&gt;"));
  // The page holds no script element at all.
  EXPECT_EQ(std::string::npos, page.find("<script"));
  EXPECT_NE(std::string::npos, page.find("data-score=\"21\""));
  // No byte of code page 1251 is left: the page is UTF-8.
  EXPECT_EQ(std::string::npos, page.find("QQ2\xc0<"));
}

TEST(ReportOutputTest, CommitteeJsonListsFindingsAndMalformedLogs) {
  CommitteeReport r;
  r.checkLogs.resize(2);
  r.checkLogs[0].call = "QQ1AAA";
  r.checkLogs[1].call = "QQ2BBB";
  CheckContact c;
  c.call = "QQ2BBB";
  c.band = "20";
  c.mode = "CW";
  c.hasTime = true;
  c.time = 46361LL * 86400 + 10 * 3600;
  c.exchSent = "29";
  c.exchReceived = "16";
  r.checkLogs[0].contacts = {c};
  // QQ1AAA logged QQ2BBB, but QQ2BBB's log is empty, so the cross-check finds the contact missing
  // from QQ2BBB's log.
  r.check = CrossCheckLogs(r.checkLogs, {});
  CommitteeLog broken;
  broken.path = "x.adi";
  // readable is left at its default; the JSON test expects false for this log.
  broken.error = "x.adi: record 2 (line 9), field FREQ: bad";
  CommitteeLog good;
  good.path = "a.adi";
  good.readable = true;
  good.call = "QQ1AAA";
  good.checkLog = 0;
  good.counts = CountVerdicts(r.check.verdicts[0]);
  CommitteeLog other = good;
  other.call = "QQ2BBB";
  other.checkLog = 1;
  other.counts = CountVerdicts(r.check.verdicts[1]);
  // The broken log comes first, so r.logs index 1 is checkLog 0; the JSON and the page names
  // follow r.logs.
  r.logs = {broken, good, other};

  const nlohmann::json doc = nlohmann::json::parse(CommitteeJson(r));
  ASSERT_EQ(3u, doc["logs"].size());
  EXPECT_FALSE(doc["logs"][0]["readable"]);
  EXPECT_EQ(broken.error, doc["logs"][0]["error"]);
  EXPECT_EQ(1, doc["logs"][1]["check"]["notInLog"]);
  ASSERT_EQ(1u, doc["logs"][1]["findings"].size());
  EXPECT_EQ("notInLog", doc["logs"][1]["findings"][0]["verdict"]);
  EXPECT_EQ("QQ2BBB", doc["logs"][1]["findings"][0]["otherLog"]);
  // QQ2BBB logged nothing, so it has no findings.
  EXPECT_EQ(0u, doc["logs"][2]["findings"].size());

  // The folder a committee gets: the results page, a check page and a text
  // report per readable log, or the one JSON file.
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zmt-report-output").string();
  // Clears the parent folder, so the listing below holds only what these two writes made.
  std::filesystem::remove_all(folder);
  std::string error;
  ASSERT_TRUE(
      WriteCommitteeOutput(r, folder + "/html", ReportFormat::kHtml, &error))
      << error;
  ASSERT_TRUE(
      WriteCommitteeOutput(r, folder + "/json", ReportFormat::kJson, &error))
      << error;
  std::set<std::string> files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files.insert(entry.path().lexically_relative(folder).generic_string());
  // Only readable logs get a check page and a text report. They are numbered by their place in
  // r.logs plus one, so the broken log still takes number 1 and the others are 0002 and 0003.
  EXPECT_EQ((std::set<std::string>{
                "html/index.html", "html/check-0002-QQ1AAA.html",
                "html/check-0003-QQ2BBB.html", "html/report-0002-QQ1AAA.txt",
                "html/report-0003-QQ2BBB.txt", "json/committee.json"}),
            files);
  std::filesystem::remove_all(folder);
  // The folder cannot be created here, so the write fails and the error starts with the path.
  EXPECT_FALSE(WriteCommitteeOutput(r, "/proc/zmt-report-output",
                                    ReportFormat::kHtml, &error));
  EXPECT_EQ(0u, error.find("/proc/zmt-report-output"));

  const std::string page = CommitteeResultsPage(r);
  EXPECT_NE(std::string::npos, page.find("record 2 (line 9), field FREQ: bad"));
  // CheckPageName takes the index into r.logs, not into checkLogs.
  EXPECT_EQ("check-0002-QQ1AAA.html", CheckPageName(r, 1));
  const std::string check = CommitteeCheckPage(r, 1);
  EXPECT_NE(std::string::npos, check.find("not in the log of QQ2BBB"));
}

// QQ1AAA logged QQ2BXB where QQ2BBB logged QQ1AAA: both check pages list
// the bust, each saying which side miscopied; the JSON says the same.
TEST(ReportOutputTest, BustedCallOnBothCheckPages) {
  CommitteeReport r;
  r.checkLogs.resize(2);
  r.checkLogs[0].call = "QQ1AAA";
  r.checkLogs[1].call = "QQ2BBB";
  CheckContact a;
  a.call = "QQ2BXB";
  a.band = "20";
  a.mode = "CW";
  a.hasTime = true;
  a.time = 46361LL * 86400 + 10 * 3600;
  a.exchSent = a.exchReceived = "29";
  CheckContact b = a;
  b.call = "QQ1AAA";
  // The contacts are a minute apart and still paired; each page quotes the time from the other
  // log, 10:01 and 10:00.
  b.time += 60;
  r.checkLogs[0].contacts = {a};
  r.checkLogs[1].contacts = {b};
  r.check = CrossCheckLogs(r.checkLogs, {});
  for (int i = 0; i < 2; ++i) {
    CommitteeLog log;
    log.path = i == 0 ? "a.adi" : "b.adi";
    log.readable = true;
    log.call = r.checkLogs[i].call;
    log.checkLog = i;
    log.counts = CountVerdicts(r.check.verdicts[i]);
    r.logs.push_back(log);
  }
  // The one bust is counted on both sides.
  EXPECT_EQ(1, r.logs[0].counts.bustedCall);
  EXPECT_EQ(1, r.logs[1].counts.bustedCall);
  EXPECT_NE(std::string::npos,
            CommitteeCheckPage(r, 0).find(
                "this log miscopied the call: QQ2BXB differs by one "
                "character from QQ2BBB, whose log has this contact with "
                "QQ1AAA at 2026-12-05 10:01"));
  EXPECT_NE(std::string::npos,
            CommitteeCheckPage(r, 1).find(
                "QQ1AAA miscopied this log's call: the log of QQ1AAA has "
                "this contact with QQ2BXB at 2026-12-05 10:00"));
  const nlohmann::json doc = nlohmann::json::parse(CommitteeJson(r));
  // miscopiedBy tells which side miscopied, and otherLoggedCall is the call the other log wrote
  // down.
  EXPECT_EQ("thisLog", doc["logs"][0]["findings"][0]["miscopiedBy"]);
  EXPECT_EQ("QQ1AAA", doc["logs"][0]["findings"][0]["otherLoggedCall"]);
  EXPECT_EQ("otherLog", doc["logs"][1]["findings"][0]["miscopiedBy"]);
  EXPECT_EQ("QQ2BXB", doc["logs"][1]["findings"][0]["otherLoggedCall"]);
}

// A log's warnings on the results page, the first ten of each, and all of
// them in the JSON.
TEST(ReportOutputTest, WarningsOfTheLogsAreListed) {
  CommitteeReport r;
  r.checkLogs.resize(1);
  r.checkLogs[0].call = "QQ1AAA";
  r.check = CrossCheckLogs(r.checkLogs, {});
  CommitteeLog log;
  log.path = "logs/a.adi";
  log.readable = true;
  log.call = "QQ1AAA";
  log.checkLog = 0;
  // Twelve warnings, record i on line i + 1.
  for (int i = 1; i <= 12; ++i) {
    log.warnings.push_back("logs/a.adi: record " + std::to_string(i) +
                           " (line " + std::to_string(i + 1) +
                           "), field TIME_ON: missing");
  }
  r.logs = {log};
  const std::string page = CommitteeResultsPage(r);
  // The page shows the first ten warnings and then an "and 2 more" row, with the path cut to its
  // file name both in the log column and in the warning text.
  EXPECT_NE(std::string::npos,
            page.find("<tr><td class=\"text\"><bdi>a.adi</bdi></td><td "
                      "class=\"text wrap\"><bdi>a.adi: record 10 (line 11), "
                      "field TIME_ON: missing</bdi></td></tr>\n<tr><td "
                      "class=\"text\"><bdi>a.adi</bdi></td><td "
                      "class=\"text\">and 2 more</td></tr>"));
  EXPECT_EQ(std::string::npos, page.find("record 11 "));
  const nlohmann::json doc = nlohmann::json::parse(CommitteeJson(r));
  // The JSON keeps all twelve, unshortened.
  ASSERT_EQ(12u, doc["logs"][0]["warnings"].size());
  EXPECT_EQ(log.warnings[11], doc["logs"][0]["warnings"][11]);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

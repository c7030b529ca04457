// zmtcup report as a user runs it: one log's page and JSON through the real
// plug-in, read and checked as zmtcup score reads them, and nothing the
// user has lost when a run fails.

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

using Json = nlohmann::json;

class ReportTest : public ZmtcupTest {
 protected:
  Json JsonOf(const Outcome& run) {
    EXPECT_EQ(0, run.status) << run.err;
    return Json::parse(run.out, nullptr, false);
  }

  // The demo log and its call-history file in the working folder.
  void UseTheDemo() {
    Write("demo.adi", ReadFile(ZMT_REPORT_EXAMPLES "/zmt-cup-demo.adi"));
    Write("Plugins/ZMT_CallHistory.txt",
          ReadFile(ZMT_REPORT_EXAMPLES "/Plugins/ZMT_CallHistory.txt"));
  }
};

// The module's text as zmtcup prints it: UTF-8, LF line ends.
std::string Utf8Results() {
  std::string text = kResults;
  Replace(&text, "\xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA",
          "\xD0\xA3\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA");
  std::string lf;
  for (char c : text)
    if (c != '\r') lf += c;
  return lf;
}

TEST_F(ReportTest, SmallLogThroughThePlugin) {
  const Json r =
      JsonOf(Zmtcup(std::string("report log.adi --format json") + kOwnStation));
  ASSERT_FALSE(r.is_discarded());
  // The hand-worked results of the fixture log (see kResults).
  EXPECT_EQ(0u, r["resultsText"].get<std::string>().find(Utf8Results()));
  EXPECT_EQ(10, r["results"]["points"]);
  EXPECT_EQ(1, r["results"]["zmt"]);
  EXPECT_EQ(4, r["results"]["itu"]);
  EXPECT_EQ(50, r["results"]["score"]);
  EXPECT_EQ((Json{{"band", "40"},
                  {"qsos", 2},
                  {"points", 8},
                  {"zmt", 0},
                  {"itu", 2},
                  {"cw", 1},
                  {"ssb", 0}}),
            r["results"]["bands"][0]);
  EXPECT_EQ(6, r["contactsRead"]);
  EXPECT_EQ(4, r["accepted"]);
  EXPECT_EQ(2, r["refused"]);
  // All in the hour from 09:00: the accepted contacts by band (40 m, then
  // 20 m as the results order them) and by mode; one point, the whole log.
  EXPECT_EQ((Json::array({{{"start", "2026-12-06 09:00"},
                           {"byBand", {2, 2}},
                           {"cw", 2},
                           {"ssb", 1},
                           {"bpsk63", 1}}})),
            r["hours"]);
  ASSERT_EQ(1u, r["scoreOverTime"].size());
  EXPECT_EQ(50, r["scoreOverTime"][0]["score"]);
  EXPECT_EQ(true, r["scoreOverTime"][0]["wholeLog"]);
  EXPECT_EQ((Json::array(
                {{{"reason", "No contest mode"},
                  {"lines",
                   {"QSO: 14080  RTTY  2026-12-06 0925  QQ9ZZ  599  29  QQ5IJ  "
                    "599  031 No contest mode "}}},
                 {{"reason", "No RX number"},
                  {"lines",
                   {"QSO: 7010  CW  2026-12-06 0930  QQ9ZZ  599  29  QQ6KL  "
                    "599  No RX number"}}}})),
            r["refusedByReason"]);
  // The plug-in's own files, as a scoring run leaves them.
  EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
  EXPECT_NE(std::string::npos, Read("Plugins/KESTA.ini").find("Claimed=50"));
}

TEST_F(ReportTest, PageOnStandardOutputOrInTheFileNamed) {
  const Outcome out = Zmtcup(std::string("report log.adi") + kOwnStation);
  EXPECT_EQ(0, out.status) << out.err;
  EXPECT_EQ("", out.err);
  EXPECT_EQ(0u, out.out.find("<!DOCTYPE html>\n"));
  EXPECT_NE(std::string::npos, out.out.find("data-score=\"50\""));
  EXPECT_NE(std::string::npos, out.out.find("<pre>" + Utf8Results()));

  const Outcome file =
      Zmtcup(std::string("report log.adi -o page.html") + kOwnStation);
  EXPECT_EQ(0, file.status) << file.err;
  EXPECT_EQ("written: page.html\n", file.out);
  EXPECT_EQ(out.out, Read("page.html"));
  EXPECT_EQ(
      "./Plugins/KESTA.ini\n./Plugins/ZMT_CallHistory.txt\n"
      "./Plugins/zmtcup.lock\n./QQ9ZZ-ubn.txt\n./log.adi\n./page.html\n",
      Files());
}

// The operator's page of the demo log holds what zmtcup score gives for it.
TEST_F(ReportTest, DemoLogAgreesWithScore) {
  UseTheDemo();
  const Outcome scored = Zmtcup("score demo.adi --format json");
  const Json score = JsonOf(scored);
  const Json r = JsonOf(Zmtcup("report demo.adi --format json"));
  ASSERT_FALSE(score.is_discarded());
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ(score["bands"], r["results"]["bands"]);
  EXPECT_EQ(score["total"], r["results"]["total"]);
  EXPECT_EQ(score["score"]["score"], r["results"]["score"]);
  EXPECT_EQ(score["own"]["call"], r["ownCall"]);
  EXPECT_EQ(321, r["contactsRead"]);
  EXPECT_EQ(score["refused"].size(), r["refused"].get<std::size_t>());
  EXPECT_EQ(score["repeats"].size(), r["repeats"].size());
  // The score over the contest ends at the module's score.
  EXPECT_EQ(score["score"]["score"], r["scoreOverTime"].back()["score"]);

  // The page shows the results text as score prints it.
  const Outcome text = Zmtcup("score demo.adi");
  const Outcome page = Zmtcup("report demo.adi");
  EXPECT_EQ(0, page.status) << page.err;
  const std::string results = text.out.substr(0, text.out.find("Score: "));
  EXPECT_NE(std::string::npos, page.out.find("<pre>" + results));
}

// A log is read as zmtcup score reads it: a malformed one is refused with
// the same message and nothing is written; warnings are told alike.
TEST_F(ReportTest, ReadsWhatScoreReads) {
  const struct {
    const char* name;
    const char* log;
    const char* options;
  } kCases[] = {
      {"value past the end",
       "x<eoh>\n<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B<BAND:19>20m<EOR>\n", ""},
      {"frequency that is no number",
       "<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B<FREQ:3>abc<EOR>\n", ""},
      {"a Cabrillo log", "START-OF-LOG: 3.0\r\nCALLSIGN: QQ9ZZ\r\n", ""},
      {"a field given twice, with --strict",
       "<CALL:4>QQ1A<FREQ:6>14.025<FREQ:6>14.026<MODE:2>CW<EOR>\n",
       " --strict"},
      {"a line break in a call",
       "<CALL:5>QQ\r1A<FREQ:6>14.025<MODE:2>CW<EOR>\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Write("bad.adi", c.log);
    const std::string args = std::string(" bad.adi") + c.options + kOwnStation;
    const Outcome score = Zmtcup("score" + args);
    const Outcome report = Zmtcup("report -o page.html" + args);
    EXPECT_EQ(1, report.status);
    EXPECT_EQ("", report.out);
    EXPECT_EQ(score.err, report.err);
    EXPECT_EQ(0u, report.err.find("zmtcup: bad.adi: "));
    EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./bad.adi\n./log.adi\n", Files());
  }

  Write("w.adi",
        "<EOH>\n"
        "<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m"
        "<MODE:2>CW<STX:2>29<SRX:2>30\n<COMMENT:1>a<COMMENT:1>b<EOR>\n"
        "<CALL:5>QQ2CD<QSO_DATE:8>20261206<FREQ:5>7.010<MODE:2>CW<STX:2>29"
        "<SRX:2>30<EOR>\n");
  const Outcome score = Zmtcup(std::string("score w.adi") + kOwnStation);
  const Outcome report =
      Zmtcup(std::string("report w.adi --format json") + kOwnStation);
  EXPECT_EQ(0, report.status) << report.err;
  EXPECT_EQ(score.err, report.err);
  EXPECT_EQ(
      "zmtcup: warning: w.adi: record 1 (line 3), field COMMENT: the field "
      "appears again (first on line 3); the last value is used\n"
      "zmtcup: warning: w.adi: record 1 (line 2), field FREQ: missing; the "
      "lower edge of the band 20m, 14000000 Hz, is handed over\n"
      "zmtcup: warning: w.adi: record 2 (line 4), field TIME_ON: missing; "
      "the contact is handed over at 00:00\n"
      "zmtcup: warning: 2 contacts have no ITUZ, and there is no country "
      "file: handed over in ITU zone 0, the first w.adi record 1 (QQ1AB); "
      "give --cty FILE, a cty.dat country file (Debian's tlf package "
      "installs one in /usr/share/tlf)\n",
      report.err);
  const Json r = Json::parse(report.out, nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  ASSERT_EQ(3u, r["warnings"].size());
  EXPECT_EQ(
      "w.adi: record 2 (line 4), field TIME_ON: missing; the contact is "
      "handed over at 00:00",
      r["warnings"][2]);
}

TEST_F(ReportTest, SeveralLogsAndStandardInputAreReportedAsOne) {
  const std::string log = kLog;
  const std::size_t half = log.find("<CALL:5>QQ4GH");
  Write("a.adi", log.substr(0, half));
  Write("b.adi", log.substr(half));
  const Json r = JsonOf(Zmtcup(std::string("report - b.adi --format json") +
                               kOwnStation + " < a.adi"));
  ASSERT_FALSE(r.is_discarded());
  EXPECT_EQ("standard input, b.adi", r["log"]);
  EXPECT_EQ(6, r["contactsRead"]);
  EXPECT_EQ(50, r["results"]["score"]);
}

TEST_F(ReportTest, OwnStationAsScoreTakesIt) {
  // From the log when no option gives it.
  std::string log = kLog;
  Replace(&log, "<EOR>",
          "<STATION_CALLSIGN:5>QQ9ZZ<MY_ITU_ZONE:2>29<MY_STATE:2>MA<EOR>");
  Write("own.adi", log);
  Json r = JsonOf(Zmtcup("report own.adi --format json"));
  EXPECT_EQ("QQ9ZZ", r["ownCall"]);
  EXPECT_EQ(50, r["results"]["score"]);
  // The options win over the log.
  r = JsonOf(Zmtcup("report own.adi --format json --call qq8yy/p"));
  EXPECT_EQ("QQ8YY/P", r["ownCall"]);
  EXPECT_NE("<missing>", Read("QQ8YY_P-ubn.txt"));

  const Outcome missing = Zmtcup("report log.adi --zone 29");
  EXPECT_EQ(2, missing.status);
  EXPECT_EQ(
      "zmtcup report: no own call sign: give --call (the log has no "
      "STATION_CALLSIGN or OPERATOR); no own region: give --region (the log "
      "has no MY_STATE)\n",
      missing.err);

  Replace(&log, "<MY_ITU_ZONE:2>29", "<MY_ITU_ZONE:2>2x");
  Write("own.adi", log);
  const Outcome zone = Zmtcup("report own.adi");
  EXPECT_EQ(1, zone.status);
  EXPECT_EQ(
      "zmtcup: own.adi: record 1 (line 3), field MY_ITU_ZONE: '2x' is not an "
      "ITU zone\n",
      zone.err);
  EXPECT_EQ(Zmtcup("score own.adi").err, zone.err);
}

// The page and the logs are named against the folder the command was given
// in; the plug-in's files land in --dir.
TEST_F(ReportTest, OutputNamedBeforeTheWorkingFolder) {
  Write("work/Plugins/ZMT_CallHistory.txt", "QQ1AB,123\r\n");
  const Outcome run = Zmtcup(std::string("report log.adi --dir work -o "
                                         "pages/page.html") +
                             kOwnStation);
  // The page's folder must be there: only the committee makes its folder.
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "zmtcup: pages/page.html: cannot be written: No such file or "
      "directory\n",
      run.err);
  const Outcome ok = Zmtcup(
      std::string("report log.adi --dir work -o page.html") + kOwnStation);
  EXPECT_EQ(0, ok.status) << ok.err;
  EXPECT_EQ("written: page.html\n", ok.out);
  EXPECT_NE(std::string::npos, Read("page.html").find("data-score=\"50\""));
  EXPECT_EQ(kCheckReport, Read("work/QQ9ZZ-ubn.txt"));
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

TEST_F(ReportTest, CallHistoryAsScoreHandlesIt) {
  Remove("Plugins/ZMT_CallHistory.txt");
  const Outcome missing = Zmtcup(std::string("report log.adi") + kOwnStation);
  EXPECT_EQ(1, missing.status);
  EXPECT_EQ("", missing.out);
  EXPECT_EQ(
      "zmtcup report: Plugins/ZMT_CallHistory.txt not found: without the "
      "call-history file no club member counts as a ZMT multiplier. Give it "
      "with --history FILE, or score without it with --no-history\n",
      missing.err);

  const Outcome without = Zmtcup(
      std::string("report log.adi --no-history --format json") + kOwnStation);
  EXPECT_EQ(0, without.status);
  // Told once with its count, as score tells it; the report asks the module
  // more often (a call check before each contact).
  EXPECT_EQ(
      0u, without.err.find(
              std::string(kHistoryMessage, sizeof kHistoryMessage - 2) + " ("));
  EXPECT_EQ(1, std::count(without.err.begin(), without.err.end(), '\n'));
  EXPECT_EQ(56, Json::parse(without.out)["results"]["score"]);

  Write("members.txt", "QQ1AB,123\r\n");
  const Json given = JsonOf(
      Zmtcup(std::string("report log.adi --history members.txt --format json") +
             kOwnStation));
  EXPECT_EQ(50, given["results"]["score"]);
  EXPECT_EQ("<missing>", Read("Plugins/ZMT_CallHistory.txt"));
}

// A run that fails keeps what the user had; a page is replaced only whole.
TEST_F(ReportTest, NothingTheUserHasIsLost) {
  Write("page.html", "the last page");
  Write("bad.adi", "<CALL:4>QQ1A<FREQ:3>abc<EOR>\n");
  Outcome run =
      Zmtcup(std::string("report bad.adi -o page.html") + kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("the last page", Read("page.html"));

  const struct {
    const char* name;
    std::function<void(ReportTest*)> prepare;
    const char* message;
  } kCases[] = {
      {"a folder of that name",
       [](ReportTest* t) { t->Write("page.html/kept", "x"); },
       "zmtcup: page.html: cannot be written: a folder has its name\n"},
      {"a read-only page",
       [](ReportTest* t) {
         t->Write("page.html", "the last page");
         chmod((t->dir() + "/page.html").c_str(), 0444);
       },
       "zmtcup: page.html: cannot be written: the file is read-only\n"},
      {"a FIFO",
       [](ReportTest* t) { mkfifo((t->dir() + "/page.html").c_str(), 0666); },
       "zmtcup: page.html: cannot be written: it names a device or a FIFO, "
       "not a file\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Shell("rm -rf '" + dir() + "/page.html'");
    c.prepare(this);
    // The files but those every run in the folder writes.
    const auto others = [this]() {
      std::string files = Files();
      for (const std::string own :
           {"./Plugins/KESTA.ini\n", "./Plugins/zmtcup.lock\n",
            "./QQ9ZZ-ubn.txt\n"}) {
        const std::size_t at = files.find(own);
        if (at != std::string::npos) files.erase(at, own.size());
      }
      return files;
    };
    const std::string before = others();
    run = Zmtcup(std::string("report log.adi -o page.html") + kOwnStation);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(c.message, run.err);
    // Nothing else was made, no temporary file is left.
    EXPECT_EQ(before, others());
    struct stat st;
    ASSERT_EQ(0, stat((dir() + "/page.html").c_str(), &st));
    if (S_ISREG(st.st_mode)) {
      EXPECT_EQ("the last page", Read("page.html"));
    }
  }

  run = Zmtcup(std::string("report log.adi") + kOwnStation, "",
               "sh -c '\"$0\" \"$@\" >/dev/full'");
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "zmtcup: the report could not be written to standard output: No "
      "space left on device\n",
      run.err);
}

TEST_F(ReportTest, UsageErrorsExitWithTwoAndWriteNothing) {
  for (const char* args :
       {"report", "report log.adi --window 3", "report log.adi --format text",
        "report --committee log.adi", "report log.adi --zone north -o x"}) {
    SCOPED_TRACE(args);
    const Outcome run = Zmtcup(args);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n'));
    EXPECT_EQ(0u, run.err.find("zmtcup report: "));
    EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./log.adi\n", Files());
  }
}

}  // namespace
}  // namespace zmtcup_test

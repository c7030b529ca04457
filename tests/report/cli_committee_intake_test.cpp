// zmtcup report --committee with what committees really get: calls that
// make the same file name, an own call no station has, the stations file
// and the contest period on the command line.

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

using Json = nlohmann::json;

// Writes one ADIF field as <NAME:length>value; Field("MODE", "SSB") gives <MODE:3>SSB.
std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value;
}

// A one-contact log of `call` in zone 29, region MA.
std::string OneContactLog(const std::string& call) {
  // The contact is in zone 30, region SP, while the own zone is 29; the stations-file test below
  // moves the own zone to 30.
  return "<EOH>\n" + Field("STATION_CALLSIGN", call) +
         Field("MY_ITU_ZONE", "29") + Field("MY_STATE", "MA") +
         Field("CALL", "QQ2CD") + Field("QSO_DATE", "20261206") +
         Field("TIME_ON", "0910") + Field("BAND", "20m") +
         Field("FREQ", "14.200") + Field("MODE", "SSB") +
         Field("STX_STRING", "29") + Field("SRX_STRING", "30") +
         Field("ITUZ", "30") + Field("STATE", "SP") + "<EOR>\n";
}

using CommitteeIntakeTest = ZmtcupTest;

// Calls that differ only in case or in / _ \ keep each its own module
// report; an own call longer than any call sign is that log's refusal
// alone.
TEST_F(CommitteeIntakeTest, OneLogsTroubleStaysWithThatLog) {
  Remove("log.adi");
  // The calls of logs 1 to 3 all become QQ1ABC_P as a folder name; log 4's call is 300 characters
  // long.
  Write("logs/1.adi", OneContactLog("QQ1ABC/P"));
  Write("logs/2.adi", OneContactLog("QQ1ABC_P"));
  Write("logs/3.adi", OneContactLog("qq1abc\\p"));
  Write("logs/4.adi", OneContactLog(std::string(300, 'Q')));
  Write("logs/5.adi", OneContactLog("QQ3EF"));
  const Outcome run = Zmtcup("report --committee logs -o results");
  // The malformed log does not fail the run: the status is 0, with one warning on stderr.
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(
      "zmtcup: warning: logs/4.adi: the own call is 300 characters long; no "
      "call sign is longer than 32; the log is listed as malformed and takes "
      "no further part\n",
      run.err);
  std::string files = Files();
  // Only the results folder's part of the listing is compared.
  files = files.substr(files.find("./results/"));
  EXPECT_EQ(
      "./results/QQ1ABC_P-2/QQ1ABC_P-ubn.txt\n"
      "./results/QQ1ABC_P-2/QQ1ABC_P.cbr\n"
      "./results/QQ1ABC_P-3/QQ1ABC_P-ubn.txt\n"
      "./results/QQ1ABC_P-3/QQ1ABC_P.cbr\n"
      "./results/QQ1ABC_P/QQ1ABC_P-ubn.txt\n"
      "./results/QQ1ABC_P/QQ1ABC_P.cbr\n"
      "./results/QQ3EF/QQ3EF-ubn.txt\n"
      "./results/QQ3EF/QQ3EF.cbr\n"
      "./results/check-0001-QQ1ABC_P.html\n"
      "./results/check-0002-QQ1ABC_P.html\n"
      "./results/check-0003-QQ1ABC_P.html\n"
      "./results/check-0005-QQ3EF.html\n"
      "./results/index.html\n"
      "./results/report-0001-QQ1ABC_P.txt\n"
      "./results/report-0002-QQ1ABC_P.txt\n"
      "./results/report-0003-QQ1ABC_P.txt\n"
      "./results/report-0005-QQ3EF.txt\n",
      files);
  // Each report is its own log's, not the last one written.
  EXPECT_NE(std::string::npos,
            Read("results/QQ1ABC_P/QQ1ABC_P-ubn.txt").find("QQ1ABC/P"));
  EXPECT_NE(std::string::npos,
            Read("results/QQ1ABC_P-2/QQ1ABC_P-ubn.txt").find("QQ1ABC_P"));
  EXPECT_NE(std::string::npos,
            Read("results/QQ1ABC_P-3/QQ1ABC_P-ubn.txt").find("QQ1ABC\\P"));
  // The exported Cabrillo logs keep each call as written, QQ1ABC/P, QQ1ABC_P and QQ1ABC\P, with
  // the third in upper case.
  EXPECT_NE(std::string::npos, Read("results/QQ1ABC_P/QQ1ABC_P.cbr")
                                   .find("\r\nCALLSIGN: QQ1ABC/P\r\n"));
  EXPECT_NE(std::string::npos, Read("results/QQ1ABC_P-2/QQ1ABC_P.cbr")
                                   .find("\r\nCALLSIGN: QQ1ABC_P\r\n"));
  EXPECT_NE(std::string::npos, Read("results/QQ1ABC_P-3/QQ1ABC_P.cbr")
                                   .find("\r\nCALLSIGN: QQ1ABC\\P\r\n"));
}

// A check report the module could not write anew (a folder in its place)
// fails the run by its name, and the earlier results stay.
TEST_F(CommitteeIntakeTest, ACheckReportNotThisRunsFailsTheRun) {
  Remove("log.adi");
  Write("logs/1.adi", OneContactLog("QQ3EF"));
  ASSERT_EQ(0, Zmtcup("report --committee logs -o results").status);
  const std::string before = Read("results/index.html");
  Remove("QQ3EF-ubn.txt");
  // A folder takes the check report's name in the working folder, so the module cannot write the
  // report there.
  ASSERT_EQ(0, mkdir((dir() + "/QQ3EF-ubn.txt").c_str(), 0755));
  // Both commands fail the same way with status 1, and the results from the first run are left as
  // they were.
  for (const char* command : {"report --committee", "committee"}) {
    SCOPED_TRACE(command);
    const Outcome run =
        Zmtcup(std::string(command) + " logs -o results");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("zmtcup: the check report QQ3EF-ubn.txt of logs/1.adi could "
              "not be written: a folder has its name; nothing was written\n",
              run.err);
    EXPECT_EQ(before, Read("results/index.html"));
  }
}

// The committee's run leaves the folder's settings as they were, and the
// Cabrillo logs it exports carry each log's own header, none of the
// folder's station; an insert file with text would stand in every log.
TEST_F(CommitteeIntakeTest, TheFoldersSettingsStayItsOwn) {
  Remove("log.adi");
  Write("logs/1.adi", OneContactLog("QQ3EF"));
  // The plug-in's settings file holds the folder's own operator, name and claimed score, and the
  // committee run must leave it byte for byte.
  const std::string settings =
      "[Settings]\r\nOperators=QQ9ZZ\r\nName=Committee\r\nClaimed=12\r\n";
  Write("Plugins/KESTA.ini", settings);
  // Each output form must leave the settings untouched and write no cabrillo.ini.
  for (const char* form : {"-o results", "--format json", "-o out --format csv"}) {
    SCOPED_TRACE(form);
    const Outcome run = Zmtcup(std::string("committee logs ") + form);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(settings, Read("Plugins/KESTA.ini"));
    EXPECT_EQ(std::string::npos, Files().find("./cabrillo.ini\n"));
  }
  const std::string cabrillo = Read("results/QQ3EF/QQ3EF.cbr");
  // The export takes the call and operators from the log and leaves NAME and CATEGORY-OPERATOR
  // empty instead of using the settings' Committee and QQ9ZZ; CLAIMED-SCORE is 5, not the
  // settings' 12.
  for (const char* line :
       {"\r\nCALLSIGN: QQ3EF\r\n", "\r\nOPERATORS: QQ3EF\r\n",
        "\r\nNAME: \r\n", "\r\nCATEGORY-OPERATOR: \r\n",
        "\r\nCLAIMED-SCORE: 5\r\n"})
    EXPECT_NE(std::string::npos, cabrillo.find(line)) << line << cabrillo;
  // The first and last QSO lines start at the same place, and the next check makes sure there is
  // one: exactly one QSO line, for the log's one contact.
  EXPECT_EQ(cabrillo.find("\r\nQSO: "), cabrillo.rfind("\r\nQSO: "));
  EXPECT_NE(std::string::npos, cabrillo.find("\r\nQSO: "));

  // Without a settings file the run leaves none.
  Remove("Plugins/KESTA.ini");
  EXPECT_EQ(0, Zmtcup("committee logs -o results").status);
  EXPECT_EQ(std::string::npos, Files().find("KESTA.ini"));

  // A cabrillo.ini with any text refuses the whole run with status 1 and leaves index.html as it
  // was.
  Write("cabrillo.ini", "QQ9ZZ's own notes\r\n");
  const std::string before = Read("results/index.html");
  const Outcome refused = Zmtcup("committee logs -o results");
  EXPECT_EQ(1, refused.status);
  EXPECT_EQ(
      "zmtcup: cabrillo.ini holds text the module would copy into every "
      "log's Cabrillo log; work in another folder (--dir), or empty it\n",
      refused.err);
  EXPECT_EQ(before, Read("results/index.html"));
}

TEST_F(CommitteeIntakeTest, StationsFileAndPeriodOptions) {
  struct Case {
    const char* name;
    const char* args;
    int status;
    const char* err;
  };
  Write("logs/5.adi", OneContactLog("QQ3EF"));
  // The zone 3O has a letter O in place of the zero.
  Write("bad.csv", "call,zone\nQQ3EF,3O\n");
  // Misused options give status 2; a stations file that cannot be used gives 1, with the zmtcup:
  // prefix.
  const Case cases[] = {
      {"the stations file without --committee",
       "report log.adi --call QQ9ZZ --stations s.csv", 2,
       "--stations is the committee's: give it with --committee"},
      {"the period without --committee",
       "report log.adi --call QQ9ZZ --period 2026-12-06T00:00 "
       "2026-12-07T00:00",
       2, "--period is the committee's: give it with --committee"},
      {"a day without its time",
       "report --committee logs --format json --period 2026-12-06 "
       "2026-12-07T00:00",
       2,
       "--period: '2026-12-06' is not a UTC time YYYY-MM-DDTHH:MM[:SS]"},
      {"a period that ends before it starts",
       "report --committee logs --format json --period 2026-12-07T00:00 "
       "2026-12-06T00:00",
       2, "--period: the end 2026-12-06T00:00 is not after the start "
          "2026-12-07T00:00"},
      {"a stations file with a fault",
       "report --committee logs --format json --stations bad.csv", 1,
       "zmtcup: bad.csv: line 2: '3O' is not an ITU zone\n"},
      {"a stations file that is not there",
       "report --committee logs --format json --stations none.csv", 1,
       "zmtcup: none.csv: cannot be read: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(c.status, run.status);
    // No case writes anything to stdout.
    EXPECT_EQ("", run.out);
    // Each message is looked for within stderr, which may hold more than the message.
    EXPECT_NE(std::string::npos, run.err.find(c.err)) << run.err;
  }
}

TEST_F(CommitteeIntakeTest, JsonTellsPeriodOverridesAndIgnoredFiles) {
  Remove("log.adi");
  Write("logs/5.adi", OneContactLog("QQ3EF"));
  // An empty log and a text file are listed as ignored, with their reasons, instead of being read.
  Write("logs/6.adi", "");
  Write("logs/notes.txt", "the committee's notes\n");
  // The call qq3ef matches QQ3EF regardless of case; the file's region, zone and category replace
  // the log's own.
  Write("stations.csv",
        "call,region,zone,CATEGORY_OPERATOR\nqq3ef,MO,30,a1 soab hp\n");
  const Outcome plain = Zmtcup("report --committee logs --format json");
  ASSERT_EQ(0, plain.status) << plain.err;
  const Json before = Json::parse(plain.out);
  const Json unset = Json::parse(R"j({"period": null, "stationsFile": null,
      "ignored": [{"path": "logs/6.adi", "reason": "empty"},
                  {"path": "logs/notes.txt",
                   "reason": "not a log's extension (.txt)"}]})j");
  EXPECT_EQ(unset, before["intake"]);

  const Outcome run = Zmtcup(
      "report --committee logs --format json --stations stations.csv "
      "--period 2026-12-06T09:00 2026-12-06T21:00");
  ASSERT_EQ(0, run.status) << run.err;
  const Json committee = Json::parse(run.out);
  const Json period = Json::parse(
      R"({"start": "2026-12-06 09:00", "end": "2026-12-06 21:00"})");
  EXPECT_EQ(period, committee["intake"]["period"]);
  EXPECT_EQ("stations.csv", committee["intake"]["stationsFile"]);
  const Json& log = committee["logs"][0];
  // The category is shown in upper case, while the override line quotes the file's value as
  // written.
  EXPECT_EQ("A1 SOAB HP", log["category"]);
  const Json overrides = Json::parse(R"j([
      "own ITU zone 29 -> 30 (stations file line 2)",
      "own region MA -> MO (stations file line 2)",
      "CATEGORY-OPERATOR (none) -> a1 soab hp (stations file line 2)"])j");
  EXPECT_EQ(overrides, log["intake"]["overrides"]);
  // The own zone and region the module scored with are the file's: the
  // contact in zone 30, region SP, is now in the own zone.
  EXPECT_EQ(1, log["results"]["points"]);
  // Without the stations file, the same contact counted 5 points from the own zone 29.
  EXPECT_EQ(5, before["logs"][0]["results"]["points"]);
}

}  // namespace
}  // namespace zmtcup_test

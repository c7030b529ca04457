// Runs the zmtcup program with the real plug-in beside it, in a fresh
// working folder per test, and checks exit status, output and files.

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

// A full run through the plug-in gives exit 0, nothing on standard error, and the results and
// summary on standard output. It writes a check report named after the own call with "-ubn.txt"
// appended, and the plug-in's settings file holds the claimed score, the 10*(1 + 4) = 50 of the
// results.
TEST_F(ZmtcupTest, ScoresTheLogThroughThePlugin) {
  const Outcome run = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ("", run.err);
  ExpectScoreOutput(
      run, kResults,
      kSummary);
  EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
  EXPECT_NE(std::string::npos, Read("Plugins/KESTA.ini").find("Claimed=50"));
}

// No own station on the command line here: the first record gains STATION_CALLSIGN QQ9ZZ,
// MY_ITU_ZONE 29 and MY_STATE MA. The output must equal that of the runs given kOwnStation, so
// these fields take the place of --call, --zone and --region.
TEST_F(ZmtcupTest, OwnStationFromTheLog) {
  std::string log = kLog;
  const std::string own =
      "<STATION_CALLSIGN:5>QQ9ZZ<MY_ITU_ZONE:2>29<MY_STATE:2>MA<EOR>";
  log.replace(log.find("<EOR>"), 5, own);
  Write("log.adi", log);
  const Outcome run = Zmtcup("score log.adi --raw");
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(
      run, kResults,
      kSummary);
}

// --dir moves the whole run into work: the call history is read from work/Plugins, the report and
// settings are written there, and the messages name them with the work/ prefix; the current folder
// gets no report.
TEST_F(ZmtcupTest, WorksInTheFolderGivenWithDir) {
  // The same line as the history file already in place, so the results equal kResults.
  Write("work/Plugins/ZMT_CallHistory.txt", "QQ1AB,123\r\n");
  const Outcome run =
      Zmtcup(std::string("score log.adi --raw --dir work") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(
      run, kResults,
      "6 contacts: 4 accepted, 2 refused (check report: work/QQ9ZZ-ubn.txt)\n"
      "refused: 1 No contest mode, 1 No RX number\n"
      "written: work/QQ9ZZ-ubn.txt, work/Plugins/KESTA.ini\n");
  EXPECT_EQ(kCheckReport, Read("work/QQ9ZZ-ubn.txt"));
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

// By default, into a file as on a terminal: UTF-8 with LF line ends.
TEST_F(ZmtcupTest, Utf8WithLineFeedsByDefault) {
  // Giving no form and giving --utf8 must behave alike, so each pass looks for the UTF-8 heading
  // line and for the absence of any carriage return.
  for (const char* form : {"", " --utf8"}) {
    SCOPED_TRACE(form);
    const Outcome run =
        Zmtcup(std::string("score log.adi") + form + kOwnStation);
    EXPECT_EQ(0, run.status) << run.err;
    // "Участник" in UTF-8.
    EXPECT_NE(std::string::npos,
              run.out.find("\t\t  "
                           "\xD0\xA3\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD0\xBD"
                           "\xD0\xB8\xD0\xBA: QQ9ZZ\n"));
    EXPECT_EQ(std::string::npos, run.out.find('\r'));
  }
}

// The run stops before any scoring: exit 1, nothing on standard output, and the folder holds only
// the log and the lock file in Plugins, so neither a report nor plug-in settings were written.
TEST_F(ZmtcupTest, MissingCallHistoryStopsBeforeScoring) {
  Remove("Plugins/ZMT_CallHistory.txt");
  const Outcome run = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ(
      "zmtcup score: Plugins/ZMT_CallHistory.txt not found: without the "
      "call-history file no club member counts as a ZMT multiplier. Give it "
      "with --history FILE, or score without it with --no-history\n",
      run.err);
  EXPECT_EQ("./Plugins/zmtcup.lock\n./log.adi\n", Files());
}

TEST_F(ZmtcupTest, NoHistoryScoresWithoutItAndTellsTheMessageOnce) {
  Remove("Plugins/ZMT_CallHistory.txt");
  const Outcome run =
      Zmtcup(std::string("score log.adi --raw --no-history") + kOwnStation);
  EXPECT_EQ(0, run.status);
  // One lookup for each of the 4 stored contacts as it is added, and one
  // for each again in the tally: the module's message 8 times.
  EXPECT_EQ(std::string(kHistoryMessage, sizeof kHistoryMessage - 2) +
                " (8 times)\n",
            run.err);
  // Without the file QQ1AB is no member: zone 30 and region SP give 5
  // points, and 20 m has no ZMT multiplier.
  std::string results = kResults;
  // The 20 m row keeps its 2 contacts while its points go from 2 to 6 and its ZMT multiplier from
  // 1 to 0. The total changes the same way, so the score becomes 14*(0 + 4) = 56 instead of 10*(1
  // + 4) = 50.
  Replace(&results, "20\t 2\t 2\t 1", "20\t 2\t 6\t 0");
  Replace(&results, "Total\t 4\t 10\t 1", "Total\t 4\t 14\t 0");
  Replace(&results, "Score: 10*(1 + 4) = 50", "Score: 14*(0 + 4) = 56");
  ExpectScoreOutput(run, results, kSummary);
}

// --history copies members.txt into Plugins for this run only. With the same content as the usual
// file, the output matches kResults, and afterwards Plugins holds no history file.
TEST_F(ZmtcupTest, HistoryFileGivenIsUsedForTheRunOnly) {
  Remove("Plugins/ZMT_CallHistory.txt");
  Write("members.txt", "QQ1AB,123\r\n");
  const Outcome run = Zmtcup(std::string("score log.adi --raw --history "
                                         "members.txt") +
                             kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(run, kResults, kSummary);
  // The copy put in place for the run is gone again.
  EXPECT_EQ("<missing>", Read("Plugins/ZMT_CallHistory.txt"));
}

// The 999 makes members.txt differ from the file in Plugins, which holds 123 for the same call.
// The run is refused with exit 1 before anything is written, and the file in Plugins keeps its
// content.
TEST_F(ZmtcupTest, HistoryFileThatDiffersFromTheOneThereIsRefused) {
  Write("members.txt", "QQ1AB,999\r\n");
  const Outcome run = Zmtcup(std::string("score log.adi --history "
                                         "members.txt") +
                             kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ(
      "zmtcup score: Plugins/ZMT_CallHistory.txt is already there and "
      "differs from members.txt; it is left as it is: remove it, or leave "
      "out --history to use it\n",
      run.err);
  EXPECT_EQ("QQ1AB,123\r\n", Read("Plugins/ZMT_CallHistory.txt"));
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

// A log that cannot be opened gives the system's error text after its name and exit 1, and nothing
// is added: unlike the missing-history run, no lock file is left.
TEST_F(ZmtcupTest, MissingLogWritesNothing) {
  const Outcome run = Zmtcup(std::string("score none.adi") + kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ("zmtcup: none.adi: cannot be read: No such file or directory\n",
            run.err);
  EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./log.adi\n", Files());
}

TEST_F(ZmtcupTest, MalformedLogNamesRecordAndFieldAndWritesNothing) {
  const struct {
    const char* name;
    const char* log;
    const char* message;
  } kCases[] = {
      {"value past the end",
       "x<eoh>\n<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B<BAND:19>20m<EOR>\n",
       "zmtcup: bad.adi: record 2 (line 3), field BAND: the value of 19 bytes "
       "runs past the "
       "end of the file\n"},
      {"frequency that is no number",
       "<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B<FREQ:3>abc<EOR>\n",
       "zmtcup: bad.adi: record 2 (line 2), field FREQ: 'abc' is not a "
       "frequency in MHz "
       "up to "
       "4294.967295\n"},
      {"ADX", "<?xml version=\"1.0\"?><ADX></ADX>",
       "zmtcup: bad.adi: header (line 1): an ADX (XML) file; only ADI files "
       "are read\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Write("bad.adi", c.log);
    const Outcome run = Zmtcup(std::string("score bad.adi") + kOwnStation);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(c.message, run.err);
    EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./bad.adi\n./log.adi\n", Files());
  }
}

// Each case leaves one of --call, --zone and --region out and must end with exit 2 and a message
// naming the log fields the value would have come from, which this log lacks.
TEST_F(ZmtcupTest, MissingOwnStationIsAUsageError) {
  const struct {
    const char* args;
    const char* message;
  } kCases[] = {
      {"score log.adi --zone 29 --region MA",
       "zmtcup score: no own call sign: give --call (the log has no "
       "STATION_CALLSIGN or "
       "OPERATOR)\n"},
      {"score log.adi --call QQ9ZZ --region MA",
       "zmtcup score: no own ITU zone: give --zone (the log has no "
       "MY_ITU_ZONE)\n"},
      {"score log.adi --call QQ9ZZ --zone 29",
       "zmtcup score: no own region: give --region (the log has no "
       "MY_STATE)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(c.message, run.err);
    EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./log.adi\n", Files());
  }
}

// Each case is refused before any work: exit 2, nothing on standard output, and on standard error
// a single line beginning with "zmtcup".
TEST_F(ZmtcupTest, UsageErrorsExitWithTwoAndOneLine) {
  for (const char* args :
       {"", "rescore log.adi", "score", "score log.adi --zone north",
        "check QQ1AB --band 20"}) {
    SCOPED_TRACE(args);
    const Outcome run = Zmtcup(args);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    ASSERT_FALSE(run.err.empty());
    // find('\n') equals size() - 1 only when the first newline is the last character, so the
    // message is exactly one line; the ASSERT before it keeps size() - 1 from wrapping on an empty
    // message.
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n'));
    EXPECT_EQ(0u, run.err.find("zmtcup"));
  }
}

// Help and version go to standard output with exit 0 and nothing on standard error. Each text is
// only searched for, not matched from its start, and --version after a subcommand still prints the
// version.
TEST_F(ZmtcupTest, Help) {
  const struct {
    const char* args;
    const char* begins;
  } kCases[] = {{"--help", "\nUsage: zmtcup [SUBCOMMAND]\n"},
                {"score --help", "\nUsage: zmtcup score [OPTIONS] [LOG...]\n"},
                {"check --help", "\nUsage: zmtcup check [OPTIONS] [CALL...]\n"},
                {"score --version", "zmtcup 1.1.0 (ZMT CUP contest module, Stats 1.0)\n"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find(c.begins)) << run.out << run.err;
    EXPECT_EQ("", run.err);
  }
}

// Only the start of the message is fixed; the loader's reason after it is not compared. Exit 1,
// and no file is added, not even the lock file.
TEST_F(ZmtcupTest, PluginThatCannotBeLoaded) {
  const Outcome run =
      Zmtcup(std::string("score log.adi --plugin /nonexistent/libStats.so") +
             kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(0u,
            run.err.find(
                "zmtcup: cannot load the plug-in /nonexistent/libStats.so: "));
  EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./log.adi\n", Files());
}

// ZMTCUP_PLUGIN is a string literal joined to the one before it at compile time. Naming the
// plug-in by that path must give the same output as the runs that give no path.
TEST_F(ZmtcupTest, PluginGivenByPath) {
  const Outcome run = Zmtcup(
      std::string("score log.adi --raw --plugin " ZMTCUP_PLUGIN) + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(
      run, kResults,
      kSummary);
}

// The check answers 0 for a repeat on band and mode, 1 for a new contact and 2 for a new
// multiplier, and only a 2 adds a message line. For 1 and 2, the expected exchange is the member
// number from the call history, or else the zone given. --raw prints the message in code page 1251
// and --utf8 in UTF-8.
TEST_F(ZmtcupTest, CallCheckAgainstTheLog) {
  // "Новый мульт ! Член ZMT !" and "Новый мульт ! Новая ITU зона !" in code
  // page 1251.
  const std::string memberAlert =
      "\xCD\xEE\xE2\xFB\xE9 \xEC\xF3\xEB\xFC\xF2 ! \xD7\xEB\xE5\xED ZMT !";
  const std::string zoneAlertUtf8 =
      "\xD0\x9D\xD0\xBE\xD0\xB2\xD1\x8B\xD0\xB9 "
      "\xD0\xBC\xD1\x83\xD0\xBB\xD1\x8C\xD1\x82 ! "
      "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F ITU "
      "\xD0\xB7\xD0\xBE\xD0\xBD\xD0\xB0 !";
  const struct {
    const char* name;
    const char* args;
    std::string out;
  } kCases[] = {
      {"a member whose number is new on 40",
       "check qq1ab --band 40m --mode cw --zone 5 log.adi --raw",
       "result: 2 (new multiplier)\nexpected exchange: 123\nmessage: " +
           memberAlert + "\n"},
      {"repeat on band and mode",
       "check QQ2CD --band 20 --mode SSB --zone 29 log.adi",
       "result: 0 (repeat on this band and mode)\n"},
      {"zone already worked on the band",
       "check QQ7ZZZ --band 20 --mode CW --zone 30 log.adi",
       "result: 1 (new contact)\nexpected exchange: 30\n"},
      {"new zone on the band",
       "check QQ7ZZZ --band 20m --mode CW --zone 31 log.adi --utf8",
       "result: 2 (new multiplier)\nexpected exchange: 31\nmessage: " +
           zoneAlertUtf8 + "\n"},
      {"no log: every zone is new",
       "check QQ7ZZZ --band 20 --mode CW --zone 30 --utf8",
       "result: 2 (new multiplier)\nexpected exchange: 30\nmessage: " +
           zoneAlertUtf8 + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Even a repeat, result 0, ends with exit 0 and an empty standard error.
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(c.out, run.out);
    // The check writes no report and no settings; the lock file of the
    // working folder stays.
    EXPECT_EQ(
        "./Plugins/ZMT_CallHistory.txt\n./Plugins/zmtcup.lock\n./log.adi\n",
        Files());
  }
}

}  // namespace
}  // namespace zmtcup_test

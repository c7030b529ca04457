// Runs the zmtcup program with the real plug-in beside it, in a fresh
// working folder per test, and checks exit status, output and files.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const char kHistoryMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! \n";

// Own station QQ9ZZ in zone 29, region MA, on 2026-12-06; QQ1AB is a club
// member (number 123). Records 5 and 6 are refused: RTTY, and no exchange
// received.
const char kLog[] =
    "Test log\n<EOH>\n"
    "<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m<FREQ:6>14.025"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:3>123"
    "<ITUZ:2>30<STATE:2>SP<EOR>\n"
    "<CALL:5>QQ2CD<QSO_DATE:8>20261206<TIME_ON:4>0910<BAND:3>20m<FREQ:6>14.200"
    "<MODE:3>SSB<RST_SENT:2>59<RST_RCVD:2>59<STX_STRING:2>29<SRX_STRING:2>29"
    "<ITUZ:2>29<STATE:2>SP<EOR>\n"
    "<CALL:5>QQ3EF<QSO_DATE:8>20261206<TIME_ON:4>0915<BAND:3>40m<FREQ:5>7.010"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:2>30"
    "<ITUZ:2>30<STATE:2>MA<EOR>\n"
    "<CALL:5>QQ4GH<QSO_DATE:8>20261206<TIME_ON:4>0920<BAND:3>40m<FREQ:5>7.040"
    "<MODE:3>PSK<SUBMODE:5>PSK63<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29"
    "<SRX_STRING:2>31<ITUZ:2>31<STATE:2>LO<EOR>\n"
    "<CALL:5>QQ5IJ<QSO_DATE:8>20261206<TIME_ON:4>0925<BAND:3>20m<FREQ:6>14.080"
    "<MODE:4>RTTY<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:3>"
    "031"
    "<ITUZ:2>31<STATE:2>LO<EOR>\n"
    "<CALL:5>QQ6KL<QSO_DATE:8>20261206<TIME_ON:4>0930<BAND:3>40m<FREQ:5>7.010"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29"
    "<ITUZ:2>31<STATE:2>LO<EOR>\n";

const char kOwnStation[] = " --call QQ9ZZ --zone 29 --region MA";

// The results up to the score line, worked out by hand. Bands in
// descending order: 40 before 20.
//   40: QQ3EF same region 3 + QQ4GH other 5 = 8 points; zones 30, 31;
//       one CW contact (BPSK63 counts in neither column).
//   20: QQ1AB member 1 + QQ2CD own zone 1 = 2 points; member 123 is one
//       ZMT multiplier; zones 30, 29; one CW, one SSB.
//   Total: 4 stored, 10 points, 1 ZMT, 4 ITU: 10 * (1 + 4) = 50.
const char kResults[] =
    "\t\tZMT CUP 06.12.2026 \r\n"
    "\t\t  \xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA: QQ9ZZ\r\n"  // "Участник"
    "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
    "40\t 2\t 8\t 0\t 2\t 1\t  0\r\n"
    "20\t 2\t 2\t 1\t 2\t 1\t  1\r\n"
    "Total\t 4\t 10\t 1\t 4\t 2\t  1\r\n"
    "\r\n"
    "Score: 10*(1 + 4) = 50\r\n";

const char kCheckReport[] =
    "ZMT CUP UBN file QQ9ZZ\r\n"
    "\r\n"
    "QSO: 14080  RTTY  2026-12-06 0925  QQ9ZZ  599  29  QQ5IJ  599  031 No "
    "contest mode \r\n"
    "QSO: 7010  CW  2026-12-06 0930  QQ9ZZ  599  29  QQ6KL  599  No RX "
    "number\r\n";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

class ZmtcupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zmtcup-cli-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    Write("Plugins/ZMT_CallHistory.txt", "QQ1AB,123\r\n");
    Write("log.adi", kLog);
  }
  void TearDown() override { Shell("rm -rf '" + dir_ + "'"); }

  void Write(const std::string& relative, const std::string& bytes) {
    const std::string path = dir_ + "/" + relative;
    Shell("mkdir -p \"$(dirname '" + path + "')\"");
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) {
    return ReadFile(dir_ + "/" + relative);
  }
  void Remove(const std::string& relative) {
    std::remove((dir_ + "/" + relative).c_str());
  }

  // Runs the program in the working folder, in the locale the plug-in's
  // home setting uses for dates.
  Outcome Zmtcup(const std::string& args, const std::string& in = "") {
    const std::string cwd = in.empty() ? dir_ : dir_ + "/" + in;
    const std::string out = dir_ + "/../" + Base() + ".out";
    const std::string err = dir_ + "/../" + Base() + ".err";
    Outcome run;
    run.status =
        Shell("cd '" + cwd + "' && LC_ALL=ru_RU.UTF-8 " ZMTCUP_PROGRAM " " +
              args + " > '" + out + "' 2> '" + err + "'");
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    unlink(out.c_str());
    unlink(err.c_str());
    return run;
  }

  // The files in the working folder, sorted, one a line.
  std::string Files() {
    const std::string list = dir_ + "/../" + Base() + ".files";
    Shell("cd '" + dir_ + "' && find . -type f | sort > '" + list + "'");
    const std::string files = ReadFile(list);
    unlink(list.c_str());
    return files;
  }

 private:
  static int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Base() const { return dir_.substr(dir_.rfind('/') + 1); }
  std::string dir_;
};

void Replace(std::string* text, const std::string& from,
             const std::string& to) {
  const std::size_t at = text->find(from);
  ASSERT_NE(std::string::npos, at) << from;
  text->replace(at, from.size(), to);
}

// Splits the score output into the results text up to its score line, the
// credit line that ends it and the summary that follows.
void ExpectScoreOutput(const Outcome& run, const std::string& results,
                       const std::string& summary) {
  ASSERT_EQ(0u, run.out.find(results)) << run.out;
  const std::string rest = run.out.substr(results.size());
  const std::size_t creditEnd = rest.find('\n');
  ASSERT_NE(std::string::npos, creditEnd);
  const std::string credit = rest.substr(0, creditEnd);
  EXPECT_FALSE(credit.empty());
  EXPECT_EQ(std::string::npos, credit.find('\r'));
  EXPECT_EQ(summary, rest.substr(creditEnd + 1));
}

TEST_F(ZmtcupTest, ScoresTheLogThroughThePlugin) {
  const Outcome run = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ("", run.err);
  ExpectScoreOutput(
      run, kResults,
      "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n");
  EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
  EXPECT_NE(std::string::npos, Read("Plugins/KESTA.ini").find("Claimed=50"));
}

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
      "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n");
}

TEST_F(ZmtcupTest, WorksInTheFolderGivenWithDir) {
  Write("work/Plugins/ZMT_CallHistory.txt", "QQ1AB,123\r\n");
  const Outcome run =
      Zmtcup(std::string("score log.adi --raw --dir work") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(
      run, kResults,
      "6 contacts: 4 accepted, 2 refused (check report: work/QQ9ZZ-ubn.txt)\n");
  EXPECT_EQ(kCheckReport, Read("work/QQ9ZZ-ubn.txt"));
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

TEST_F(ZmtcupTest, Utf8OutputConvertsTheHeading) {
  const Outcome run = Zmtcup(std::string("score log.adi --utf8") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  // "Участник" in UTF-8.
  EXPECT_NE(
      std::string::npos,
      run.out.find(
          "\t\t  "
          "\xD0\xA3\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD0\xBD\xD0\xB8\xD0\xBA: "
          "QQ9ZZ\r\n"));
}

TEST_F(ZmtcupTest, MissingCallHistoryShowsTheMessagePerLookupAndScoringGoesOn) {
  Remove("Plugins/ZMT_CallHistory.txt");
  const Outcome run = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  EXPECT_EQ(0, run.status);
  // One lookup for each of the 4 stored contacts as it is added, and one
  // for each again in the tally.
  std::string messages;
  for (int i = 0; i < 8; ++i) messages += kHistoryMessage;
  EXPECT_EQ(messages, run.err);
  // Without the file QQ1AB is no member: zone 30 and region SP give 5
  // points, and 20 m has no ZMT multiplier.
  std::string results = kResults;
  Replace(&results, "20\t 2\t 2\t 1", "20\t 2\t 6\t 0");
  Replace(&results, "Total\t 4\t 10\t 1", "Total\t 4\t 14\t 0");
  Replace(&results, "Score: 10*(1 + 4) = 50", "Score: 14*(0 + 4) = 56");
  ExpectScoreOutput(
      run, results,
      "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n");
}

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
       "zmtcup: bad.adi: record 2, field FREQ: 'abc' is not a frequency in MHz "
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

TEST_F(ZmtcupTest, UsageErrorsExitWithTwoAndOneLine) {
  for (const char* args :
       {"", "rescore log.adi", "score", "score log.adi --zone north",
        "check QQ1AB --band 20"}) {
    SCOPED_TRACE(args);
    const Outcome run = Zmtcup(args);
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("", run.out);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.size() - 1, run.err.find('\n'));
    EXPECT_EQ(0u, run.err.find("zmtcup"));
  }
}

TEST_F(ZmtcupTest, Help) {
  const struct {
    const char* args;
    const char* begins;
  } kCases[] = {{"--help", "Usage: zmtcup COMMAND"},
                {"score --help", "Usage: zmtcup score LOG.adi"},
                {"check --help", "Usage: zmtcup check CALL"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(0u, run.out.find(c.begins));
    EXPECT_EQ("", run.err);
  }
}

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

TEST_F(ZmtcupTest, PluginGivenByPath) {
  const Outcome run = Zmtcup(
      std::string("score log.adi --raw --plugin " ZMTCUP_PLUGIN) + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(
      run, kResults,
      "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n");
}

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
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("", run.err);
    EXPECT_EQ(c.out, run.out);
    // The check writes no report and no settings.
    EXPECT_EQ("./Plugins/ZMT_CallHistory.txt\n./log.adi\n", Files());
  }
}

}  // namespace

// What a scoring run tells: the repeats, the JSON for scripts, and the
// Cabrillo log with the setup dialog answered from the command line.

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

// kLog with QQ2CD worked again on 20 m SSB at 09:40 (a repeat, which the
// module scores like any contact) and once more unchanged (kept once).
std::string LogWithRepeats() {
  // kLog holds six records, so the two copies appended here become records 7 and 8, which are the
  // numbers the expectations below use.
  std::string log = kLog;
  const std::string again =
      "<CALL:5>QQ2CD<QSO_DATE:8>20261206<TIME_ON:4>0940<BAND:3>20m"
      "<FREQ:6>14.200<MODE:3>SSB<RST_SENT:2>59<RST_RCVD:2>59<STX_STRING:2>29"
      "<SRX_STRING:2>29<ITUZ:2>29<STATE:2>SP<EOR>\n";
  // Appending the same text twice makes record 8 identical in every field to record 7. Both are
  // repeats of record 2 by call, band and mode, which is why record 8 is reported both as
  // identical and as a repeat.
  return log + again + again;
}

// With --repeats the summary lists each repeat as its own line under the count. Without it, the
// QRZ case in cli_real_logs_test shows only the count and a hint to use --repeats.
TEST_F(ZmtcupTest, RepeatsAreCountedAndListed) {
  Write("log.adi", LogWithRepeats());
  const Outcome run =
      Zmtcup(std::string("score log.adi --repeats") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  // The comparison starts at the summary, so the results table in front of it is left out here and
  // checked on its own below.
  const std::size_t summary = run.out.find("8 contacts:");
  ASSERT_NE(std::string::npos, summary) << run.out;
  // Worked counts: 8 read = 6 accepted + 2 refused. Of the 6 accepted, the identical record 8 is
  // stored once, so 5 contacts reach the results.
  EXPECT_EQ(
      "8 contacts: 6 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n"
      "refused: 1 No contest mode, 1 No RX number\n"
      "identical: 1 contact repeats an earlier one in every field and the "
      "module stores it once (the results count one contact fewer), the "
      "first log.adi record 8 as log.adi record 7\n"
      "repeats: 2 (same call, band and mode as an earlier contact; scored as "
      "the module scores them)\n"
      "  QQ2CD 20 SSB: log.adi record 7 repeats log.adi record 2\n"
      "  QQ2CD 20 SSB: log.adi record 8 repeats log.adi record 2\n"
      "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n",
      run.out.substr(summary));
  // The repeat is scored (one more SSB contact on 20 m); the identical
  // one is kept once.
  EXPECT_NE(std::string::npos, run.out.find("\n20\t 3\t 3\t 1\t 2\t 1\t  2\n"))
      << run.out;
}

// The whole of stdout is compared, so any change in key order, indentation or the trailing newline
// fails this test. The JSON's score is points times the sum of the two multipliers: 11 × (1 + 4) =
// 55. Its 5 qsos are the 6 accepted contacts less the identical one.
TEST_F(ZmtcupTest, JsonForScripts) {
  Write("log.adi", LogWithRepeats());
  const Outcome run =
      Zmtcup(std::string("score log.adi --format json") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  const std::string expected = R"json({
  "version": "zmtcup 1.1.0 (ZMT CUP contest module, Stats 1.0)",
  "logs": [
    "log.adi"
  ],
  "own": {
    "call": "QQ9ZZ",
    "zone": 29,
    "region": "MA"
  },
  "contestDate": "06.12.2026",
  "bands": [
    {
      "band": "40",
      "qsos": 2,
      "points": 8,
      "zmt": 0,
      "itu": 2,
      "cw": 1,
      "ssb": 0
    },
    {
      "band": "20",
      "qsos": 3,
      "points": 3,
      "zmt": 1,
      "itu": 2,
      "cw": 1,
      "ssb": 2
    }
  ],
  "total": {
    "band": "Total",
    "qsos": 5,
    "points": 11,
    "zmt": 1,
    "itu": 4,
    "cw": 2,
    "ssb": 2
  },
  "score": {
    "points": 11,
    "zmt": 1,
    "itu": 4,
    "score": 55
  },
  "contacts": {
    "read": 8,
    "accepted": 6,
    "refused": 2
  },
  "refused": [
    {
      "log": "log.adi",
      "record": 5,
      "line": 7,
      "call": "QQ5IJ",
      "reason": "No contest mode"
    },
    {
      "log": "log.adi",
      "record": 6,
      "line": 8,
      "call": "QQ6KL",
      "reason": "No RX number"
    }
  ],
  "repeats": [
    {
      "log": "log.adi",
      "record": 7,
      "line": 9,
      "call": "QQ2CD",
      "band": "20",
      "mode": "SSB",
      "first": {
        "log": "log.adi",
        "record": 2,
        "line": 4,
        "call": "QQ2CD"
      }
    },
    {
      "log": "log.adi",
      "record": 8,
      "line": 10,
      "call": "QQ2CD",
      "band": "20",
      "mode": "SSB",
      "first": {
        "log": "log.adi",
        "record": 2,
        "line": 4,
        "call": "QQ2CD"
      }
    }
  ],
  "files": [
    "QQ9ZZ-ubn.txt",
    "Plugins/KESTA.ini"
  ],
  "warnings": [],
  "recordsRefused": [],
  "zones": {
    "countryFile": "",
    "fromCountryFile": 0,
    "zoneZero": []
  },
  "identical": [
    {
      "log": "log.adi",
      "record": 8,
      "line": 10,
      "call": "QQ2CD",
      "first": {
        "log": "log.adi",
        "record": 7,
        "line": 9,
        "call": "QQ2CD"
      }
    }
  ],
  "messages": []
}
)json";
  // An exact match also pins the empty arrays and the empty countryFile for a run given no country
  // file.
  EXPECT_EQ(expected, run.out);
}

std::string Line(const std::string& text, const std::string& start) {
  const std::size_t at = text.find("\r\n" + start);
  if (at == std::string::npos) return "<none>";
  // at + 2 steps over the CRLF that was matched in front of start.
  return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
}

// The setup dialog answered as an operator would: the boxes named take the
// texts, the others keep theirs, and OK keeps what the dialog's rules keep
// (not the CLAIMED box). The log's CLAIMED-SCORE is this log's score.
TEST_F(ZmtcupTest, CabrilloWithTheSetupDialogAnswered) {
  // The header file mixes a # comment, "KEY: value" lines and "KEY=value" lines, repeats ADDRESS,
  // and gives SOAPBOX in UTF-8.
  Write("header.txt",
        "# the station\n"
        "CATEGORY-MODE: MIXED\n"
        "NAME=Ivan Petrov\n"
        "ADDRESS: Lenina 1\n"
        "ADDRESS: Moscow\n"
        "SOAPBOX=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");  // Привет
  // The command-line answers outrank the file: NAME from header.txt gives way to 'Ivan P.', and
  // e-mail fills the EMAIL line.
  const Outcome run = Zmtcup(
      std::string("score log.adi --cabrillo --header-file header.txt "
                  "--header e-mail=qq9zz@example.org --header CLAIMED=1 "
                  "--header 'NAME=Ivan P.'") +
      kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  // Of the answers, only CLAIMED draws a warning, and it is followed by the module's own "File
  // produced" message.
  EXPECT_EQ(
      "zmtcup: warning: the answer CLAIMED does not reach the Cabrillo log: "
      "its CLAIMED-SCORE is this log's score\n"
      "File produced: QQ9ZZ.cbr\n",
      run.err);
  EXPECT_NE(std::string::npos,
            run.out.find("written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini, "
                         "QQ9ZZ.cbr\n"));
  const std::string cabrillo = Read("QQ9ZZ.cbr");
  // The claimed score is the log's own 50 and not the answer 1. The repeats log in JsonForScripts
  // scores 55 with one more point on 20 m.
  EXPECT_EQ("CLAIMED-SCORE: 50", Line(cabrillo, "CLAIMED-SCORE:"));
  // MIXED from the header file replaces the SSB preset that CabrilloWithoutAnswersKeepsThePresets
  // shows.
  EXPECT_EQ("CATEGORY-MODE: MIXED", Line(cabrillo, "CATEGORY-MODE:"));
  // CATEGORY-POWER was not answered, so it keeps its preset.
  EXPECT_EQ("CATEGORY-POWER: HIGH", Line(cabrillo, "CATEGORY-POWER:"));
  EXPECT_EQ("NAME: Ivan P.", Line(cabrillo, "NAME:"));
  EXPECT_EQ("EMAIL: qq9zz@example.org", Line(cabrillo, "EMAIL:"));
  // The two ADDRESS answers stay two lines, in the order the file gave them.
  EXPECT_NE(std::string::npos,
            cabrillo.find("\r\nADDRESS: Lenina 1\r\nADDRESS: Moscow\r\n"));
  // The Cabrillo SOAPBOX does not carry the UTF-8 bytes from header.txt. KESTA.ini below carries
  // the same bytes as the Cabrillo log.
  EXPECT_EQ("SOAPBOX: \xCF\xF0\xE8\xE2\xE5\xF2", Line(cabrillo, "SOAPBOX:"));
  // The settings file keeps the dialog's state: the address lines are joined by a literal
  // <CR><LF>, Claimed is 50 rather than the answer 1, and boxes nobody answered are empty.
  EXPECT_EQ(
      "[Settings]\r\n"
      "Claimed=50\r\n"
      "Operators=QQ9ZZ\r\n"
      "Name=Ivan P.\r\n"
      "Address=Lenina 1<CR><LF>Moscow\r\n"
      "Location=\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=qq9zz@example.org\r\n"
      "Club=\r\n"
      "SoapBox=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"
      "Category Transmitter=ONE\r\n"
      "Category Assisted=NON-ASSISTED\r\n",
      Read("Plugins/KESTA.ini"));
}

// The answers the Cabrillo header has no place for are named, the others
// pass without a word.
TEST_F(ZmtcupTest, AnswersTheCabrilloLogDoesNotCarryAreNamed) {
  // CONTEST and LOCATION are valid boxes the Cabrillo log cannot show, so each is named, while
  // NAME passes silently.
  const Outcome run =
      Zmtcup(std::string("score log.adi --cabrillo --header CONTEST=RDXC "
                         "--header LOCATION=Moscow --header NAME=Ivan") +
             kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(
      "zmtcup: warning: the answer CONTEST does not reach the Cabrillo log: "
      "its CONTEST line always names ZMT CUP\n"
      "zmtcup: warning: the answer LOCATION does not reach the Cabrillo log: "
      "it has no LOCATION line; the answer is kept in the settings only\n"
      "File produced: QQ9ZZ.cbr\n",
      run.err);
  const std::string cabrillo = Read("QQ9ZZ.cbr");
  EXPECT_EQ("CONTEST: ZMT CUP", Line(cabrillo, "CONTEST:"));
  EXPECT_EQ("<none>", Line(cabrillo, "LOCATION:"));
  EXPECT_EQ("NAME: Ivan", Line(cabrillo, "NAME:"));
}

// Without answers the dialog is cancelled, as it always was: the presets.
TEST_F(ZmtcupTest, CabrilloWithoutAnswersKeepsThePresets) {
  // With no --header options the dialog is cancelled and the presets are written.
  const Outcome run =
      Zmtcup(std::string("score log.adi --cabrillo") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  const std::string cabrillo = Read("QQ9ZZ.cbr");
  EXPECT_EQ("CATEGORY-MODE: SSB", Line(cabrillo, "CATEGORY-MODE:"));
  EXPECT_EQ("CLAIMED-SCORE: 50", Line(cabrillo, "CLAIMED-SCORE:"));
}

// A header-file fault stops the run with status 1 before anything is written. The message starts
// stderr, names the file and line, and lists the valid boxes; only its opening is compared.
TEST_F(ZmtcupTest, HeaderFileFaultsNameFileAndLine) {
  Write("header.txt", "NAME=Ivan\nMODE=CW\n");
  const Outcome run = Zmtcup(
      std::string("score log.adi --cabrillo --header-file header.txt") +
      kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(0u, run.err.find("zmtcup score: header.txt line 2: 'MODE' is no "
                             "box of the setup dialog (CONTEST, "))
      << run.err;
  // "<missing>" stands for an absent file, so no check report was left behind.
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

// The check command upper-cases the call. Result 2 carries the meaning "new multiplier", together
// with the exchange to expect and the module's message.
TEST_F(ZmtcupTest, CallCheckAsJson) {
  const Outcome run = Zmtcup(
      "check qq1ab --band 40m --mode cw --zone 5 log.adi --format json");
  EXPECT_EQ(0, run.status) << run.err;
  // "Новый мульт ! Член ZMT !"
  EXPECT_EQ(
      "{\n"
      "  \"call\": \"QQ1AB\",\n"
      "  \"result\": 2,\n"
      "  \"meaning\": \"new multiplier\",\n"
      "  \"expectedExchange\": \"123\",\n"
      "  \"message\": \"\xD0\x9D\xD0\xBE\xD0\xB2\xD1\x8B\xD0\xB9 "
      "\xD0\xBC\xD1\x83\xD0\xBB\xD1\x8C\xD1\x82 ! \xD0\xA7\xD0\xBB\xD0\xB5"
      "\xD0\xBD ZMT !\",\n"
      "  \"notes\": []\n"
      "}\n",
      run.out);
}

}  // namespace
}  // namespace zmtcup_test

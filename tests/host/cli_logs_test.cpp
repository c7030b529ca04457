// What zmtcup does with the logs people actually have: several logs, standard
// input, repeated fields, records without FREQ or a date, a Cabrillo file, a
// folder, a FIFO, and fields that would break a line of the reports.

#include <sys/stat.h>

#include <cstdlib>

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

// kLog split in two: the first three records, then the other three.
std::string FirstHalf() {
  // Cuts before the fourth record's CALL tag, so the first half ends with the third record's <EOR>
  // and any text after it.
  const std::string log = kLog;
  return log.substr(0, log.find("<CALL:5>QQ4GH"));
}
std::string SecondHalf() {
  // Starts at the same tag, so the two halves join back into kLog byte for byte.
  const std::string log = kLog;
  return log.substr(log.find("<CALL:5>QQ4GH"));
}

// Scoring a.adi then b.adi must give the same output and check report as kLog alone, so the logs
// are read as one in the order of the arguments.
TEST_F(ZmtcupTest, SeveralLogsAreScoredAsOneInTheOrderGiven) {
  Write("a.adi", FirstHalf());
  Write("b.adi", SecondHalf());
  const Outcome run =
      Zmtcup(std::string("score a.adi b.adi --raw") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(run, kResults, kSummary);
  EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
}

TEST_F(ZmtcupTest, StandardInputIsALog) {
  // b.adi is written before a.adi, so only the order of the arguments can put the halves right.
  Write("b.adi", SecondHalf());
  Write("a.adi", FirstHalf());
  // '-' reads standard input, which the shell's redirection fills from a.adi; with b.adi after it,
  // the order again matches kLog.
  const Outcome run = Zmtcup(std::string("score - b.adi --raw") + kOwnStation +
                             " < a.adi");
  EXPECT_EQ(0, run.status) << run.err;
  ExpectScoreOutput(run, kResults, kSummary);
}

TEST_F(ZmtcupTest, WarningsNameRecordLineAndFieldAndTheContactGoesOn) {
  // Record 1 has BAND but no FREQ and COMMENT twice, record 2 has FREQ but no TIME_ON, record 3
  // has no date, and none has ITUZ, so each warning below has its own cause.
  Write("w.adi",
        "<EOH>\n"
        "<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m"
        "<MODE:4>RTTY<STX:2>29<SRX:2>30\n<COMMENT:1>a<COMMENT:1>b<EOR>\n"
        "<CALL:5>QQ2CD<QSO_DATE:8>20261206<FREQ:5>7.010<MODE:2>CW<STX:2>29"
        "<SRX:2>30<EOR>\n"
        "<CALL:5>QQ3EF<FREQ:5>7.010<MODE:2>CW<STX:2>29<SRX:2>30<EOR>\n");
  const Outcome run = Zmtcup(std::string("score w.adi --raw") + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(
      "zmtcup: warning: w.adi: record 1 (line 3), field COMMENT: the field "
      "appears again (first on line 3); the last value is used\n"
      "zmtcup: warning: w.adi: record 1 (line 2), field FREQ: missing; the "
      "lower edge of the band 20m, 14000000 Hz, is handed over\n"
      "zmtcup: warning: w.adi: record 2 (line 4), field TIME_ON: missing; "
      "the contact is handed over at 00:00\n"
      "zmtcup: warning: w.adi: record 3 (line 5), field QSO_DATE: missing; "
      "the contact is handed over without a date\n"
      "zmtcup: warning: 3 contacts have no ITUZ, and there is no country "
      "file: handed over in ITU zone 0, the first w.adi record 1 (QQ1AB); "
      "give --cty FILE, a cty.dat country file (Debian's tlf package "
      "installs one in /usr/share/tlf)\n",
      run.err);
  // The refused RTTY contact shows the band's lower edge in kHz.
  EXPECT_EQ(0u, Read("QQ9ZZ-ubn.txt")
                    .find("ZMT CUP UBN file QQ9ZZ\r\n\r\nQSO: 14000  RTTY  "));

  // Under --strict the repeated COMMENT is a fault: exit 1, and standard error holds that message
  // alone, none of the warnings about missing fields.
  const Outcome strict =
      Zmtcup(std::string("score w.adi --strict") + kOwnStation);
  EXPECT_EQ(1, strict.status);
  EXPECT_EQ(
      "zmtcup: w.adi: record 1 (line 3), field COMMENT: the field appears "
      "twice in the record\n",
      strict.err);
}

TEST_F(ZmtcupTest, LogsThatCannotBeScoredAreRefusedBeforeAnythingIsWritten) {
  // The folder and the FIFO are named .adi, so only what they are, not their names, can get them
  // refused.
  ASSERT_EQ(0, mkdir((dir() + "/folder.adi").c_str(), 0777));
  ASSERT_EQ(0, mkfifo((dir() + "/fifo.adi").c_str(), 0666));
  Write("log.cbr", "START-OF-LOG: 3.0\r\nCALLSIGN: QQ9ZZ\r\nEND-OF-LOG:\r\n");
  Write("tag-header.adi",
        "<ADIF_VER:5>3.1.4\n<PROGRAMID:x>ab\n<EOH>\n<CALL:4>QQ1A<EOR>\n");
  // CALL:26 takes QQ2CD, then CR LF, then part of the CLAIMED-SCORE text, so the call's value
  // holds 0x0D.
  Write("broken-call.adi",
        "<CALL:5>QQ1AB<MODE:2>CW<STX:2>29<SRX:2>30<EOR>\n"
        "<CALL:26>QQ2CD\r\nCLAIMED-SCORE: 999999<MODE:2>CW<EOR>\n");
  // BAND:4 takes '20', a line feed and 'm', so the band's value holds 0x0A.
  Write("broken-band.adi", "<CALL:5>QQ1AB\n<BAND:4>20\nm<EOR>\n");
  const struct {
    const char* name;
    const char* args;
    const char* message;
  } kCases[] = {
      {"a folder", "folder.adi",
       "zmtcup: folder.adi: cannot be read: it is a folder, not a file\n"},
      {"a FIFO", "fifo.adi",
       "zmtcup: fifo.adi: cannot be read: it is not a regular file (a FIFO, "
       "a socket or a device)\n"},
      {"a device", "/dev/null",
       "zmtcup: /dev/null: cannot be read: it is not a regular file (a "
       "FIFO, a socket or a device)\n"},
      {"a Cabrillo log", "log.cbr",
       "zmtcup: log.cbr: header (line 1): a Cabrillo log, which cannot be "
       "scored: its QSO lines carry neither the worked station's region nor "
       "a member's ITU zone; export the log from the logger as ADIF\n"},
      {"a fault in a header that begins with a tag", "tag-header.adi",
       "zmtcup: tag-header.adi: header (line 2), field PROGRAMID: the "
       "length 'x' is not a number of bytes\n"},
      {"a line break in a call, strict", "broken-call.adi --strict",
       "zmtcup: broken-call.adi: record 2 (line 2), field CALL: holds the "
       "control character 0x0D, which would break a line of the reports; "
       "the log is refused\n"},
      {"a line break in a band, strict", "broken-band.adi --strict",
       "zmtcup: broken-band.adi: record 1 (line 2), field BAND: holds the "
       "control character 0x0A, which would break a line of the reports; "
       "the log is refused\n"},
  };
  // The file list is taken once before every case, and each case must leave it as it was, so no
  // case may write even part of a report.
  const std::string before = Files();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Zmtcup(std::string("score ") + c.args + kOwnStation);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(c.message, run.err);
    EXPECT_EQ(before, Files());
  }
}

// Without --strict a record that would break a line of the reports is
// refused alone, named with its place, and the rest of the log is scored.
TEST_F(ZmtcupTest, ARecordWithAControlCharacterIsRefusedAlone) {
  // Record 1 is whole, record 2 has a CR in CALL and record 3 a line feed in BAND, so only record
  // 1 can be scored.
  Write("broken.adi",
        "<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m"
        "<FREQ:6>14.025<MODE:2>CW<STX:2>29<SRX:2>30<ITUZ:2>29<EOR>\n"
        "<CALL:26>QQ2CD\r\nCLAIMED-SCORE: 999999<MODE:2>CW<EOR>\n"
        "<CALL:5>QQ3EF<MODE:2>CW<STX:2>29<SRX:2>31<ITUZ:2>30<BAND:4>20\nm"
        "<EOR>\n");
  const Outcome run = Zmtcup(std::string("score broken.adi") + kOwnStation);
  // Refusing records is not a failure of the run: it exits 0, counts record 1 as its one contact
  // and the other two among the records refused before scoring.
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(
      "zmtcup: broken.adi: record 2 (line 2), field CALL: holds the control "
      "character 0x0D, which would break a line of the reports; the record "
      "is refused (--strict refuses the log)\n"
      "zmtcup: broken.adi: record 3 (line 4), field BAND: holds the control "
      "character 0x0A, which would break a line of the reports; the record "
      "is refused (--strict refuses the log)\n",
      run.err);
  EXPECT_NE(std::string::npos,
            run.out.find("\n1 contacts: 1 accepted, 0 refused (check "
                         "report: QQ9ZZ-ubn.txt)\n"
                         "records refused before scoring: 2 (each named "
                         "above)\n"))
      << run.out;
}

TEST_F(ZmtcupTest, LogsOfSeveralStationsAreRefusedUnlessMerged) {
  // Each half gets a different STATION_CALLSIGN, placed before its first record, and no --call is
  // given, so the own calls come from the logs alone.
  Write("b.adi", "<STATION_CALLSIGN:6>QQ1VVG" + SecondHalf());
  std::string first = FirstHalf();
  first.insert(first.find("<CALL:5>QQ1AB"), "<STATION_CALLSIGN:5>QQ3ZZ");
  Write("a.adi", first);
  const std::string before = Files();
  const Outcome run = Zmtcup("score a.adi b.adi --zone 29 --region MA");
  // Without --merge the run exits 2 and writes nothing, since the file list is compared below.
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("", run.out);
  EXPECT_EQ(
      "zmtcup score: the logs are of 2 own calls: QQ3ZZ (a.adi), QQ1VVG "
      "(b.adi); score each station's log alone, or give --merge to score "
      "them as one\n",
      run.err);
  EXPECT_EQ(before, Files());
  const Outcome merged =
      Zmtcup("score a.adi b.adi --merge --raw --zone 29 --region MA");
  EXPECT_EQ(0, merged.status) << merged.err;
  std::string results = kResults;
  // With --merge the results name the first log's call, QQ3ZZ, where kResults has QQ9ZZ.
  Replace(&results, ": QQ9ZZ\r\n", ": QQ3ZZ\r\n");
  EXPECT_EQ(0u, merged.out.find(results)) << merged.out;
}

// report takes the logs of several stations as one page only when asked,
// as score does, and writes nothing before it is asked.
TEST_F(ZmtcupTest, ReportOfSeveralStationsIsRefusedUnlessMerged) {
  Write("b.adi", "<STATION_CALLSIGN:6>QQ1VVG" + SecondHalf());
  std::string first = FirstHalf();
  first.insert(first.find("<CALL:5>QQ1AB"), "<STATION_CALLSIGN:5>QQ3ZZ");
  Write("a.adi", first);
  const std::string before = Files();
  const Outcome run = Zmtcup("report a.adi b.adi --zone 29 --region MA");
  EXPECT_EQ(2, run.status);
  EXPECT_EQ("", run.out);
  // Only part of standard error is compared, so other lines may come before or after the refusal.
  EXPECT_NE(std::string::npos,
            run.err.find("zmtcup report: the logs are of 2 own calls: QQ3ZZ "
                         "(a.adi), QQ1VVG (b.adi); report each station's log "
                         "alone, or give --merge to report them as one\n"))
      << run.err;
  EXPECT_EQ(before, Files());
  const Outcome merged =
      Zmtcup("report a.adi b.adi --merge --zone 29 --region MA");
  EXPECT_EQ(0, merged.status) << merged.err;
  // The merged page is titled with the first log's call, as the merged score is.
  EXPECT_NE(std::string::npos, merged.out.find("<title>ZMT CUP report: QQ3ZZ"))
      << merged.out.substr(0, 400);
}

TEST_F(ZmtcupTest, AnEmptyLogHasNoContacts) {
  Write("empty.adi", "Exported by a logger\n<EOH>\n");
  // The string is split after \x01 so that AB is not read as part of the hex escape; the call then
  // holds 0x01.
  Write("refused.adi",
        "<CALL:6>QQ1\x01"
        "AB<MODE:2>CW<EOR>\n");
  const struct {
    const char* name;
    const char* args;
    const char* err;
  } kCases[] = {
      {"no record", "score empty.adi",
       "zmtcup: no contacts: the logs hold no record\n"},
      {"no record, the station given",
       "score empty.adi --call QQ9ZZ --zone 29 --region MA",
       "zmtcup: no contacts: the logs hold no record\n"},
      {"every record refused", "score refused.adi",
       "zmtcup: refused.adi: record 1 (line 1), field CALL: holds the control "
       "character 0x01, which would break a line of the reports; the record "
       "is refused (--strict refuses the log)\n"
       "zmtcup: no contacts: every record was refused\n"},
  };
  const std::string before = Files();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The first and third cases give no own station, yet the run fails over the missing contacts
    // and writes nothing.
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(c.err, run.err);
    EXPECT_EQ(before, Files());
  }
}

TEST_F(ZmtcupTest, CheckSaysWhatScoringWouldRefuse) {
  std::string log = kLog;
  // STATION_CALLSIGN QQ9ZZ before the first record is what makes QQ9ZZ "the own call of the log"
  // in the notes.
  log.insert(log.find("<CALL:5>QQ1AB"), "<STATION_CALLSIGN:5>QQ9ZZ");
  Write("own.adi", log);
  const struct {
    const char* name;
    const char* args;
    const char* notes;
  } kCases[] = {
      {"a mode the contest does not have", "check QQ7AB --mode FT8",
       "note: FT8 is not a mode of the contest (CW, SSB, BPSK63, BPSK62): "
       "scoring refuses such a contact\n"},
      {"the own call", "check qq9zz --mode CW",
       "note: QQ9ZZ is the own call of the log\n"},
      {"both", "check QQ9ZZ --mode RTTY",
       "note: RTTY is not a mode of the contest (CW, SSB, BPSK63, BPSK62): "
       "scoring refuses such a contact\n"
       "note: QQ9ZZ is the own call of the log\n"},
      {"neither", "check QQ7AB --mode SSB", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome run =
        Zmtcup(std::string(c.args) + " --band 40m --zone 29 own.adi");
    EXPECT_EQ(0, run.status) << run.err;
    // Notes follow the result line; a case with no notes must have no "note: " anywhere in the
    // output.
    const std::size_t notes = run.out.find("note: ");
    EXPECT_EQ(c.notes, notes == std::string::npos ? std::string()
                                                  : run.out.substr(notes));
    // Whatever the notes, the output must begin with "result: ".
    EXPECT_EQ(0u, run.out.find("result: ")) << run.out;
  }
}

TEST_F(ZmtcupTest, OwnZoneThatIsNoZoneNamesItsPlace) {
  Write("zone.adi",
        "<EOH>\n<CALL:5>QQ1AB<MODE:2>CW<STX:2>29<SRX:2>30<EOR>\n"
        "<CALL:5>QQ2CD<MODE:2>CW\n<MY_ITU_ZONE:5>north<EOR>\n");
  // No --zone is given, so the own zone is taken from the log, where record 2's MY_ITU_ZONE is
  // 'north'.
  const Outcome run = Zmtcup("score zone.adi --call QQ9ZZ --region MA");
  EXPECT_EQ(1, run.status);
  // After the warnings about the records without a date.
  const std::string message =
      "zmtcup: zone.adi: record 2 (line 4), field MY_ITU_ZONE: 'north' is "
      "not an ITU zone\n";
  ASSERT_LE(message.size(), run.err.size());
  EXPECT_EQ(message, run.err.substr(run.err.size() - message.size()));
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

TEST_F(ZmtcupTest, OwnCallWithAControlCharacterIsAUsageError) {
  // Command substitution strips only trailing newlines, so the CR that printf writes stays in the
  // call.
  const Outcome run = Zmtcup("score log.adi --call \"$(printf 'QQ9ZZ\\r')\"");
  EXPECT_EQ(2, run.status);
  EXPECT_EQ(
      "zmtcup score: --call needs a call sign on one line (see zmtcup score "
      "--help)\n",
      run.err);
}

// The peak memory of a run in kilobytes, as GNU time measures it.
long PeakKilobytes(ZmtcupTest* test, const std::string& args) {
  // GNU time writes the peak resident size in kilobytes (%M) to ../peak.txt, outside the folder
  // the run works in.
  const Outcome run = test->Zmtcup("score " + args +
                                   " --raw --call QQ9ZZ --zone 29 --region MA "
                                   "--date 2026-12-06",
                                   "", "/usr/bin/time -f %M -o ../peak.txt");
  EXPECT_EQ(0, run.status) << run.err;
  return std::atol(ReadFile(test->dir() + "/../peak.txt").c_str());
}

// Memory grows with what the module keeps, not with the file: a log of
// large records whose extra fields the module does not read costs what a
// small log costs, though it is read in two passes.
TEST_F(ZmtcupTest, ReadingALargeLogTakesLittleMemory) {
  // 160 records with a 262144-byte NOTES value each come to 41943040 bytes, the 40 MB of log named
  // below.
  const std::string note(256 * 1024, 'x');
  {
    std::ofstream big(dir() + "/big.adi", std::ios::binary);
    for (int i = 0; i < 160; ++i) {
      big << "<CALL:5>QQ1AB<MODE:2>CW<STX:2>29<SRX:2>30<BAND:3>20m"
          << "<NOTES:" << note.size() << ">" << note << "<EOR>\n";
    }
  }
  // Both logs are scored with the same own station and date, so only the size of the log differs
  // between the two runs.
  const long small = PeakKilobytes(this, "log.adi");
  const long large = PeakKilobytes(this, "big.adi");
  // 40 MB of log; a reader that held it would take more than that.
  EXPECT_LT(large, small + 8 * 1024) << small;
  std::remove((dir() + "/../peak.txt").c_str());
}

}  // namespace
}  // namespace zmtcup_test

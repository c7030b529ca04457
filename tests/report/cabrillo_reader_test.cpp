/*
 * Tests the Cabrillo reader and the log reader built over it. ReadCabrillo fills a CabrilloLog (a
 * header map and QSO records) or a CabrilloError, which DescribeCabrilloError turns into text
 * naming the record, line and field; these tests pin both the parsed fields and the exact
 * messages. ReadReportLog reads a file from disk and gives back a ReportLog of contacts, station
 * details and warnings, or a fault that starts with the file's name. The files it reads are
 * written into temporary folders, and each test removes its folder again.
 */
#include "logs/cabrillo_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "logs/report_log.h"
#include "plugin_folder.h"
#include "report/civil_time.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

std::string Log(const std::string& qsoLines) {
  return "START-OF-LOG: 3.0\r\nCONTEST: ZMT CUP\r\nCREATED-BY: Dorv \r\n"
         "CALLSIGN: QQ1ABC\r\nCATEGORY-OPERATOR: SINGLE-OP\r\n" +
         qsoLines + "END-OF-LOG:\r\n";
}

// "freq|mode|date|time|own|rst|exch|call|rst|exch"
std::string Fields(const CabrilloQso& q) {
  // Joins the parsed fields with '|' so that one comparison checks all ten; the date comes back as
  // YYYYMMDD and the time as HHMM.
  return std::to_string(q.frequencyKhz) + "|" + q.mode + "|" + q.date + "|" +
         q.time + "|" + q.ownCall + "|" + q.rstSent + "|" + q.exchSent + "|" +
         q.call + "|" + q.rstReceived + "|" + q.exchReceived;
}

TEST(CabrilloReaderTest, QsoLinesInThePluginsLayout) {
  struct Case {
    const char* name;
    const char* line;
    const char* fields;
  };
  // Lines in the plug-in's column layout, with blanks padding each field to its width, must read
  // the same as lines with one blank between fields. An empty report keeps its place, so the
  // exchange after it is not read as the report.
  const Case cases[] = {
      {"every column filled",
       "QSO: 14025 CW 2026-12-05 1205 QQ1ABC        599 29     QQ2XYZ        "
       "599 16\r\n",
       "14025|CW|20261205|1205|QQ1ABC|599|29|QQ2XYZ|599|16"},
      {"a four-digit frequency has a leading blank",
       "QSO:  7012 PH 2026-12-05 0000 QQ1ABC        59  29     QQ2XYZ        "
       "59  16\r\n",
       "7012|PH|20261205|0000|QQ1ABC|59|29|QQ2XYZ|59|16"},
      {"empty reports keep their columns",
       "QSO: 14025 CW 2026-12-05 1205 QQ1ABC            29     QQ2XYZ          "
       "  16\r\n",
       "14025|CW|20261205|1205|QQ1ABC||29|QQ2XYZ||16"},
      {"a long call shifts the rest of the line",
       "QSO: 14025 PM 2026-12-05 1205 QQ1ABC        599 29     QQ2XYZ/MM/QRP "
       "599 16\r\n",
       "14025|PM|20261205|1205|QQ1ABC|599|29|QQ2XYZ/MM/QRP|599|16"},
      {"a null time leaves the date and time empty",
       "QSO: 14025 CW  QQ1ABC        599 29     QQ2XYZ        599 16\r\n",
       "14025|CW|||QQ1ABC|599|29|QQ2XYZ|599|16"},
      {"one blank between fields, as other programs write",
       "QSO: 21010 CW 2026-12-05 1300 QQ1ABC 599 29 QQ3DEF 599 1234\n",
       "21010|CW|20261205|1300|QQ1ABC|599|29|QQ3DEF|599|1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CabrilloLog log;
    CabrilloError error;
    // Fails the case with the reader's own description of the fault, so a refused line shows why.
    ASSERT_TRUE(ReadCabrillo(Log(c.line), &log, &error))
        << DescribeCabrilloError(error);
    ASSERT_EQ(1u, log.qsos.size());
    EXPECT_EQ(c.fields, Fields(log.qsos[0]));
    // The header lines around the QSO line are still read under their tags.
    EXPECT_EQ("QQ1ABC", log.header["CALLSIGN"]);
    EXPECT_EQ("SINGLE-OP", log.header["CATEGORY-OPERATOR"]);
  }
}

// ADDRESS and SOAPBOX run over lines of their tag; any other tag given
// again keeps its first value.
TEST(CabrilloReaderTest, HeaderLinesOfOneTag) {
  // CALLSIGN comes twice and ADDRESS three times, once with a lower-case tag and blanks around its
  // value.
  const std::string text =
      "START-OF-LOG: 3.0\r\nCALLSIGN: QQ1ABC\r\nCALLSIGN: QQ9ZZZ\r\n"
      "NAME: Ivan Petrov\r\nADDRESS: Main st 1\r\naddress:  Town \r\n"
      "ADDRESS: 12345\r\nSOAPBOX: 73\r\nEMAIL: qq1abc@example.org\r\n"
      "CLUB: ZMT\r\nEND-OF-LOG:\r\n";
  CabrilloLog log;
  CabrilloError error;
  ASSERT_TRUE(ReadCabrillo(text, &log, &error)) << DescribeCabrilloError(error);
  EXPECT_EQ("QQ1ABC", log.header["CALLSIGN"]);
  // The three ADDRESS values join with CR LF in file order; the lower-case tag counts as ADDRESS,
  // and its value loses its surrounding blanks.
  EXPECT_EQ("Main st 1\r\nTown\r\n12345", log.header["ADDRESS"]);
  EXPECT_EQ("73", log.header["SOAPBOX"]);

  // The same text is read from a file through ReadReportLog, to see which header lines reach the
  // station details.
  ReportLog report;
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zmt-report-header").string();
  std::filesystem::create_directories(folder);
  testing_support::WriteFile(folder + "/a.cbr", text);
  std::string fault;
  ASSERT_TRUE(ReadReportLog(folder + "/a.cbr", {}, &report, &fault)) << fault;
  std::filesystem::remove_all(folder);
  // CALLSIGN is not among the station details; the other five tags come through with the values
  // ReadCabrillo gave them.
  EXPECT_EQ((std::map<std::string, std::string>{
                {"ADDRESS", "Main st 1\r\nTown\r\n12345"},
                {"CLUB", "ZMT"},
                {"EMAIL", "qq1abc@example.org"},
                {"NAME", "Ivan Petrov"},
                {"SOAPBOX", "73"}}),
            report.stationDetails);
}

TEST(CabrilloReaderTest, FaultsNameRecordLineAndField) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* described;
  };
  const std::string good =
      "QSO: 14025 CW 2026-12-05 1205 QQ1ABC        599 29     QQ2XYZ        "
      "599 16\r\n";
  const Case cases[] = {
      {"a frequency that is no number",
       Log(good + "QSO: 14O25 CW 2026-12-05 1205 QQ1ABC        599 29     "
                  "QQ2XYZ        599 16\r\n"),
       "record 2 (line 7), field FREQ: not a frequency in kHz"},
      {"a date in another form",
       Log("QSO: 14025 CW 05.12.2026 1205 QQ1ABC        599 29     QQ2XYZ      "
           "  599 16\r\n"),
       "record 1 (line 6), field DATE: not a date YYYY-MM-DD"},
      {"a time in another form",
       Log("QSO: 14025 CW 2026-12-05 12:05 QQ1ABC        599 29     QQ2XYZ     "
           "   599 16\r\n"),
       "record 1 (line 6), field TIME: not a time HHMM"},
      {"a line without a tag", Log(good + "just some words\r\n"),
       "header (line 7): not a Cabrillo line (TAG: value)"},
      {"no end line", "START-OF-LOG: 3.0\r\nCALLSIGN: QQ1ABC\r\n" + good,
       "header (line 3): no END-OF-LOG: line"},
      {"a line cut before the worked call",
       Log(good + "QSO: 14025 CW 2026-12-05 1206 QQ1ABC        599 29\r\n"),
       "record 2 (line 7), field CALL: a QSO line needs the own call and the "
       "worked call"},
      {"no calls at all",
       Log("QSO: 14025 CW 2026-12-05 1206\r\n"),
       "record 1 (line 6), field CALL: a QSO line needs the own call and the "
       "worked call"},
      {"lone CR line ends count lines",
       "START-OF-LOG: 3.0\rCALLSIGN: QQ1ABC\r\rQSO: 14025 CW 2026-12-05 1206 "
       "QQ1ABC\rEND-OF-LOG:\r",
       "record 1 (line 4), field CALL: a QSO line needs the own call and the "
       "worked call"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CabrilloLog log;
    CabrilloError error;
    ASSERT_FALSE(ReadCabrillo(c.bytes, &log, &error));
    EXPECT_EQ(c.described, DescribeCabrilloError(error));
  }
}

// Each of CR LF, LF and CR ends a line: a log saved by an old editor with
// CR alone reads as the same contacts, never as one long line.
TEST(CabrilloReaderTest, EveryKindOfLineEnd) {
  const std::string lines[] = {
      "START-OF-LOG: 3.0", "CALLSIGN: QQ1ABC",
      "QSO: 14025 CW 2026-12-05 1205 QQ1ABC        599 29     QQ2XYZ        "
      "599 16",
      "QSO:  7012 PH 2026-12-05 1310 QQ1ABC        59  29     QQ3DEF        "
      "59  1234",
      "END-OF-LOG:"};
  for (const char* end : {"\r\n", "\n", "\r"}) {
    // PrintToString shows the line end escaped, so a failure names which end was used.
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    CabrilloLog log;
    CabrilloError error;
    ASSERT_TRUE(ReadCabrillo(bytes, &log, &error))
        << DescribeCabrilloError(error);
    ASSERT_EQ(2u, log.qsos.size());
    EXPECT_EQ("14025|CW|20261205|1205|QQ1ABC|599|29|QQ2XYZ|599|16",
              Fields(log.qsos[0]));
    EXPECT_EQ("7012|PH|20261205|1310|QQ1ABC|59|29|QQ3DEF|59|1234",
              Fields(log.qsos[1]));
    // The numbers are the same for every end: CR LF is one line end, not a CR followed by an empty
    // line.
    EXPECT_EQ(3u, log.qsos[0].line);
    EXPECT_EQ(4u, log.qsos[1].line);
  }
}

TEST(CabrilloReaderTest, TellsCabrilloFromAdif) {
  EXPECT_TRUE(LooksLikeCabrillo("START-OF-LOG: 3.0\r\n"));
  // A UTF-8 byte order mark, a blank line, leading blanks and a lower-case tag before the start
  // line are all passed over.
  EXPECT_TRUE(LooksLikeCabrillo("\xEF\xBB\xBF\r\n  start-of-log: 3.0\n"));
  EXPECT_FALSE(LooksLikeCabrillo("<ADIF_VER:5>3.1.4<EOH>"));
  EXPECT_FALSE(LooksLikeCabrillo(""));
}

// A simulated log written both ways reads back to the same contacts.
TEST(ReportLogTest, AdifAndCabrilloOfOneLogReadAlike) {
  sim::Options options;
  options.seed = 3;
  options.stations = 6;
  options.silentStations = 0;
  options.contacts = 60;
  // The simulation starts at 46361 days plus 12 hours, counted in seconds.
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  const sim::Contest contest = sim::Simulate(options);
  const sim::SimLog& simLog = contest.logs[0];
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zmt-report-readers").string();
  std::filesystem::create_directories(folder);
  // The same simulated log is written once as ADIF and once as Cabrillo, and each file is read
  // back by ReadReportLog, which reports the kind it found.
  testing_support::WriteFile(folder + "/a.adi", sim::AdifText(contest, simLog));
  testing_support::WriteFile(folder + "/a.cbr",
                             sim::CabrilloText(contest, simLog));
  ReportLog adif, cabrillo;
  std::string error;
  ASSERT_TRUE(ReadReportLog(folder + "/a.adi", {}, &adif, &error)) << error;
  ASSERT_TRUE(ReadReportLog(folder + "/a.cbr", {}, &cabrillo, &error)) << error;
  std::filesystem::remove_all(folder);

  EXPECT_EQ(LogKind::kAdif, adif.kind);
  EXPECT_EQ(LogKind::kCabrillo, cabrillo.kind);
  const sim::Station& me = contest.stations[simLog.station];
  EXPECT_EQ(me.call, adif.stationCall);
  EXPECT_EQ(me.call, cabrillo.stationCall);
  EXPECT_EQ(me.category, adif.categoryOperator);
  EXPECT_EQ(me.category, cabrillo.categoryOperator);
  // The own zone is checked for the ADIF reading only, and so are the contacts' zone and region
  // below.
  EXPECT_EQ(std::to_string(me.zone), adif.ownZone);
  ASSERT_EQ(simLog.contacts.size(), adif.contacts.size());
  ASSERT_EQ(simLog.contacts.size(), cabrillo.contacts.size());
  for (std::size_t i = 0; i < simLog.contacts.size(); ++i) {
    SCOPED_TRACE("contact " + std::to_string(i + 1));
    const Contact& want = simLog.contacts[i];
    for (const Contact* got : {&adif.contacts[i], &cabrillo.contacts[i]}) {
      EXPECT_EQ(want.call, got->call);
      EXPECT_EQ(want.band, got->band);
      EXPECT_EQ(want.mode, got->mode);
      EXPECT_EQ(want.frequencyHz, got->frequencyHz);
      // Times are compared as seconds rounded by SecondsOfOleDays, not as raw doubles of day
      // fractions.
      EXPECT_EQ(SecondsOfOleDays(want.days), SecondsOfOleDays(got->days));
      EXPECT_EQ(want.exchSent, got->exchSent);
      EXPECT_EQ(want.exchReceived, got->exchReceived);
    }
    EXPECT_EQ(want.ituZone, adif.contacts[i].ituZone);
    EXPECT_EQ(want.region, adif.contacts[i].region);
  }
}

// What is no log is refused without being read, a Cabrillo log is told
// however many blank lines come first, and an ADIF log's faults and
// warnings are zmtcup score's.
TEST(ReportLogTest, KindsAndFaultsOfFiles) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / "zmt-report-kinds").string();
  // The folder is cleared first, so that a folder or FIFO left by an earlier run does not make
  // create_directories or mkfifo fail.
  std::filesystem::remove_all(folder);
  // A folder named like an ADIF log, and a FIFO beside it, must both be refused by their kind.
  std::filesystem::create_directories(folder + "/folder.adi");
  ASSERT_EQ(0, mkfifo((folder + "/fifo.adi").c_str(), 0666));
  testing_support::WriteFile(
      folder + "/late.cbr",
      std::string(5000, '\n') + Log("QSO: 14025 CW 2026-12-05 1205 QQ1ABC"
                                    "        599 29     QQ2XYZ        599 "
                                    "16\r\n"));
  // Line breaks before the text, a megabyte of them: each byte is looked
  // at once, and the log is still told by its first text.
  testing_support::WriteFile(
      folder + "/blank-lines.adi",
      std::string(1 << 20, '\n') +
          "<EOH>\n<CALL:4>QQ1A<QSO_DATE:8>20261205<TIME_ON:4>1205"
          "<FREQ:6>14.025<MODE:2>CW<EOR>\n");
  // This log has no QSO_DATE and no FREQ: it is read, with one warning for each.
  testing_support::WriteFile(folder + "/warned.adi",
                             "<CALL:4>QQ1A<BAND:3>20m<MODE:2>CW<EOR>\n");
  // CALL is given twice in one record: the log is accepted by default and refused when read
  // strictly.
  testing_support::WriteFile(folder + "/twice.adi",
                             "<CALL:4>QQ1A<CALL:4>QQ1B<FREQ:2>14<EOR>\n");
  struct Case {
    const char* name;
    const char* file;
    bool strict;
    std::string error;  // empty: read
  };
  const Case cases[] = {
      {"a folder", "folder.adi", false,
       "folder.adi: cannot be read: it is a folder, not a file"},
      {"a FIFO", "fifo.adi", false,
       "fifo.adi: cannot be read: it is not a regular file (a FIFO, a socket "
       "or a device)"},
      {"missing", "none.adi", false,
       "none.adi: cannot be read: No such file or directory"},
      {"Cabrillo after blank lines", "late.cbr", false, ""},
      {"a field twice", "twice.adi", false, ""},
      {"a field twice, strictly", "twice.adi", true,
       "twice.adi: record 1 (line 1), field CALL: the field appears twice in "
       "the record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogReading reading;
    reading.strict = c.strict;
    ReportLog log;
    std::string error;
    // LogSource pairs the path with the name that faults and warnings start with, so the expected
    // texts hold no temporary folder.
    const bool read = ReadReportLog(LogSource{folder + "/" + c.file, c.file},
                                    reading, &log, &error);
    EXPECT_EQ(c.error.empty(), read);
    EXPECT_EQ(c.error, read ? std::string() : error);
  }
  ReportLog log;
  std::string error;
  ASSERT_TRUE(ReadReportLog(LogSource{folder + "/late.cbr", "late.cbr"}, {},
                            &log, &error));
  EXPECT_EQ(LogKind::kCabrillo, log.kind);
  ASSERT_EQ(1u, log.contacts.size());
  // The same log object is read into again, and afterwards it holds only the new file's one
  // contact.
  ASSERT_TRUE(ReadReportLog(
      LogSource{folder + "/blank-lines.adi", "blank-lines.adi"}, {}, &log,
      &error))
      << error;
  EXPECT_EQ(LogKind::kAdif, log.kind);
  ASSERT_EQ(1u, log.contacts.size());
  EXPECT_EQ("QQ1A", log.contacts[0].call);
  ASSERT_TRUE(ReadReportLog(LogSource{folder + "/warned.adi", "warned.adi"}, {},
                            &log, &error));
  // A missing FREQ takes the lower edge of the given band, here 14000000 Hz for 20m.
  EXPECT_EQ((std::vector<std::string>{
                "warned.adi: record 1 (line 1), field QSO_DATE: missing; the "
                "contact is handed over without a date",
                "warned.adi: record 1 (line 1), field FREQ: missing; the lower "
                "edge of the band 20m, 14000000 Hz, is handed over"}),
            log.warnings);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

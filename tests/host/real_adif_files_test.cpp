// Logs written by public ham-radio programs (JS8Call, the QRZ logbook, a
// Logbook of the World report, WSJT-X and the sample of the ADIF standard),
// taken unchanged from the test data of the k0swe/adif-parser-ts project
// (Apache License 2.0; data/LICENSE).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "adif/adif_reader.h"
#include "logs/contact_mapping.h"
#include "logs/own_station_in_log.h"
#include "record_of_fields.h"

namespace zmtcup {
namespace {

// Opened in binary mode, so the bytes reach the reader unchanged. EXPECT rather than ASSERT lets
// the test go on and report its own checks; a file that fails to open reads as empty.
AdifLog ReadDataFile(const char* name) {
  const std::string path = std::string(ZMT_HOST_TEST_DATA) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  const std::string bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  AdifLog log;
  AdifError error;
  EXPECT_TRUE(ReadAdif(bytes, &log, &error))
      << name << ": " << DescribeAdifError(error);
  return log;
}

// Writes the fields back out as a one-record log, reads it with the run's layout the way a pass
// would, and maps that record; a mapping fault fails the test and shows the field.
Contact Map(const AdifFields& record, const char* regionField = "STATE") {
  MappingRules rules;
  rules.regionField = regionField;
  const RecordOfFields read(record, rules);
  MappedContact mapped;
  FieldFault fault;
  EXPECT_TRUE(MapRecord(read.record(), read.layout(), &mapped, &fault))
      << fault.field << ": " << fault.message;
  return CopyOf(mapped.contact);
}

// Each record is rebuilt with the same rules and fed to the finder in file order, so each value
// comes from the first record that gives it.
LoggedOwnStation OwnStationInLog(const AdifLog& log,
                                 const MappingRules& rules) {
  OwnStationFinder finder;
  for (const AdifFields& record : log.records) {
    const RecordOfFields read(record, rules);
    finder.Take(read.record(), read.layout());
  }
  return finder.Found();
}

// OLE days of a date at midnight: 2021-01-01 is day 44197.
constexpr double kFirstOf2021 = 44197.0;

TEST(RealAdifFilesTest, StandardSampleWithUserFieldsAndPsk63) {
  const AdifLog log = ReadDataFile("adif-standard-sample.adi");
  // Header fields and user-defined record fields such as SWEATERSIZE and EPC are kept under their
  // upper-case names.
  EXPECT_EQ("3.0.5", log.header.at("ADIF_VER"));
  EXPECT_EQ("monolog", log.header.at("PROGRAMID"));
  EXPECT_EQ("SweaterSize,{S,M,L}", log.header.at("USERDEF2"));
  ASSERT_EQ(2u, log.records.size());
  EXPECT_EQ("VK9NS", log.records[0].at("CALL"));
  EXPECT_EQ("M", log.records[0].at("SWEATERSIZE"));
  EXPECT_EQ("32123", log.records[1].at("EPC"));

  const Contact psk = Map(log.records[1]);
  EXPECT_EQ("BPSK63", psk.mode);
  EXPECT_EQ("40", psk.band);
  // The two records of the sample map to two different modes.
  EXPECT_EQ("RTTY", Map(log.records[0]).mode);
}

TEST(RealAdifFilesTest, Js8CallExportOnOneLine) {
  const AdifLog log = ReadDataFile("js8call.adi");
  ASSERT_EQ(1u, log.records.size());
  // An empty field is kept in the record as an empty value rather than dropped.
  EXPECT_EQ("", log.records[0].at("GRIDSQUARE"));
  const Contact c = Map(log.records[0]);
  EXPECT_EQ("VE4DL", c.call);
  // A frequency in MHz is mapped to whole hertz, so 7079439 Hz here.
  EXPECT_EQ(7079439u, c.frequencyHz);
  EXPECT_EQ("JS8", c.mode);
  EXPECT_EQ("-15", c.rstSent);
  EXPECT_EQ("", c.rstReceived);
}

TEST(RealAdifFilesTest, LotwReportWithCommentsAndEndMarker) {
  const AdifLog log = ReadDataFile("lotw.adi");
  EXPECT_EQ("LoTW", log.header.at("PROGRAMID"));
  EXPECT_EQ("2073", log.header.at("APP_LOTW_NUMREC"));
  ASSERT_EQ(1u, log.records.size());
  EXPECT_EQ("NY,SULLIVAN", log.records[0].at("MY_CNTY"));

  // Uses CNTY as the region field, so the contact's region comes from CNTY and the own region from
  // MY_CNTY.
  const Contact c = Map(log.records[0], "CNTY");
  EXPECT_EQ("NR0Q", c.call);
  EXPECT_EQ("30", c.band);
  EXPECT_EQ(10137900u, c.frequencyHz);
  EXPECT_EQ(7, c.ituZone);
  EXPECT_EQ("MO,MACON", c.region);
  // ASSERT rather than EXPECT, because `days` is only meaningful when a time was mapped.
  ASSERT_TRUE(c.hasTime);
  // 15 June is day 166 of 2021; 11:17:00 is 40620 seconds into it.
  EXPECT_EQ(kFirstOf2021 + 165 + 40620 / 86400.0, c.days);

  MappingRules county;
  county.regionField = "CNTY";
  const LoggedOwnStation own = OwnStationInLog(log, county);
  EXPECT_EQ("KI2D", own.call);
  // The zone is kept exactly as logged, so a leading zero stays.
  EXPECT_EQ("08", own.zone);
  EXPECT_EQ("NY,SULLIVAN", own.region);
}

TEST(RealAdifFilesTest, QrzLogbookWithContestExchanges) {
  const AdifLog log = ReadDataFile("qrz.adi");
  EXPECT_EQ("QRZLogbook", log.header.at("PROGRAMID"));
  ASSERT_EQ(3u, log.records.size());
  const Contact c = Map(log.records[0]);
  EXPECT_EQ("KK9A", c.call);
  EXPECT_EQ("SSB", c.mode);
  EXPECT_EQ("20", c.band);
  EXPECT_EQ(14282000u, c.frequencyHz);
  EXPECT_EQ("1", c.exchSent);
  EXPECT_EQ("1592", c.exchReceived);
  EXPECT_EQ("NC", c.region);

  // Uses default MappingRules, so the region comes from whatever region field they name.
  const LoggedOwnStation own = OwnStationInLog(log, MappingRules());
  EXPECT_EQ("K0SWE", own.call);
  EXPECT_EQ("7", own.zone);
  EXPECT_EQ("CO", own.region);
}

TEST(RealAdifFilesTest, WsjtxExportWithSecondsInTheTime) {
  const AdifLog log = ReadDataFile("wsjtx.adi");
  ASSERT_EQ(1u, log.records.size());
  const Contact c = Map(log.records[0]);
  EXPECT_EQ("KA9FOX", c.call);
  EXPECT_EQ("FT8", c.mode);
  // 2020-10-23 is 70 days before 2021-01-01; 15:45:15 is 56715 seconds.
  EXPECT_EQ(kFirstOf2021 - 70 + 56715 / 86400.0, c.days);
}

}  // namespace
}  // namespace zmtcup

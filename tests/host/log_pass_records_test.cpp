// A pass over logs as other programs write them, record by record: what is
// refused alone, what is mended with a warning, and where a contact without
// ITUZ takes its zone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "logs/country_file.h"
#include "logs/log_pass.h"

namespace zmtcup {
namespace {

// The last return serves a ZoneFrom holding none of the three named values.
const char* ZoneFromName(ZoneFrom from) {
  switch (from) {
    case ZoneFrom::kItuzField:
      return "ITUZ";
    case ZoneFrom::kCountryFile:
      return "country file";
    case ZoneFrom::kNowhere:
      return "nowhere";
  }
  return "?";
}

// Every record of `log` as one line each: the contact handed over or the
// refusal, then its warnings; the pass's error last.
std::string Transcript(const std::string& log, const MappingRules& rules,
                       bool strict = false) {
  // mkstemp replaces the X's with a unique name and creates the file. It is closed at once and
  // rewritten in binary so the log's line ends and bytes stay exactly as given.
  char path[] = "/tmp/zmtcup-pass-XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  close(fd);
  std::ofstream(path, std::ios::binary) << log;
  LogPass pass(rules, strict);
  std::string error;
  std::string out;
  // The temporary path is read but messages name the file "t.adi", which keeps the expected
  // transcripts independent of the path.
  EXPECT_TRUE(pass.Open(path, "t.adi", &error)) << error;
  while (pass.Next(&error)) {
    const LogEntry& e = pass.entry();
    out += "record " + std::to_string(e.record) + ": ";
    if (!e.refusal.empty()) {
      out += "refused: " + e.refusal + "\n";
    } else {
      const ContactView& c = e.contact;
      out += std::string(c.call) + " " + std::string(c.mode) + " " +
             std::string(c.band) + " rst " + std::string(c.rstReceived) +
             " exch " + std::string(c.exchReceived) + " zone " +
             std::to_string(c.ituZone) + " from " + ZoneFromName(e.zoneFrom) +
             "\n";
    }
    for (const std::string& w : e.warnings) out += "  warning: " + w + "\n";
  }
  // The pass's error is read only after Next returns false, so a log-level refusal ends the
  // transcript.
  if (!error.empty()) out += "error: " + error + "\n";
  unlink(path);
  return out;
}

// Every record's date and time, so that no record lacks them.
const std::string kWhen = "<QSO_DATE:8>20261206<TIME_ON:4>0900";

// With refuseRecords set, a record that cannot be mapped is refused by itself and the pass goes
// on. `countries`, when given, supplies zones for records without ITUZ.
MappingRules RealLogRules(const CountryFile* countries = nullptr) {
  MappingRules rules;
  rules.refuseRecords = true;
  rules.countries = countries;
  return rules;
}

TEST(LogPassRecordsTest, BrokenRecordsAreRefusedAloneAndTheRestRead) {
  // The header line comes first, so record n sits on line n + 1. Record 2's CALL holds a control
  // byte, record 3's CALL is 33 bytes and record 5's STATION_CALLSIGN 35, all over the 32-byte
  // limit. Record 4 is exactly 32 bytes and is handed over.
  const std::string log =
      "<EOH>\n" + kWhen +
      "<CALL:5>QQ1AB<MODE:2>CW<BAND:3>20m<FREQ:6>14.025<SRX:2>30<ITUZ:2>29"
      "<EOR>\n" +
      kWhen +
      "<CALL:8>QQ2C\x1b[2J<MODE:2>CW<BAND:3>20m<FREQ:6>14.025<SRX:2>30"
      "<ITUZ:2>29<EOR>\n" +
      kWhen +
      "<CALL:33>QQ3EFGHIJKLMNOPQRSTUVWXYZ01234567<MODE:2>CW<BAND:3>20m"
      "<FREQ:6>14.025<SRX:2>30<ITUZ:2>29<EOR>\n" +
      kWhen +
      "<CALL:32>QQ4EFGHIJKLMNOPQRSTUVWXYZ0123456<MODE:2>CW<BAND:3>20m"
      "<FREQ:6>14.025<SRX:2>30<ITUZ:2>29<EOR>\n" +
      kWhen +
      "<CALL:5>QQ5GH<MODE:2>CW<BAND:3>20m<FREQ:6>14.025<SRX:2>30<ITUZ:2>29"
      "<STATION_CALLSIGN:35>QQ9ZZ/AAAAAAAAAAAAAAAAAAAAAAAAAAAAA<EOR>\n";
  // No RST_RCVD is given, so "rst" is followed by an empty value and two blanks.
  EXPECT_EQ(
      "record 1: QQ1AB CW 20 rst  exch 30 zone 29 from ITUZ\n"
      "record 2: refused: t.adi: record 2 (line 3), field CALL: holds the "
      "control character 0x1B, which would break a line of the reports; the "
      "record is refused (--strict refuses the log)\n"
      "record 3: refused: t.adi: record 3 (line 4), field CALL: is 33 bytes "
      "long, longer than any call sign can be (at most 32); the record is "
      "refused\n"
      "record 4: QQ4EFGHIJKLMNOPQRSTUVWXYZ0123456 CW 20 rst  exch 30 zone 29 "
      "from ITUZ\n"
      "record 5: refused: t.adi: record 5 (line 6), field STATION_CALLSIGN: "
      "is 35 bytes long, longer than any call sign can be (at most 32); the "
      "record is refused\n",
      Transcript(log, RealLogRules()));
  // With strict set, the first fault refuses the whole log: record 1 is still handed over, then
  // the pass ends with an error instead of going on.
  EXPECT_EQ(
      "record 1: QQ1AB CW 20 rst  exch 30 zone 29 from ITUZ\n"
      "error: t.adi: record 2 (line 3), field CALL: holds the control "
      "character 0x1B, which would break a line of the reports; the log is "
      "refused\n",
      Transcript(log, RealLogRules(), true));
}

// The shapes other programs give their values: a LoTW report's MODE ends
// in a line break, a tlf SSB line declares RST_RCVD one byte too long.
TEST(LogPassRecordsTest, ValuesMendedOrNamedWithAWarning) {
  const struct {
    const char* name;
    std::string log;
    std::string transcript;
  } kCases[] = {
      {"a line break after the mode",
       kWhen + "<CALL:5>QQ1AB<BAND:3>40M<MODE:3>CW\n<FREQ:5>7.010<SRX:4>123 "
               "<ITUZ:2>29"
               "<EOR>",
       "record 1: QQ1AB CW 40 rst  exch 123 zone 29 from ITUZ\n"
       "  warning: t.adi: record 1 (line 1), field MODE: ends in a line break, "
       "which is dropped; the value handed over is 'CW'\n"
       "  warning: t.adi: record 1 (line 2), field SRX: ends in blanks, which "
       "is dropped; the value handed over is '123'\n"},
      {"a length that takes in the next tag's '<'",
       kWhen + "<CALL:5>QQ1AB<BAND:3>40m<FREQ:5>7.080<MODE:3>SSB<RST_RCVD:3>59"
               "<SRX_STRING:3>114<ITUZ:2>29<EOR>",
       "record 1: QQ1AB SSB 40 rst 59< exch  zone 29 from ITUZ\n"
       "  warning: t.adi: record 1 (line 1), field RST_RCVD: the value '59<' "
       "takes in '<', the start of the next tag: likely a length error in the "
       "log (the declared 3 is too long by 1), and the next field is lost\n"},
      {"a band the contest does not have",
       kWhen +
           "<CALL:5>QQ1AB<BAND:3>30m<FREQ:6>10.120<MODE:2>CW<SRX:2>30<ITUZ:2>29"
           "<EOR>",
       "record 1: QQ1AB CW 30 rst  exch 30 zone 29 from ITUZ\n"
       "  warning: t.adi: record 1 (line 1), field BAND: the band 30 m is not "
       "a band of the contest (160, 80, 40, 20, 15 and 10 m); the module "
       "scores the contact on it all the same\n"},
      {"a band from the frequency the contest does not have",
       kWhen + "<CALL:5>QQ1AB<FREQ:6>18.080<MODE:2>CW<SRX:2>30<ITUZ:2>29<EOR>",
       "record 1: QQ1AB CW 17 rst  exch 30 zone 29 from ITUZ\n"
       "  warning: t.adi: record 1 (line 1), field FREQ: the band 17 m is not "
       "a band of the contest (160, 80, 40, 20, 15 and 10 m); the module "
       "scores the contact on it all the same\n"},
      {"a frequency outside the BAND",
       kWhen +
           "<CALL:5>QQ1AB<BAND:3>40m<FREQ:6>14.020<MODE:2>CW<SRX:2>30<ITUZ:2>29"
           "<EOR>",
       "record 1: QQ1AB CW 40 rst  exch 30 zone 29 from ITUZ\n"
       "  warning: t.adi: record 1 (line 1), field FREQ: '14.020' MHz lies in "
       "the 20 m band, not in BAND '40m'; the contact is scored on the BAND's "
       "band\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.transcript, Transcript(c.log, RealLogRules()));
  }
}

TEST(LogPassRecordsTest, AZoneWithoutItuzComesFromTheCountryFile) {
  CountryFile countries;
  std::string error;
  ASSERT_TRUE(ReadCountryFile(
      std::string(ZMT_HOST_TEST_DATA) + "/cty-sample.dat", &countries, &error))
      << error;
  // Record 1 has no ITUZ, so its lower-case call takes zone 28 from the DL prefix. Record 2's ITUZ
  // 17 wins over the exact call's zone 32. Record 3's empty ITUZ counts as missing. Record 4's
  // call matches nothing in the file.
  const std::string log =
      kWhen + "<CALL:6>dl1abc<BAND:3>20m<MODE:2>CW<SRX:2>30<EOR>\n" + kWhen +
      "<CALL:6>UA9XYZ<BAND:3>20m<MODE:2>CW<SRX:2>30<ITUZ:2>17<EOR>\n" + kWhen +
      "<CALL:6>UA9XYZ<BAND:3>20m<MODE:2>CW<SRX:2>30<ITUZ:0><EOR>\n" + kWhen +
      "<CALL:6>QQ1ABC<BAND:3>20m<MODE:2>CW<SRX:2>30<EOR>\n";
  // Each record lacks FREQ as well.
  const auto noFrequency = [](const char* n) {
    // No header line here, so record n sits on line n.
    return std::string("  warning: t.adi: record ") + n + " (line " + n +
           "), field FREQ: missing; the lower edge of the band 20m, 14000000 "
           "Hz, is handed over\n";
  };
  const std::string expected =
      "record 1: DL1ABC CW 20 rst  exch 30 zone 28 from country file\n" +
      noFrequency("1") +
      "record 2: UA9XYZ CW 20 rst  exch 30 zone 17 from ITUZ\n" +
      noFrequency("2") +
      "record 3: UA9XYZ CW 20 rst  exch 30 zone 32 from country file\n" +
      noFrequency("3") +
      "record 4: QQ1ABC CW 20 rst  exch 30 zone 0 from nowhere\n" +
      noFrequency("4");
  EXPECT_EQ(expected, Transcript(log, RealLogRules(&countries)));
  // Without a country file every such contact is in zone 0.
  const std::string without = Transcript(log, RealLogRules());
  EXPECT_NE(std::string::npos,
            without.find("record 1: DL1ABC CW 20 rst  exch 30 zone 0 from "
                         "nowhere\n"));
  EXPECT_NE(std::string::npos,
            without.find("record 3: UA9XYZ CW 20 rst  exch 30 zone 0 from "
                         "nowhere\n"));
}

}  // namespace
}  // namespace zmtcup

/*
 * Checks how ADIF fields become a contact: one full record is mapped field by field, table-driven
 * variants change or drop single fields, fault cases check which field is named and the message
 * given, and the frequency, zone and date parsers are tested on their own. Map wraps the chain
 * each test goes through. RecordOfFields builds a record and its layout from a field map under
 * MappingRules. MapRecord fills a MappedContact or a FieldFault. CopyOf then takes the contact out
 * of the MappedContact.
 */
#include "logs/contact_mapping.h"

#include <gtest/gtest.h>

#include "logs/ole_days.h"
#include "record_of_fields.h"

namespace zmtcup {
namespace {

// 2026-12-06 is OLE day 46362: 2026-01-01 is day 46023 and 6 December is
// day 340 of the year.
constexpr double kSixthOfDecember2026 = 46362.0;

AdifFields FullRecord() {
  return {{"CALL", "qq1abc "}, {"QSO_DATE", "20261206"}, {"TIME_ON", "0905"},
          {"FREQ", "14.0255"}, {"MODE", "cw"},           {"BAND", "20M"},
          {"RST_SENT", "599"}, {"RST_RCVD", "579"},      {"STX_STRING", "101"},
          {"STX", "7"},        {"SRX", "123"},           {"ITUZ", "29"},
          {"STATE", "MA"},     {"CNTY", "MA,Lenin"}};
}

// Maps a record holding `fields` into a contact of its own.
bool Map(const AdifFields& fields, const MappingRules& rules, Contact* contact,
         FieldFault* fault) {
  // The record and layout are built under `rules`, so a test's regionField choice reaches
  // MapRecord through the layout. On failure `contact` is left untouched and only `fault` tells
  // why.
  const RecordOfFields read(fields, rules);
  MappedContact mapped;
  if (!MapRecord(read.record(), read.layout(), &mapped, fault)) return false;
  *contact = CopyOf(mapped.contact);
  return true;
}

TEST(ContactMappingTest, MapsEveryFieldToItsArgument) {
  Contact c;
  FieldFault fault;
  ASSERT_TRUE(Map(FullRecord(), MappingRules(), &c, &fault)) << fault.message;
  // The CALL value "qq1abc " comes back upper-cased with its trailing blank gone.
  EXPECT_EQ("QQ1ABC", c.call);
  EXPECT_TRUE(c.hasTime);
  // TIME_ON 0905 is 9*3600 + 5*60 = 32700 seconds, which is 32700/86400 ≈ 0.3785 of a day added to
  // the date's whole day.
  EXPECT_EQ(kSixthOfDecember2026 + (9 * 3600 + 5 * 60) / 86400.0, c.days);
  // FREQ is in MHz, so 14.0255 MHz times 1e6 gives 14025500 Hz.
  EXPECT_EQ(14025500u, c.frequencyHz);
  EXPECT_EQ("CW", c.mode);
  // BAND "20M" loses its unit and is handed over as "20".
  EXPECT_EQ("20", c.band);
  EXPECT_EQ("599", c.rstSent);
  EXPECT_EQ("579", c.rstReceived);
  EXPECT_EQ("101", c.exchSent);      // STX_STRING before STX
  EXPECT_EQ("123", c.exchReceived);  // SRX when SRX_STRING is missing
  EXPECT_EQ(29, c.ituZone);
  EXPECT_EQ("MA", c.region);
}

// An empty value in `changes` removes that field from the record rather than setting it to an
// empty string. `regionField` names the field the rules read the region from.
struct VariantCase {
  const char* name;
  AdifFields changes;
  const char* regionField;
  void (*check)(const Contact&);
};

// Case "region from another field" uses "cnty" in lower case and still finds the record's CNTY, so
// the lookup ignores the case of field names.
const VariantCase kVariants[] = {
    {"region from another field",
     {},
     "cnty",
     [](const Contact& c) { EXPECT_EQ("MA,Lenin", c.region); }},
    {"no date: a null date-time",
     {{"QSO_DATE", ""}},
     "STATE",
     [](const Contact& c) { EXPECT_FALSE(c.hasTime); }},
    {"date without time: midnight",
     {{"TIME_ON", ""}},
     "STATE",
     [](const Contact& c) { EXPECT_EQ(kSixthOfDecember2026, c.days); }},
    {"time with seconds",
     {{"TIME_ON", "235959"}},
     "STATE",
     [](const Contact& c) {
       // HHMMSS 235959 is 86399 seconds, one second before the next day.
       EXPECT_EQ(kSixthOfDecember2026 + 86399 / 86400.0, c.days);
     }},
    {"no band: the band of the frequency",
     {{"BAND", ""}},
     "STATE",
     [](const Contact& c) { EXPECT_EQ("20", c.band); }},
    {"no band and no frequency",
     {{"BAND", ""}, {"FREQ", ""}},
     "STATE",
     [](const Contact& c) {
       // With neither BAND nor FREQ the band stays empty and the frequency is 0 rather than the
       // mapping failing.
       EXPECT_EQ("", c.band);
       EXPECT_EQ(0u, c.frequencyHz);
     }},
    {"no zone: zone 0",
     {{"ITUZ", ""}},
     "STATE",
     [](const Contact& c) { EXPECT_EQ(0, c.ituZone); }},
    {"empty exchange strings fall back",
     {{"STX_STRING", ""}, {"SRX_STRING", ""}},
     "STATE",
     [](const Contact& c) {
       // With STX_STRING gone the sent exchange falls back to STX "7". With SRX_STRING absent the
       // received exchange still comes from SRX.
       EXPECT_EQ("7", c.exchSent);
       EXPECT_EQ("123", c.exchReceived);
     }},
    {"no exchange received at all",
     {{"SRX", ""}},
     "STATE",
     [](const Contact& c) { EXPECT_EQ("", c.exchReceived); }},
};

TEST(ContactMappingTest, Variants) {
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.name);
    AdifFields record = FullRecord();
    for (const auto& change : v.changes) {
      // Erasing rather than storing "" is what makes a variant test a missing field.
      if (change.second.empty()) {
        record.erase(change.first);
      } else {
        record[change.first] = change.second;
      }
    }
    MappingRules rules;
    // Each variant starts from fresh default rules with only the region field set.
    rules.regionField = v.regionField;
    Contact c;
    FieldFault fault;
    ASSERT_TRUE(Map(record, rules, &c, &fault)) << fault.message;
    v.check(c);
  }
}

struct FaultCase {
  const char* name;
  const char* field;
  const char* value;
  const char* message;
};

// Each message quotes the bad value and names the expected form. The frequency message names
// 4294.967295 MHz, the most Hz a uint32_t holds.
const FaultCase kFaults[] = {
    {"frequency with a comma", "FREQ", "14,025",
     "'14,025' is not a frequency in MHz up to 4294.967295"},
    {"zone that is a name", "ITUZ", "east", "'east' is not an ITU zone"},
    {"month 13", "QSO_DATE", "20261306", "'20261306' is not a date YYYYMMDD"},
    {"short date", "QSO_DATE", "2026126", "'2026126' is not a date YYYYMMDD"},
    {"minute 60", "TIME_ON", "0960", "'0960' is not a time HHMM or HHMMSS"},
    {"five-digit time", "TIME_ON", "09050",
     "'09050' is not a time HHMM or HHMMSS"},
};

TEST(ContactMappingTest, NamesTheFieldThatCannotBeMapped) {
  for (const FaultCase& f : kFaults) {
    SCOPED_TRACE(f.name);
    AdifFields record = FullRecord();
    // Only the one field is overwritten, so any fault must come from it.
    record[f.field] = f.value;
    Contact c;
    FieldFault fault;
    ASSERT_FALSE(Map(record, MappingRules(), &c, &fault));
    EXPECT_EQ(f.field, fault.field);
    EXPECT_EQ(f.message, fault.message);
  }
}

struct FrequencyCase {
  const char* text;
  bool ok;
  uint32_t hz;
};

// Up to six decimals are kept and further digits are cut, not rounded: 14.02550099 gives 14025500.
// Blanks around the number and leading zeros are accepted. Signs, units, a second point or a lone
// "." are refused.
const FrequencyCase kFrequencies[] = {
    {"14.025", true, 14025000},
    {"14.0255", true, 14025500},
    {"7", true, 7000000},
    {"7.", true, 7000000},
    {".5", true, 500000},
    {" 3.5 ", true, 3500000},
    {"14.02550099", true, 14025500},  // below one Hz is dropped
    {"0014.025", true, 14025000},
    {"4294.967295", true, 4294967295u},
    {"4294.967296", false, 0},
    {"10368.1", false, 0},
    {"", false, 0},
    {".", false, 0},
    {"1.2.3", false, 0},
    {"-7", false, 0},
    {"7 MHz", false, 0},
};

TEST(ContactMappingTest, FrequencyInMegahertzToHertz) {
  for (const FrequencyCase& f : kFrequencies) {
    SCOPED_TRACE(f.text);
    uint32_t hz = 0;
    // On failure `hz` is not compared, so what a failed parse leaves in it is not part of the
    // contract.
    EXPECT_EQ(f.ok, ParseFrequencyHz(f.text, &hz));
    if (f.ok) {
      EXPECT_EQ(f.hz, hz);
    }
  }
}

TEST(ContactMappingTest, Zones) {
  const struct {
    const char* text;
    bool ok;
    int32_t zone;
  } kZones[] = {{"29", true, 29},   {"029", true, 29},  {"-5", true, -5},
                {"999", true, 999}, {"1000", false, 0}, {"", false, 0},
                {"2a", false, 0},   {"-", false, 0}};
  for (const auto& z : kZones) {
    SCOPED_TRACE(z.text);
    int32_t zone = 0;
    EXPECT_EQ(z.ok, ParseZone(z.text, &zone));
    if (z.ok) {
      EXPECT_EQ(z.zone, zone);
    }
  }
}

TEST(OleDaysTest, DatesAndTimes) {
  const struct {
    const char* date;
    const char* time;
    bool ok;
    double days;
  } kCases[] = {
      {"18991230", "", true, 0.0},
      {"19000101", "", true, 2.0},
      {"20261206", "0905", true, kSixthOfDecember2026 + 545 / 1440.0},
      {"20240229", "1200", true, 45351.5},
      {"20230229", "", false, 0},  // not a leap year
      {"20000229", "", true, 36585.0},
      {"21000229", "", false, 0},
      {"00991231", "", false, 0},  // before the year 100
      {"20261206", "2400", false, 0},
      {"2026120a", "", false, 0},
      // Before the OLE epoch the day counts backwards and the time of day
      // stays a positive fraction: noon of 29 December 1899 is -1.5.
      {"18991229", "1200", true, -1.5},
      {"18991229", "0000", true, -1.0},
      {"01000101", "0600", true, -657434.25},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    // Started at -1 so that a successful call is seen to overwrite it.
    double days = -1;
    EXPECT_EQ(c.ok, OleDaysFromAdif(c.date, c.time, &days));
    if (c.ok) {
      EXPECT_EQ(c.days, days);
    }
  }
  double days = 0;
  // The date option takes YYYY-MM-DD or YYYYMMDD, giving midnight of that day, but not a dotted
  // day-first date.
  EXPECT_TRUE(OleDaysFromDateOption("2026-12-06", &days));
  EXPECT_EQ(kSixthOfDecember2026, days);
  EXPECT_TRUE(OleDaysFromDateOption("20261206", &days));
  EXPECT_EQ(kSixthOfDecember2026, days);
  EXPECT_FALSE(OleDaysFromDateOption("06.12.2026", &days));
}

}  // namespace
}  // namespace zmtcup

/*
 * Tests country-file lookup and loading against a sample cty.dat from the test data directory.
 * ItuZoneOf tries an exact call first, then the longest matching prefix, and handles portable
 * prefixes, operating suffixes and district digits. Parse reports the first bad line of a text
 * that is not a country file. LoadCountryFile reports through `used` which file a run took.
 */
#include "logs/country_file.h"

#include <gtest/gtest.h>

#include <string>

namespace zmtcup {
namespace {

// ZMT_HOST_TEST_DATA is a directory path supplied by the build, so the sample is found wherever
// the tests run.
const std::string kSample = std::string(ZMT_HOST_TEST_DATA) + "/cty-sample.dat";

TEST(CountryFileTest, ExactCallsFirstThenTheLongestPrefix) {
  CountryFile countries;
  std::string error;
  ASSERT_TRUE(ReadCountryFile(kSample, &countries, &error)) << error;
  // The sample holds five entities, and every case below resolves through them.
  EXPECT_EQ(5u, countries.entities());
  const struct {
    const char* name;
    const char* call;
    int32_t zone;
  } kCases[] = {
      {"a prefix of the entity", "DL1ABC", 28},
      {"a prefix on the list's second line", "Y81XX", 28},
      {"the longer of two prefixes", "UA9ABC", 30},
      {"the shorter when the longer does not match", "UA3ABC", 29},
      {"a prefix's ITU override", "RA9ZZ", 31},
      {"an exact call's ITU override, not its CQ one", "R1ANF", 69},
      {"an exact call before the prefix that covers it", "UA9XYZ", 32},
      {"an exact call among other overrides", "W1AW", 8},
      {"a prefix with both overrides", "AC7ABC", 6},
      {"a longer prefix with an override", "KH6LWA", 61},
      {"a portable prefix before the call", "EA8/DL1ABC", 36},
      {"a portable prefix after the call", "DL1ABC/EA8", 36},
      {"an operating suffix", "DL1ABC/P", 28},
      {"a district digit and an operating suffix", "W1ABC/4/QRP", 8},
      {"an exact call with a slash", "DL0XYZ/LH", 28},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int32_t zone = -1;
    EXPECT_TRUE(countries.ItuZoneOf(c.call, &zone));
    EXPECT_EQ(c.zone, zone);
  }
  // Unknown, empty, suffix-only and one-letter calls all fail, and `zone` keeps its -1, so a
  // failed lookup writes nothing.
  for (const char* unknown : {"QQ1ABC", "", "/P", "X"}) {
    SCOPED_TRACE(unknown);
    int32_t zone = -1;
    EXPECT_FALSE(countries.ItuZoneOf(unknown, &zone));
    EXPECT_EQ(-1, zone);
  }
}

TEST(CountryFileTest, TextThatIsNoCountryFileNamesItsLine) {
  const struct {
    const char* name;
    const char* text;
    const char* error;
  } kCases[] = {
      {"nothing", "\r\n \n", "line 1: no entity"},
      {"an entity's line with seven fields",
       "Germany: 14: 28: EU: 51.00: -10.00: -1.0:\n    DL;\n",
       "line 1: an entity's line needs eight fields, each ended by ':'"},
      {"prefixes without their ';'",
       "Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n DL,DA;\n"
       "Canary Islands: 33: 36: AF: 28.32: 15.85: 0.0: EA8:\n EA8,EB8\n",
       "line 3: the entity's prefixes do not end with ';'"},
      {"an ITU zone that is no number",
       "Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n DL;\n"
       "Nowhere: 1: x: EU: 0: 0: 0: QQ:\n QQ;\n",
       "line 3: 'x' is not an ITU zone"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CountryFile countries;
    std::string error;
    EXPECT_FALSE(countries.Parse(c.text, &error));
    EXPECT_EQ(c.error, error);
  }
}

TEST(CountryFileTest, ARunTakesTheFileNamedOrNone) {
  CountryFile countries;
  std::string used = "stale";
  std::string error;
  // With the second argument true, `used` is emptied even though the sample path is given. With
  // false the file is read and `used` becomes its path.
  EXPECT_TRUE(LoadCountryFile(kSample, true, &countries, &used, &error));
  EXPECT_EQ("", used);
  EXPECT_TRUE(LoadCountryFile(kSample, false, &countries, &used, &error));
  EXPECT_EQ(kSample, used);
  EXPECT_FALSE(LoadCountryFile(std::string(ZMT_HOST_TEST_DATA) + "/qrz.adi",
                               false, &countries, &used, &error));
  // A file that fails to parse gets its path and "not a country file (cty.dat)" before the
  // parser's line message.
  EXPECT_EQ(std::string(ZMT_HOST_TEST_DATA) +
                "/qrz.adi: not a country file (cty.dat): line 1: an "
                "entity's line needs eight fields, each ended by ':'",
            error);
}

}  // namespace
}  // namespace zmtcup

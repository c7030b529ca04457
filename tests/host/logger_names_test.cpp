#include "logs/logger_names.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace {

// A submode, when present, decides the mode: PSK with PSK63 becomes BPSK63, while PSK31 stays
// PSK31. USB and LSB become SSB. Case and surrounding blanks do not matter, and an empty mode
// stays empty.
TEST(LoggerNamesTest, Modes) {
  const struct {
    const char* mode;
    const char* submode;
    const char* expected;
  } kCases[] = {
      {"CW", "", "CW"},           {"cw", "PCW", "CW"},
      {"SSB", "USB", "SSB"},      {"ssb", "", "SSB"},
      {"USB", "", "SSB"},         {"LSB", "", "SSB"},
      {"PSK", "PSK63", "BPSK63"}, {"psk", "psk63", "BPSK63"},
      {"PSK63", "", "BPSK63"},    {"PSK", "PSK31", "PSK31"},
      {"PSK", "", "PSK"},         {"RTTY", "", "RTTY"},
      {"MFSK", "FT4", "FT4"},     {"ft8", "", "FT8"},
      {" CW ", "", "CW"},         {"", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.mode) + "/" + c.submode);
    EXPECT_EQ(c.expected, LoggerMode(c.mode, c.submode));
  }
}

TEST(LoggerNamesTest, Bands) {
  const struct {
    const char* adif;
    const char* expected;
  } kCases[] = {{"160m", "160"},   {"20m", "20"},   {"20M", "20"},
                {"1.25m", "1.25"}, {"2m", "2"},     {"70cm", "70cm"},
                {"23CM", "23cm"},  {" 40m ", "40"}, {"m", "m"},
                {"", ""},          {"20", "20"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.adif);
    EXPECT_EQ(c.expected, LoggerBand(c.adif));
  }
}

TEST(LoggerNamesTest, BandOfFrequencyFollowsTheBandEdges) {
  const struct {
    uint32_t hz;
    const char* expected;
  } kCases[] = {
      {1800000, "160"}, {2000000, "160"}, {2000001, ""},       {3500000, "80"},
      {7079439, "40"},  {10137900, "30"}, {14025500, "20"},    {14350001, ""},
      {18100000, "17"}, {21000000, "15"}, {24900000, "12"},    {29700000, "10"},
      {50313000, "6"},  {144300000, "2"}, {432100000, "70cm"}, {0, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hz);
    EXPECT_EQ(c.expected, BandOfFrequency(c.hz));
  }
}

}  // namespace
}  // namespace zmtcup

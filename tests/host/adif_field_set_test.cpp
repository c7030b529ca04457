// Field names are found without regard to case and without allocating:
// a name's first 16 bytes are upper-cased a word at a time, the rest a byte
// at a time.

#include "adif/adif_field_set.h"

#include <gtest/gtest.h>

#include <string>

namespace zmtcup {
namespace {

TEST(AdifFieldSetTest, UpperCaseOfEveryByteInEveryPlace) {
  for (int byte = 0; byte < 256; ++byte) {
    const char b = static_cast<char>(byte);
    for (std::size_t place = 0; place < 16; ++place) {
      SCOPED_TRACE(std::to_string(byte) + " at " + std::to_string(place));
      std::string name(16, 'Q');
      name[place] = b;
      std::string upper = name;
      upper[place] = AsciiUpper(b);
      EXPECT_EQ(AdifNameKey::Of(upper.data(), 16),
                AdifNameKey::Of(name.data(), 16));
      // Only a to z fold: the next byte up is another name.
      std::string other = upper;
      other[place] = static_cast<char>(AsciiUpper(b) + 1);
      EXPECT_FALSE(AdifNameKey::Of(other.data(), 16) ==
                   AdifNameKey::Of(name.data(), 16));
    }
  }
}

TEST(AdifFieldSetTest, FindsNamesInAnyCase) {
  AdifFieldSet set;
  const struct {
    const char* name;
    const char* asRead;
  } kNames[] = {
      {"Q", "q"},
      {"CALL", "cAlL"},
      {"MY_STATE", "my_state"},
      {"STX_STRING", "Stx_String"},
      {"123456789012345", "123456789012345"},
      {"STATION_CALLSIGN", "station_callsign"},
      {"APP_N1MM_EXCHANGE1", "app_n1mm_exchange1"},
      {"APP_N1MM_EXCHANGE2", "APP_n1mm_exchange2"},
      {"A_NAME_OF_FORTY_BYTES_WHICH_IS_RATHER_LO", "a_name_of_forty_bytes_which_is_rather_lo"},
      {"@[`{\x80\xFF", "@[`{\x80\xFF"},
  };
  for (const auto& n : kNames) set.Add(n.name);
  for (std::size_t slot = 0; slot < sizeof kNames / sizeof *kNames; ++slot) {
    SCOPED_TRACE(kNames[slot].name);
    EXPECT_EQ(slot, set.Find(kNames[slot].asRead));
    EXPECT_EQ(slot, set.Add(kNames[slot].asRead));
    EXPECT_EQ(kNames[slot].name, set.name(slot));
  }
  const char* const kOthers[] = {"",         "QQ",         "CAL",
                                 "CALLS",    "MY_STATE ", "STATION_CALLSIG",
                                 "APP_N1MM_EXCHANGE3",    "APP_N1MM_EXCHANGE",
                                 "@{`[\x80\xFF", "@[@{\x80\xFF"};
  for (const char* other : kOthers) {
    SCOPED_TRACE(other);
    EXPECT_EQ(AdifFieldSet::kNone, set.Find(other));
  }
}

// A set of many names stays one slot per name as its table grows.
TEST(AdifFieldSetTest, ManyNames) {
  AdifFieldSet set;
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(i), set.Add("F" + std::to_string(i)));
  }
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(i), set.Find("f" + std::to_string(i)));
  }
  EXPECT_EQ(AdifFieldSet::kNone, set.Find("F500"));
}

}  // namespace
}  // namespace zmtcup

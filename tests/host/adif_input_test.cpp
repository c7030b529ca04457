// The reader's window counts line ends and notes control characters a word
// at a time; every byte value, in every place of a word, must count as a
// byte at a time would.

#include "adif/adif_input.h"

#include <gtest/gtest.h>

#include <string>

#include "adif/adif_reader.h"

namespace zmtcup {
namespace {

// Bytes around the one looked at: plain letters, the highest bytes, and the
// printable ones next to the control characters.
const char kNeighbours[] = {'a', '\x80', '\xFF', '\x7E', ' '};

TEST(AdifInputTest, EveryByteInEveryPlaceOfAWord) {
  AdifFieldSet wanted;
  const std::size_t call = wanted.Add("CALL");
  for (int byte = 0; byte < 256; ++byte) {
    const char b = static_cast<char>(byte);
    const bool control = byte < 0x20 || byte == 0x7F;
    for (const char neighbour : kNeighbours) {
      for (std::size_t place = 0; place < 17; ++place) {
        SCOPED_TRACE(std::to_string(byte) + " at " + std::to_string(place) +
                     " among " + std::to_string(neighbour & 0xFF));
        std::string value(17, neighbour);
        value[place] = b;
        const std::string log = "<CALL:17>" + value + "<EOR>\n<CALL:1>Q<EOR>";
        AdifInput input(log);
        AdifReader reader(&input, &wanted, AdifReadOptions());
        AdifError error;
        ASSERT_TRUE(reader.Next(&error));
        EXPECT_EQ(control, reader.record().HoldsControl(call));
        EXPECT_EQ(value, reader.record().Value(call));
        ASSERT_TRUE(reader.Next(&error));
        EXPECT_EQ(byte == '\n' ? 3u : 2u, reader.record().line);
      }
    }
  }
}

// Line ends are counted over everything passed: tags, values kept or
// skipped, text between fields, values read across the window.
TEST(AdifInputTest, LinesOfTagsValuesAndTextBetween) {
  const std::string log =
      "<CALL:3>Q\nA<X\n:4>a\n\nb<EOR>\r\n"
      "text\nbetween\n<CALL:4>QQ1A<EOR>";
  AdifFieldSet wanted;
  wanted.Add("CALL");
  for (const std::size_t window : {1, 2, 3, 5, 8, 64}) {
    SCOPED_TRACE(window);
    std::FILE* stream = fmemopen(const_cast<char*>(log.data()), log.size(), "rb");
    ASSERT_NE(nullptr, stream);
    AdifInput input(stream, window);
    AdifReader reader(&input, &wanted, AdifReadOptions());
    AdifError error;
    ASSERT_TRUE(reader.Next(&error));
    EXPECT_EQ("Q\nA", reader.record().Value(0));
    EXPECT_EQ(1u, reader.record().line);
    EXPECT_EQ(1u, reader.record().LineOf(0));
    EXPECT_EQ(2u, reader.record().Lines().at("X\n"));
    ASSERT_TRUE(reader.Next(&error));
    EXPECT_EQ(8u, reader.record().line);
    EXPECT_FALSE(reader.Next(&error));
    EXPECT_EQ("", error.message);
    std::fclose(stream);
  }
}

}  // namespace
}  // namespace zmtcup

// What zmtcup tells a terminal about hostile logs and names: control
// characters shown escaped, a UTF-8 file name beside a log's code page 1251
// value both readable, and output names as long as the file system takes.

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

// A record whose ITUZ holds `zone`, which refuses the log with a message
// that quotes it.
std::string LogWithZone(const std::string& zone) {
  return "<EOH>\n<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m"
         "<FREQ:6>14.025<MODE:2>CW<STX:2>29<SRX:2>30<ITUZ:" +
         std::to_string(zone.size()) + ">" + zone + "<STATE:2>SP<EOR>\n";
}

TEST_F(ZmtcupTest, MessagesShowControlCharactersEscapedAndNamesReadable) {
  const struct {
    const char* name;
    std::string file;  // as the file system holds it
    std::string zone;  // as the log holds it
    std::string message;
  } kCases[] = {
      {"a screen-clearing value", "w.adi", "\x1b[2J30",
       "zmtcup: w.adi: record 1 (line 2), field ITUZ: '\\x1B[2J30' is not an "
       "ITU zone\n"},
      {"a value that starts a forged line", "w.adi", "3\rzmtcup: ok",
       "zmtcup: w.adi: record 1 (line 2), field ITUZ: '3\\x0Dzmtcup: ok' is "
       "not an ITU zone\n"},
      {"a name that sets the terminal's title", "l\x1b]0;x\x07og.adi", "x",
       "zmtcup: l\\x1B]0;x\\x07og.adi: record 1 (line 2), field ITUZ: 'x' is "
       "not an ITU zone\n"},
      // "лог.adi" in UTF-8, as Linux names it, and "зона" in code page 1251
      {"a UTF-8 name beside a code page 1251 value",
       "\xd0\xbb\xd0\xbe\xd0\xb3.adi", "\xe7\xee\xed\xe0",
       "zmtcup: \xd0\xbb\xd0\xbe\xd0\xb3.adi: record 1 (line 2), field ITUZ: "
       "'\xd0\xb7\xd0\xbe\xd0\xbd\xd0\xb0' is not an ITU zone\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Write(c.file, LogWithZone(c.zone));
    // In single quotes the shell passes every byte of the name as it is.
    const Outcome run =
        Zmtcup("score '" + c.file + "' --raw" + kOwnStation);
    Remove(c.file);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(c.message, run.err);
  }
}

// A name of 250 bytes is valid everywhere: the page is written under it,
// and no temporary file is left beside it.
TEST_F(ZmtcupTest, AnOutputNameOfTwoHundredFiftyBytesIsWritten) {
  const std::string name = std::string(245, 'p') + ".html";
  const Outcome run =
      Zmtcup("report log.adi -o " + name + kOwnStation);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ("written: " + name + "\n", run.out);
  EXPECT_EQ(0u, Read(name).find("<!DOCTYPE html>"));
  const std::string files = Files();
  EXPECT_NE(std::string::npos, files.find("./" + name + "\n")) << files;
  EXPECT_EQ(std::string::npos, files.find(".tmp")) << files;
}

}  // namespace
}  // namespace zmtcup_test

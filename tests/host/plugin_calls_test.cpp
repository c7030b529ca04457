// The values must reach the argument positions that the plug-in reads:
// stand-in entry points record what they receive.

#include "plugin/plugin_calls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zmtcup {
namespace {

// A single record that every fake writes into. Each test starts with `received = Received()`,
// because a fake overwrites only its own fields and values left over from another test could pass
// a check.
struct Received {
  std::vector<std::string> texts;  // every text argument, in order
  // The -1 defaults show that no fake has run, since the tests expect 0, 1 or a real zone.
  int cabrillo = -1;
  std::string call, stationCall, mode, rstSent, rstReceived, exchSent,
      exchReceived;
  std::string region, band;
  StatsDateTime time = {}, unusedTime = {};
  unsigned frequencyHz = 0;
  int zone = -1;
  // The spare numbers are folded together, ints by OR and doubles by sum, so a single check
  // against zero covers all of them.
  int otherInts = 0;
  double otherDoubles = 0;
} received;

// Stands in for the reset entry point: it copies each named argument into `received`, gathers the
// thirteen unnamed texts for ExpectUnusedTextsEmpty and returns 1.
int STATS_CALL FakeReset(StatsText a1, int cabrillo, StatsText ownCall,
                         StatsDateTime* start, StatsDateTime* unused5,
                         StatsText a6, StatsText a7, StatsText a8, StatsText a9,
                         StatsText a10, StatsText a11, StatsText a12,
                         StatsText a13, StatsText a14, StatsText a15, int a16,
                         int ownZone, int a18, double a19, double a20,
                         StatsText a21, StatsText ownRegion, StatsText a23) {
  received.texts = {a1, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a21, a23};
  received.cabrillo = cabrillo;
  received.call = ownCall;
  // Both date pointers are dereferenced unchecked, so CallReset must pass them even when it has no
  // date.
  received.time = *start;
  received.unusedTime = *unused5;
  received.zone = ownZone;
  received.otherInts = a16 | a18;
  received.otherDoubles = a19 + a20;
  received.region = ownRegion;
  return 1;
}

// Returns 1 only when the mode is "CW", so the test can see CallAddData pass the plug-in's answer
// through: "CW" gives true and "RTTY" gives false.
int STATS_CALL FakeAdd(
    StatsText stationCall, StatsText call, StatsDateTime* time,
    StatsDateTime* t4, StatsDateTime* t5, StatsDateTime* t6, unsigned u7,
    unsigned frequencyHz, StatsText mode, StatsText rstSent,
    StatsText rstReceived, StatsText exchSent, StatsText exchReceived,
    StatsText a14, StatsText a15, StatsText a16, StatsText a17, StatsText a18,
    StatsText a19, StatsText a20, StatsText a21, StatsText a22, StatsText a23,
    int i24, int ituZone, int i26, double d27, double d28, StatsText a29,
    StatsText region, StatsText a31, StatsText band, StatsText a33) {
  received.texts = {a14, a15, a16, a17, a18, a19, a20,
                    a21, a22, a23, a29, a31, a33};
  received.stationCall = stationCall;
  received.call = call;
  received.time = *time;
  received.unusedTime = *t4;
  // The third and fourth dates have no field in `received`, so they are checked here and must
  // arrive with a null status.
  EXPECT_EQ(STATS_DATETIME_NULL, t5->status);
  EXPECT_EQ(STATS_DATETIME_NULL, t6->status);
  received.frequencyHz = frequencyHz;
  received.mode = mode;
  received.rstSent = rstSent;
  received.rstReceived = rstReceived;
  received.exchSent = exchSent;
  received.exchReceived = exchReceived;
  received.zone = ituZone;
  received.otherInts = static_cast<int>(u7) | i24 | i26;
  received.otherDoubles = d27 + d28;
  received.region = region;
  received.band = band;
  return std::strcmp(mode, "CW") == 0 ? 1 : 0;
}

// Stands in for the check entry point: it records the question, fills both output buffers at the
// longest length the plug-in writes and returns 2. CallCheck must therefore supply buffers of at
// least 18 and 31 bytes.
int STATS_CALL FakeCheck(StatsText call, unsigned u2, unsigned u3,
                         StatsText mode, StatsText a5, StatsText a6,
                         StatsText a7, StatsText a8, StatsText a9,
                         StatsText a10, StatsText a11, StatsText a12,
                         StatsText a13, StatsText a14, int i15, int ituZone,
                         int i17, double d18, double d19, StatsText a20,
                         StatsText a21, StatsText a22, StatsText a23,
                         StatsText a24, StatsText band, StatsText a26,
                         char* expectedExchange, char* multiplierAlert) {
  received.texts = {a5,  a6,  a7,  a8,  a9,  a10, a11, a12,
                    a13, a14, a20, a21, a22, a23, a24, a26};
  received.call = call;
  received.mode = mode;
  received.zone = ituZone;
  received.band = band;
  received.otherInts = static_cast<int>(u2 | u3) | i15 | i17;
  received.otherDoubles = d18 + d19;
  // The longest texts the plug-in writes: 18 and 31 bytes with the NUL.
  std::memcpy(expectedExchange, "12345678901234567", 18);
  std::memcpy(multiplierAlert, "123456789012345678901234567890", 31);
  return 2;
}

// Writes a score of 50 and returns a static text; CallGetResult must hand both back.
const char* STATS_CALL FakeResult(int* score) {
  *score = 50;
  return "table";
}

// Builds a fresh entry point table for each call, so a test may replace one member, as
// EachTextIsACopyOfItsOwn does with addData.
PluginEntryPoints Fakes() {
  PluginEntryPoints plugin;
  plugin.resetStats = FakeReset;
  plugin.addData = FakeAdd;
  plugin.checkCall = FakeCheck;
  plugin.getResult = FakeResult;
  return plugin;
}

// The trace index is a position within received.texts, not an argument number.
void ExpectUnusedTextsEmpty() {
  for (std::size_t i = 0; i < received.texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ("", received.texts[i]);
  }
}

TEST(PluginCallsTest, ResetCarriesTheOwnStation) {
  received = Received();
  OwnStation own;
  own.call = "QQ1ABC";
  own.zone = 29;
  own.region = "MA";
  own.hasDate = true;
  // The start value must reach `days` unchanged, with a valid status.
  own.contestStart = 46362.25;
  CallReset(Fakes(), own, true);
  EXPECT_EQ(1, received.cabrillo);
  EXPECT_EQ("QQ1ABC", received.call);
  EXPECT_EQ(STATS_DATETIME_VALID, received.time.status);
  EXPECT_EQ(46362.25, received.time.days);
  EXPECT_EQ(STATS_DATETIME_NULL, received.unusedTime.status);
  EXPECT_EQ(29, received.zone);
  EXPECT_EQ("MA", received.region);
  EXPECT_EQ(0, received.otherInts);
  EXPECT_EQ(0.0, received.otherDoubles);
  ExpectUnusedTextsEmpty();

  // `received` is not reset here, so the null status shows that CallReset replaces the earlier
  // valid time rather than leaving it in place.
  own.hasDate = false;
  CallReset(Fakes(), own, false);
  EXPECT_EQ(0, received.cabrillo);
  EXPECT_EQ(STATS_DATETIME_NULL, received.time.status);
}

TEST(PluginCallsTest, AddDataCarriesTheContact) {
  received = Received();
  Contact c;
  c.call = "QQ2CD";
  c.hasTime = true;
  c.days = 46362.5;
  // Must pass as the unsigned frequency argument without conversion.
  c.frequencyHz = 14025500;
  c.mode = "CW";
  c.rstSent = "599";
  c.rstReceived = "579";
  c.exchSent = "101";
  c.exchReceived = "123";
  c.ituZone = 30;
  c.region = "SP";
  c.band = "20";
  EXPECT_TRUE(CallAddData(Fakes(), "QQ1ABC", c));
  EXPECT_EQ("QQ1ABC", received.stationCall);
  EXPECT_EQ("QQ2CD", received.call);
  EXPECT_EQ(STATS_DATETIME_VALID, received.time.status);
  EXPECT_EQ(46362.5, received.time.days);
  EXPECT_EQ(STATS_DATETIME_NULL, received.unusedTime.status);
  EXPECT_EQ(14025500u, received.frequencyHz);
  EXPECT_EQ("CW", received.mode);
  EXPECT_EQ("599", received.rstSent);
  EXPECT_EQ("579", received.rstReceived);
  EXPECT_EQ("101", received.exchSent);
  EXPECT_EQ("123", received.exchReceived);
  EXPECT_EQ(30, received.zone);
  EXPECT_EQ("SP", received.region);
  EXPECT_EQ("20", received.band);
  EXPECT_EQ(0, received.otherInts);
  EXPECT_EQ(0.0, received.otherDoubles);
  ExpectUnusedTextsEmpty();

  // "RTTY" makes FakeAdd return 0, so CallAddData must report false; with no time, the time must
  // be null again.
  c.mode = "RTTY";
  c.hasTime = false;
  EXPECT_FALSE(CallAddData(Fakes(), "QQ1ABC", c));
  EXPECT_EQ(STATS_DATETIME_NULL, received.time.status);
}

// The answer must carry the plug-in's result and both texts at full length, with nothing cut off
// at the end.
TEST(PluginCallsTest, CheckCarriesTheQuestionAndReturnsBothTexts) {
  received = Received();
  const CheckAnswer answer = CallCheck(Fakes(), "QQ3EF", "SSB", 31, "40");
  EXPECT_EQ("QQ3EF", received.call);
  EXPECT_EQ("SSB", received.mode);
  EXPECT_EQ(31, received.zone);
  EXPECT_EQ("40", received.band);
  EXPECT_EQ(0, received.otherInts);
  EXPECT_EQ(0.0, received.otherDoubles);
  ExpectUnusedTextsEmpty();
  EXPECT_EQ(2, answer.result);
  EXPECT_EQ("12345678901234567", answer.expectedExchange);
  EXPECT_EQ("123456789012345678901234567890", answer.multiplierAlert);
}

// A plug-in that writes into the texts it receives, as the entry points'
// writable texts allow: what it was given, then what it wrote.
std::vector<std::string> given;
// Records each writable text, then overwrites it with '#' so that any buffer shared between
// arguments, or kept from one call to the next, would show '#' in a later reading.
int STATS_CALL ScribblingAdd(
    StatsText stationCall, StatsText call, StatsDateTime*, StatsDateTime*,
    StatsDateTime*, StatsDateTime*, unsigned, unsigned, StatsText mode,
    StatsText rstSent, StatsText rstReceived, StatsText exchSent,
    StatsText exchReceived, StatsText a14, StatsText, StatsText, StatsText,
    StatsText, StatsText, StatsText, StatsText, StatsText, StatsText, int, int,
    int, double, double, StatsText, StatsText region, StatsText,
    StatsText band, StatsText a33) {
  given.clear();
  // This order matches kTexts; a14 and a33 are unnamed texts that must arrive empty.
  for (char* text : {stationCall, call, mode, rstSent, rstReceived, exchSent,
                     exchReceived, region, band, a14, a33}) {
    given.push_back(text);
    for (char* c = text; *c != '\0'; ++c) *c = '#';
    text[0] = '#';  // an empty text too, over its end
  }
  return 1;
}

TEST(PluginCallsTest, EachTextIsACopyOfItsOwn) {
  PluginEntryPoints plugin = Fakes();
  plugin.addData = ScribblingAdd;
  Contact c;
  c.call = "QQ2CD";
  c.mode = "CW";
  c.rstSent = "599";
  c.rstReceived = "579";
  c.exchSent = "101";
  c.exchReceived = "123";
  c.region = "SP";
  c.band = "20";
  // The two empty entries are a14 and a33.
  const std::vector<std::string> kTexts = {"QQ1ABC", "QQ2CD", "CW", "599",
                                           "579",    "101",   "123", "SP",
                                           "20",     "",      ""};
  // What the plug-in wrote reaches neither the contact nor the next call,
  // nor another argument.
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    EXPECT_TRUE(CallAddData(plugin, "QQ1ABC", c));
    EXPECT_EQ(kTexts, given);
  }
  EXPECT_EQ("QQ2CD", c.call);
  EXPECT_EQ("123", c.exchReceived);
}

// Texts of any length pass whole, however many of them are long.
TEST(PluginCallsTest, LongTextsPassWhole) {
  // Five long texts travel in one call, from 300 to 5000 bytes long, among them lengths of 1023
  // and 1024.
  received = Received();
  Contact c;
  c.call = std::string(700, 'C');
  c.mode = "CW";
  c.rstSent = std::string(5000, '5');
  c.exchSent = std::string(300, 'S');
  c.exchReceived = std::string(1024, 'R');
  c.region = std::string(1023, 'G');
  EXPECT_TRUE(CallAddData(Fakes(), "QQ1ABC", c));
  EXPECT_EQ(c.call, received.call);
  EXPECT_EQ(c.rstSent, received.rstSent);
  EXPECT_EQ(c.exchSent, received.exchSent);
  EXPECT_EQ(c.exchReceived, received.exchReceived);
  EXPECT_EQ(c.region, received.region);
  // This Contact never sets rstReceived, so that text must arrive empty.
  EXPECT_EQ("", received.rstReceived);
  ExpectUnusedTextsEmpty();
}

// Both the text and the score that FakeResult produces must come back through CallGetResult.
TEST(PluginCallsTest, ResultHandsBackTextAndScore) {
  int score = 0;
  EXPECT_EQ("table", CallGetResult(Fakes(), &score));
  EXPECT_EQ(50, score);
}

}  // namespace
}  // namespace zmtcup

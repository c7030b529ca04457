#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/module_state.h"
#include "stats_plugin.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
const char kMissingMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

struct Contact {
  const char* call = "QQ9XY";
  double days = 46362.375;  // 2026-12-06 09:00
  unsigned hz = 14025000;
  const char* mode = "CW";
  const char* sent = "001";
  const char* received = "017";
  int zone = 30;
  const char* region = "XX";
  const char* band = "20";
};

int Add(const Contact& c) {
  StatsDateTime time{c.days, STATS_DATETIME_VALID, 0};
  char* t[33] = {};
  auto text = [](const char* s) { return const_cast<char*>(s); };
  return AddData0(text("QQ1ABC"), text(c.call), &time, nullptr, nullptr,
                  nullptr, 0, c.hz, text(c.mode), text("599"), text("579"),
                  text(c.sent), text(c.received), t[0], t[0], t[0], t[0],
                  t[0], t[0], t[0], t[0], t[0], text("aux"), 0, c.zone, 0, 0.0,
                  0.0, t[0], text(c.region), t[0], text(c.band), t[0]);
}

int Remove(const Contact& c) {
  StatsDateTime time{c.days, STATS_DATETIME_VALID, 0};
  auto text = [](const char* s) { return const_cast<char*>(s); };
  return RemoveData0(nullptr, text(c.call), &time, nullptr, nullptr, nullptr,
                     0, c.hz, text(c.mode), nullptr, nullptr, text(c.sent),
                     text(c.received), nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                     c.zone, 0, 0.0, 0.0, nullptr, text(c.region), nullptr,
                     text(c.band), nullptr);
}

int Reset(const char* ownCall, int zone, const char* region,
          int cabrillo = 0) {
  StatsDateTime start{46362.375, STATS_DATETIME_VALID, 0};
  auto text = [](const char* s) { return const_cast<char*>(s); };
  return ResetStats0(nullptr, cabrillo, text(ownCall), &start, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, 0, zone, 0, 0.0, 0.0,
                     nullptr, text(region), nullptr);
}

class EntryPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModuleForTesting();
    system_.fixedDateText = "06.12.2026 9:00:00";
    dir_.Write(kHistoryFile, "QQ5M,7\r\n");
  }
  void TearDown() override { ResetModuleForTesting(); }

  std::string Result(int* score) { return GetResult0(score); }

  ScratchDir dir_;
  RecordingSystem system_;
};

TEST_F(EntryPointsTest, SetsAndSetup) {
  EXPECT_STREQ("ZMT CUP", GetSetName(0));
  EXPECT_STREQ("", GetSetName(1));
  EXPECT_STREQ("", GetSetName(-1));
  EXPECT_EQ(1, GetNumberOfSets());
  EXPECT_EQ(1, GetExchgCount0(nullptr, nullptr, nullptr));
  SetupSet0();
  ASSERT_EQ(1u, system_.messages.size());
  EXPECT_EQ("No additional setup for this contest", system_.messages[0].text);
  EXPECT_EQ("", system_.messages[0].caption);
}

TEST_F(EntryPointsTest, ResetStartsCompanionKeepsDateAndStartsReport) {
  EXPECT_EQ(1, Reset("QQ1ABC", 29, "RR"));
  EXPECT_EQ(1, system_.companionStarts);
  EXPECT_EQ("06.12.2026", Module().contestDate);
  EXPECT_EQ("ZMT CUP UBN file QQ1ABC\r\n\r\n", dir_.Read("QQ1ABC-ubn.txt"));
  EXPECT_EQ(29, Module().ownZone);
  EXPECT_EQ("RR", Module().ownRegion);
}

TEST_F(EntryPointsTest, SecondResetEmptiesLedgerBandsAndReport) {
  Reset("QQ1ABC", 29, "RR");
  Contact refused;
  refused.mode = "RTTY";
  EXPECT_EQ(1, Add(Contact()));
  EXPECT_EQ(0, Add(refused));
  Reset("QQ1ABC", 29, "RR");
  EXPECT_EQ(2, system_.companionStarts);
  EXPECT_TRUE(Module().ledger.records().empty());
  EXPECT_TRUE(Module().ledger.bandList.empty());
  EXPECT_EQ("ZMT CUP UBN file QQ1ABC\r\n\r\n", dir_.Read("QQ1ABC-ubn.txt"));
}

TEST_F(EntryPointsTest, AddStoresMemberKeyAndRefusesWithCheckLines) {
  Reset("QQ1ABC", 29, "RR");
  Contact member;
  member.call = "QQ5M";
  EXPECT_EQ(1, Add(member));
  EXPECT_EQ(1, Add(member));  // the same contact again
  Contact noExchange;
  noExchange.received = "";
  EXPECT_EQ(0, Add(noExchange));
  ASSERT_EQ(1u, Module().ledger.size());
  const QsoRecord& stored = Module().ledger.records().front();
  EXPECT_EQ("7\n", stored.memberKey);
  EXPECT_EQ(14025, stored.freqKhz);
  EXPECT_EQ("aux", stored.auxText);
  EXPECT_EQ("599", stored.rstSent);
  EXPECT_EQ("579", stored.rstReceived);
  EXPECT_EQ(
      "ZMT CUP UBN file QQ1ABC\r\n\r\n"
      "QSO: 14025  CW  2026-12-06 0900  QQ1ABC  599  001  QQ9XY  579  "
      "No RX number\r\n",
      dir_.Read("QQ1ABC-ubn.txt"));
}

TEST_F(EntryPointsTest, RemoveNeedsBothExchanges) {
  Reset("QQ1ABC", 29, "RR");
  Add(Contact());
  Contact noSent;
  noSent.sent = "";
  EXPECT_EQ(0, Remove(noSent));
  EXPECT_EQ(1u, Module().ledger.size());
  Contact otherBand;
  otherBand.band = "40";
  EXPECT_EQ(1, Remove(otherBand));
  EXPECT_EQ(1u, Module().ledger.size());
  Contact differentTime;
  differentTime.days += 1;
  EXPECT_EQ(1, Remove(differentTime));
  EXPECT_TRUE(Module().ledger.records().empty());
}

TEST_F(EntryPointsTest, ResultReturnsTextScoreAndSavesClaimed) {
  Reset("QQ1ABC", 29, "RR");
  Add(Contact());  // 5 points, one zone
  Contact member;
  member.call = "QQ5M";
  member.zone = 29;
  Add(member);  // 1 point, member 7, same zone key as nothing else
  int score = 12345;
  const std::string text = Result(&score);
  EXPECT_EQ(6 * (1 + 2), score);
  EXPECT_NE(std::string::npos, text.find("\t\tZMT CUP 06.12.2026 \r\n"));
  EXPECT_NE(std::string::npos, text.find("20\t 2\t 6\t 1\t 2\t 2\t  0\r\n"));
  EXPECT_NE(std::string::npos, text.find("\r\nScore: 6*(1 + 2) = 18\r\n"));
  EXPECT_EQ("[Settings]\r\nClaimed=18\r\n", dir_.Read("Plugins/KESTA.ini"));
  EXPECT_TRUE(system_.messages.empty());
}

TEST_F(EntryPointsTest, HeadingOfAShortLocaleDateHoldsTheDateAlone) {
  system_.fixedDateText = "1/5/2026 9:01:00 AM";
  Reset("QQ1ABC", 29, "RR");
  int score = 0;
  const std::string text = Result(&score);
  EXPECT_EQ("\t\tZMT CUP 1/5/2026 \r\n", text.substr(0, text.find('\n') + 1));
}

TEST_F(EntryPointsTest, ResultOnEmptyLogWritesZero) {
  int score = 99;
  const std::string text = Result(&score);
  EXPECT_EQ(0, score);
  EXPECT_NE(std::string::npos, text.find("Score: 0*(0 + 0) = 0\r\n"));
  EXPECT_EQ("[Settings]\r\nClaimed=0\r\n", dir_.Read("Plugins/KESTA.ini"));
}

TEST_F(EntryPointsTest, ResultSurvivesAMissingPluginsFolderAndNullScore) {
  std::remove(kHistoryFile);
  std::remove("Plugins");
  Add(Contact());
  ASSERT_EQ(1u, system_.messages.size());  // the lookup when adding
  const std::string text = GetResult0(nullptr);
  EXPECT_NE(std::string::npos, text.find("Score: 5*(0 + 1) = 5\r\n"));
  EXPECT_EQ(2u, system_.messages.size());  // one lookup per counted contact
  EXPECT_EQ(kMissingMessage, system_.messages[1].text);
  EXPECT_FALSE(dir_.Exists("Plugins/KESTA.ini"));
}

TEST_F(EntryPointsTest, NullTextsReadAsEmpty) {
  EXPECT_EQ(1, ResetStats0(nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0.0,
                           0.0, nullptr, nullptr, nullptr));
  EXPECT_EQ("", Module().contestDate);
  EXPECT_EQ("ZMT CUP UBN file \r\n\r\n", dir_.Read("-ubn.txt"));
  // Mode null: refused with a check line; exchanges null: refused too.
  EXPECT_EQ(0, AddData0(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0.0, 0.0,
                        nullptr, nullptr, nullptr, nullptr, nullptr));
  char mode[] = "CW";
  EXPECT_EQ(0, RemoveData0(nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, 0, 0, mode, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, 0, 0, 0, 0.0, 0.0, nullptr, nullptr,
                           nullptr, nullptr, nullptr));
  char expected[32] = "", alert[32] = "";
  EXPECT_EQ(0, CheckCall0(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, 0, 5, 0, 0.0, 0.0, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, expected, alert));
  EXPECT_EQ(0, IsValidExchg0(nullptr, nullptr, nullptr, nullptr, 0, 0, 0));
  EXPECT_EQ("ZMT CUP UBN file \r\n\r\nQSO: 0                 No contest mode "
            "\r\n",
            dir_.Read("-ubn.txt"));
}

TEST_F(EntryPointsTest, ContactsBeforeTheFirstResetAreScored) {
  EXPECT_EQ(1, Add(Contact()));
  Contact refused;
  refused.mode = "FT8";
  EXPECT_EQ(0, Add(refused));  // no report yet: the line is dropped
  int score = 0;
  GetResult0(&score);
  // Own zone 0 and empty region: the contact scores 5.
  EXPECT_EQ(5, score);
  EXPECT_FALSE(dir_.Exists("-ubn.txt"));
}

}  // namespace
}  // namespace stats

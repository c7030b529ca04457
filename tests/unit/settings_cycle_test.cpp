#include <gtest/gtest.h>

#include <string>

#include "frame/module_state.h"
#include "stats_plugin.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

char* Text(const char* s) { return const_cast<char*>(s); }

void Reset(const char* ownCall, int cabrillo) {
  StatsDateTime start{46362.375, STATS_DATETIME_VALID, 0};
  ResetStats0(nullptr, cabrillo, Text(ownCall), &start, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, 0, 29, 0, 0.0, 0.0, nullptr, Text("RR"),
              nullptr);
}

// One CW contact at 2026-12-06 09:05 on 14025 kHz.
void AddContact(const char* call) {
  StatsDateTime time{46362.0 + 545.0 / 1440.0, STATS_DATETIME_VALID, 0};
  char* n = nullptr;
  AddData0(Text("QQ1ABC"), Text(call), &time, nullptr, nullptr, nullptr, 0,
           14025000, Text("CW"), Text("599"), Text("599"), Text("001"),
           Text("017"), n, n, n, n, n, n, n, n, n, Text(""), 0, 30, 0, 0.0, 0.0,
           n, Text("XX"), n, Text("20"), n);
}

// The score as the results text's score line shows it.
std::string ScoreOf(const std::string& text) {
  const std::size_t at = text.find(") = ");
  if (at == std::string::npos) return "<none>";
  return text.substr(at + 4, text.find("\r\n", at) - at - 4);
}

class SettingsCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModuleForTesting();
    system_.fixedDateText = "06.12.2026 9:05:00";
    dir_.Write("Plugins/ZMT_CallHistory.txt", "");
  }
  void TearDown() override { ResetModuleForTesting(); }

  ScratchDir dir_;
  RecordingSystem system_;
};

TEST_F(SettingsCycleTest, ResetWithoutRequestOpensNoDialogAndExportsNothing) {
  Reset("QQ1ABC", 0);
  AddContact("QQ2DEF");
  int score = 0;
  GetResult0(&score);
  EXPECT_TRUE(system_.settingsDialogs.empty());
  EXPECT_FALSE(dir_.Exists("QQ1ABC.cbr"));
  EXPECT_TRUE(system_.messages.empty());
  EXPECT_NE(-1, score);
}

// The dialog opens at the reset only; every result call of the run then
// exports, saves the real score as "Claimed" and hands back -1.
TEST_F(SettingsCycleTest, RequestOpensDialogOnceAndEveryResultExports) {
  system_.editSettings = [](SettingsDialogValues* v) {
    v->callsign = "QQ1ABC/QRP";
    return true;
  };
  Reset("QQ1ABC/P", 1);
  ASSERT_EQ(1u, system_.settingsDialogs.size());
  AddContact("QQ2DEF");

  std::string claimed;
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    int score = 0;
    const std::string text = GetResult0(&score);
    EXPECT_EQ(-1, score);
    claimed = ScoreOf(text);
    ASSERT_EQ(static_cast<std::size_t>(call), system_.messages.size());
    EXPECT_EQ("File produced: QQ1ABC_P.cbr", system_.messages.back().text);
  }
  EXPECT_EQ(1u, system_.settingsDialogs.size());

  const std::string log = dir_.Read("QQ1ABC_P.cbr");
  EXPECT_NE(std::string::npos, log.find("\r\nCALLSIGN: QQ1ABC/QRP\r\n"));
  EXPECT_NE(std::string::npos, log.find("\r\nCLAIMED-SCORE: \r\n"));
  EXPECT_NE(std::string::npos,
            log.find("\r\nQSO: 14025 CW 2026-12-06 0905 QQ1ABC/QRP    599 001"
                     "    QQ2DEF        599 017\r\nEND-OF-LOG:\r\n"));
  const std::string ini = dir_.Read("Plugins/KESTA.ini");
  EXPECT_EQ(0u, ini.find("[Settings]\r\nOperators=QQ1ABC/P\r\n"));
  EXPECT_NE(std::string::npos, ini.find("\r\nClaimed=" + claimed + "\r\n"));
}

// The score saved by a result call reaches the header at the next cycle.
TEST_F(SettingsCycleTest, ClaimedScoreComesFromTheLastCycle) {
  dir_.Write("Plugins/KESTA.ini", "[Settings]\r\nClaimed=55\r\n");
  Reset("QQ1ABC", 1);
  AddContact("QQ2DEF");
  int score = 0;
  const std::string claimed = ScoreOf(GetResult0(&score));
  EXPECT_NE("55", claimed);
  EXPECT_NE(std::string::npos,
            dir_.Read("QQ1ABC.cbr").find("\r\nCLAIMED-SCORE: 55\r\n"));

  Reset("QQ1ABC", 1);
  AddContact("QQ2DEF");
  GetResult0(&score);
  EXPECT_NE(
      std::string::npos,
      dir_.Read("QQ1ABC.cbr").find("\r\nCLAIMED-SCORE: " + claimed + "\r\n"));
}

}  // namespace
}  // namespace stats

#include "committee/committee_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "committee/log_folder.h"
#include "plugin/plugin_calls.h"
#include "plugin_folder.h"
#include "report/operator_report.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::PluginFolder;
using testing_support::WriteFile;

sim::Options Small() {
  sim::Options o;
  o.seed = 21;
  o.stations = 10;
  o.silentStations = 2;
  o.contacts = 240;
  o.startSeconds = 46361LL * 86400 + 12 * 3600;
  return o;
}

// A committee folder: the simulated logs as ADIF, the last one as
// Cabrillo, two malformed logs between them and a file that is no log.
class CommitteeRunTest : public ::testing::Test {
 protected:
  CommitteeRunTest()
      : contest_(sim::Simulate(Small())),
        folder_("committee", sim::CallHistoryText(contest_)) {}

  void SetUp() override {
    ASSERT_TRUE(folder_.ok()) << folder_.error();
    logs_ = folder_.path() + "/logs";
    std::filesystem::create_directories(logs_);
    for (std::size_t i = 0; i < contest_.logs.size(); ++i) {
      const sim::SimLog& log = contest_.logs[i];
      char name[64];
      const bool last = i + 1 == contest_.logs.size();
      std::snprintf(name, sizeof name, "/%02u-%s.%s", static_cast<unsigned>(i),
                    contest_.stations[log.station].call.c_str(),
                    last ? "cbr" : "adi");
      WriteFile(logs_ + name, last ? sim::CabrilloText(contest_, log)
                                   : sim::AdifText(contest_, log));
    }
    // Sorted between the good logs by their names.
    WriteFile(logs_ + "/03a-broken.adi",
              "<EOH>\n<CALL:6>QQ1ABC <QSO_DATE:8>20261205 <FREQ:5>14.0x "
              "<EOR>\n");
    WriteFile(logs_ + "/05a-broken.cbr",
              "START-OF-LOG: 3.0\r\nCALLSIGN: QQ7BRK\r\n"
              "QSO: 14025 CW 2026-12-05 1205 QQ7BRK        599 29     QQ2XYZ"
              "        599 16\r\nQSO: 14025 CW 2026-13-05 1206 QQ7BRK        "
              "599 29     QQ2XYZ        599 16\r\nEND-OF-LOG:\r\n");
    WriteFile(logs_ + "/notes.txt", "not a log\n");
  }

  sim::Contest contest_;
  PluginFolder folder_;
  std::string logs_;
};

TEST_F(CommitteeRunTest, ScoresRanksAndCrossChecksAroundMalformedLogs) {
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(ListLogFolder(logs_, &paths, &error)) << error;
  ASSERT_EQ(contest_.logs.size() + 2, paths.size());  // notes.txt left out

  CommitteeReport report;
  RunCommittee(paths, &folder_.module(), CommitteeOptions(), &report);
  ASSERT_EQ(paths.size(), report.logs.size());

  // The malformed logs are listed with file, record, line and field.
  std::map<std::string, std::string> errors;
  for (const CommitteeLog& log : report.logs)
    if (!log.readable) errors[log.path] = log.error;
  EXPECT_EQ((std::map<std::string, std::string>{
                {logs_ + "/03a-broken.adi",
                 logs_ + "/03a-broken.adi: record 1 (line 2), field FREQ: "
                         "'14.0x' is not a frequency in MHz up to 4294.967295"},
                {logs_ + "/05a-broken.cbr",
                 logs_ + "/05a-broken.cbr: record 2 (line 4), field DATE: "
                         "not a real date and time"}}),
            errors);

  // Every other log was read; the ADIF ones scored as the module scores
  // each alone, the Cabrillo one, a member's (whose exchange is its
  // number, not its zone) that no stations file names, listed unscored with
  // the reason.
  std::size_t scored = 0;
  for (const CommitteeLog& log : report.logs) {
    if (!log.readable) continue;
    SCOPED_TRACE(log.path);
    if (log.kind == LogKind::kCabrillo) {
      // A member's log lacks its zone; any other Cabrillo log of the
      // simulator, which writes no LOCATION, its region.
      bool member = false;
      for (const auto& station : contest_.stations) {
        if (station.call == log.call) member = !station.member.empty();
      }
      EXPECT_FALSE(log.scored);
      EXPECT_EQ(member ? "no own ITU zone: a member's log sends its member "
                         "number; the stations file must give its zone"
                       : "no own region: the log has no LOCATION, and the "
                         "stations file does not give it",
                log.notScored);
      continue;
    }
    ASSERT_TRUE(log.scored) << log.notScored;
    ++scored;
    ReportLog read;
    ASSERT_TRUE(ReadReportLog(log.path, {}, &read, &error)) << error;
    OwnStation own;
    ASSERT_TRUE(OwnStationOfLog(read, &own, &error)) << error;
    CallReset(folder_.entries(), own, false);
    for (const Contact& c : read.contacts)
      CallAddData(folder_.entries(), own.call, c);
    int score = 0;
    CallGetResult(folder_.entries(), &score);
    EXPECT_EQ(score, log.results.score);
    EXPECT_EQ(read.contacts.size(), log.accepted + log.refused);
  }
  EXPECT_EQ(contest_.logs.size() - 1, scored);

  // Ranked by checked score within each category, the logs that do not say
  // it last.
  std::size_t ranked = 0;
  for (const RankGroup& group : report.ranking) {
    SCOPED_TRACE(group.category);
    for (std::size_t i = 0; i < group.logs.size(); ++i) {
      const CommitteeLog& log = report.logs[group.logs[i]];
      EXPECT_EQ(group.category, log.category);
      if (i > 0) {
        EXPECT_GE(RankedScore(report.logs[group.logs[i - 1]]),
                  RankedScore(log));
      }
    }
    ranked += group.logs.size();
  }
  EXPECT_EQ(scored, ranked);
  ASSERT_FALSE(report.ranking.empty());
  EXPECT_EQ("", report.ranking.back().category);

  // The cross-check of the files finds exactly the injected faults: the
  // readable logs are the simulated ones, in order.
  ASSERT_EQ(contest_.logs.size(), report.checkLogs.size());
  EXPECT_EQ(contest_.expected, sim::FindingsOf(report.check));
  int findings = 0;
  for (const CommitteeLog& log : report.logs) {
    findings += log.counts.notInLog + log.counts.bustedCall +
                log.counts.exchangeMismatch + log.counts.timeShift;
  }
  EXPECT_EQ(static_cast<int>(contest_.expected.size()), findings);
}

// The worked station's region and zone come from each log's records, and
// what a station says of itself from its own: a miscopied one is found.
TEST(CommitteeRunFieldsTest, RegionZoneAndMemberNumberFromTheFiles) {
  sim::Options options = Small();
  options.regionErrors = 3;
  options.zoneErrors = 3;
  options.memberErrors = 2;
  const sim::Contest contest = sim::Simulate(options);
  PluginFolder folder("fields", sim::CallHistoryText(contest));
  ASSERT_TRUE(folder.ok()) << folder.error();
  const std::string logs = folder.path() + "/logs";
  std::filesystem::create_directories(logs);
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/%02u.adi", static_cast<unsigned>(i));
    WriteFile(logs + name, sim::AdifText(contest, contest.logs[i]));
  }
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(ListLogFolder(logs, &paths, &error)) << error;
  CommitteeReport report;
  RunCommittee(paths, nullptr, CommitteeOptions(), &report);
  EXPECT_EQ(contest.expected, sim::FindingsOf(report.check));
  int region = 0, zone = 0, member = 0;
  for (const CommitteeLog& log : report.logs) {
    region += log.counts.regionMismatch;
    zone += log.counts.zoneMismatch;
    member += log.counts.memberMismatch;
  }
  EXPECT_EQ(3, region);
  EXPECT_EQ(3, zone);
  EXPECT_EQ(2, member);
}

TEST(LogFolderTest, ListsLogsByName) {
  PluginFolder folder("listing", "");
  ASSERT_TRUE(folder.ok()) << folder.error();
  for (const char* name : {"b.ADI", "a.cbr", "c.log", "d.adif", "e.txt", "f"})
    WriteFile(folder.path() + "/" + name, "<EOH>");
  std::filesystem::create_directories(folder.path() + "/g.adi");
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(ListLogFolder(folder.path(), &paths, &error)) << error;
  const std::string p = folder.path() + "/";
  EXPECT_EQ((std::vector<std::string>{p + "a.cbr", p + "b.ADI", p + "c.log",
                                      p + "d.adif"}),
            paths);
  EXPECT_FALSE(ListLogFolder(folder.path() + "/missing", &paths, &error));
  EXPECT_NE(std::string::npos, error.find("/missing: cannot be listed"));
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

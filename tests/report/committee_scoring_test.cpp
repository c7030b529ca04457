// A committee folder as contests receive them: a third of the logs in
// Cabrillo (both layouts), a stations file, a station that sent its log
// twice, categories the dialog does not offer, a check log. Every log is
// scored once, and a Cabrillo log scores what the same contacts score as
// ADIF with every field given.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "cabrillo_log_text.h"
#include "committee/cabrillo_answers.h"
#include "committee/committee_run.h"
#include "committee/log_folder.h"
#include "logs/cabrillo_reader.h"
#include "plugin/module_file_names.h"
#include "plugin/output_text.h"
#include "plugin_folder.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

using testing_support::PluginFolder;
using testing_support::WriteFile;

sim::Options Contest() {
  sim::Options o;
  o.seed = 44;
  o.stations = 12;
  o.silentStations = 2;
  o.contacts = 300;
  o.memberPercent = 35;
  o.startSeconds = 46361LL * 86400 + 12 * 3600;
  // A miscopied call names a station nobody knows: the ADIF log's own
  // fields for it could not be matched by any source.
  o.bustedCalls = 0;
  return o;
}

std::string Name(std::size_t i, const sim::Station& s, const char* ext) {
  char name[64];
  std::snprintf(name, sizeof name, "/%02u-%s.%s", static_cast<unsigned>(i),
                s.call.c_str(), ext);
  return name;
}

// The module reports a run hands on, by their paths in the output folder.
class KeptReports : public ModuleReportSink {
 public:
  bool Keep(const std::string& path, const std::string& bytes,
            std::string*) override {
    files[path] = bytes;
    return true;
  }
  std::map<std::string, std::string> files;
};

class CommitteeScoringTest : public ::testing::Test {
 protected:
  CommitteeScoringTest()
      : contest_(sim::Simulate(Contest())),
        folder_("committee-scoring", sim::CallHistoryText(contest_)) {}

  void SetUp() override {
    ASSERT_TRUE(folder_.ok()) << folder_.error();
    adif_ = folder_.path() + "/adif";
    mixed_ = folder_.path() + "/mixed";
    std::filesystem::create_directories(adif_);
    std::filesystem::create_directories(mixed_);
    // Zone, region and category of the stations the file names.
    std::map<std::string, std::array<std::string, 3>> listed;
    for (const sim::Station& s : contest_.stations)
      if (!s.sendsLog) listed[s.call] = {std::to_string(s.zone), s.region, ""};
    for (std::size_t i = 0; i < contest_.logs.size(); ++i) {
      const sim::SimLog& log = contest_.logs[i];
      const sim::Station& me = contest_.stations[log.station];
      WriteFile(adif_ + Name(i, me, "adi"), sim::AdifText(contest_, log));
      if (i % 3 != 0) {
        const std::string text = sim::AdifText(contest_, log);
        WriteFile(mixed_ + Name(i, me, "adi"),
                  i == 1 ? Created(text, "20261207 101500") : text);
        if (i == 2) {
          // The committee puts this station in a category of the dialog.
          listed[me.call][2] = "a2 soab lp";
        }
        continue;
      }
      // A Cabrillo log states no zone and, without LOCATION, no region: a
      // member's zone and one station's region come from the stations
      // file, a non-member's zone from its exchange sent.
      std::string header;
      if (i == 3) {
        listed[me.call][1] = me.region;
      } else {
        header += "LOCATION: " + me.region + "\r\n";
      }
      if (!me.member.empty()) listed[me.call][0] = std::to_string(me.zone);
      header += i == 6 ? "CATEGORY-OPERATOR: checklog\r\n"
                       : "CATEGORY-OPERATOR:  a1  soab hp\r\n";
      const auto layout = i % 2 == 0 ? sim::CabrilloLayout::kPluginColumns
                                     : sim::CabrilloLayout::kBlankSeparated;
      WriteFile(mixed_ + Name(i, me, "cbr"),
                sim::CabrilloLogText(contest_, log, layout, header));
      cabrillo_.push_back(me.call);
    }
    // An earlier submission of log 1, half its contacts, whose name comes
    // first in the folder.
    sim::SimLog early = contest_.logs[1];
    early.contacts.resize(early.contacts.size() / 2);
    WriteFile(mixed_ + "/0-early.adi",
              Created(sim::AdifText(contest_, early), "20261206 230000"));
    WriteFile(mixed_ + "/readme.txt", "the committee's notes\n");
    std::string stations = "call,ITU zone,region,category-operator\n";
    for (const auto& s : listed)
      stations += s.first + "," + s.second[0] + "," + s.second[1] + "," +
                  s.second[2] + "\n";
    stationsFile_ = folder_.path() + "/stations.csv";
    WriteFile(stationsFile_, stations);
  }

  // The stamp among the header's fields, after its first line of text.
  static std::string Created(const std::string& adif, const char* stamp) {
    const std::size_t text = adif.find('\n') + 1;
    return adif.substr(0, text) + "<CREATED_TIMESTAMP:15>" + stamp + " " +
           adif.substr(text);
  }

  void Run(const std::string& dir, const std::string& stations,
           CommitteeReport* report, ScoringModule* module = nullptr,
           bool exportCabrillo = false, ModuleReportSink* reports = nullptr) {
    std::vector<std::string> paths;
    std::vector<IgnoredFile> ignored;
    std::string error;
    ASSERT_TRUE(ListLogFolder(dir, &paths, &error, &ignored)) << error;
    CommitteeOptions options;
    options.ignored = ignored;
    if (!stations.empty()) {
      ASSERT_TRUE(LoadStationsFile(stations, &options.stations, &error))
          << error;
    }
    std::vector<LogSource> sources;
    for (const std::string& p : paths) sources.push_back(LogSource{p, p});
    options.exportCabrillo = exportCabrillo;
    options.reports = reports;
    RunCommittee(sources, module != nullptr ? module : &folder_.module(),
                 options, report);
  }

  sim::Contest contest_;
  PluginFolder folder_;
  std::string adif_, mixed_, stationsFile_;
  std::vector<std::string> cabrillo_;
};

TEST_F(CommitteeScoringTest, EveryLogScoredOnceAsItsAdifWithFullFields) {
  CommitteeReport full, mixed;
  Run(adif_, "", &full);
  Run(mixed_, stationsFile_, &mixed);

  std::map<std::string, int> fullScores;
  std::map<std::string, int32_t> fullNotInLog;
  for (const CommitteeLog& log : full.logs) {
    ASSERT_TRUE(log.scored) << log.path << ": " << log.notScored << log.error;
    fullScores[log.call] = log.results.score;
    fullNotInLog[log.call] = log.counts.notInLog;
  }
  ASSERT_EQ(contest_.logs.size(), fullScores.size());
  ASSERT_EQ(4u, cabrillo_.size());

  std::map<std::string, int> scoredTimes;
  for (const CommitteeLog& log : mixed.logs) {
    SCOPED_TRACE(log.path);
    ASSERT_TRUE(log.readable) << log.error;
    if (log.path == mixed_ + "/0-early.adi") {
      EXPECT_FALSE(log.scored);
      EXPECT_EQ(mixed_ + "/01-" + log.call + ".adi",
                mixed.logs[static_cast<std::size_t>(log.intake.supersededBy)]
                    .path);
      EXPECT_EQ("superseded by " + mixed_ + "/01-" + log.call +
                    ".adi (a later CREATED stamp)",
                log.notScored);
      continue;
    }
    ASSERT_TRUE(log.scored) << log.notScored;
    ++scoredTimes[log.call];
    EXPECT_EQ(fullScores[log.call], log.results.score);
    // The other logs are checked against the station's later log alone:
    // the earlier one, half of it, would leave the rest not in log.
    EXPECT_EQ(fullNotInLog[log.call], log.counts.notInLog);
    EXPECT_EQ(0u, log.refused);
    EXPECT_EQ(0, log.intake.filled.zoneUnresolved);
    EXPECT_EQ(0, log.intake.filled.regionUnresolved);
    // The module's check report, kept for this log's own folder.
    ASSERT_EQ(1u, log.intake.moduleReports.size());
    EXPECT_EQ(CheckReportName(log.call), log.intake.moduleReports[0]);
    EXPECT_EQ(log.call, log.intake.folder);
  }
  EXPECT_EQ(contest_.logs.size(), scoredTimes.size());
  for (const auto& station : scoredTimes) EXPECT_EQ(1, station.second);

  // Every source of a Cabrillo line's gaps was used.
  FillCounts all;
  for (const CommitteeLog& log : mixed.logs) {
    if (log.kind != LogKind::kCabrillo) continue;
    all.zoneFromStations += log.intake.filled.zoneFromStations;
    all.zoneFromOwnLog += log.intake.filled.zoneFromOwnLog;
    all.regionFromOwnLog += log.intake.filled.regionFromOwnLog;
    all.regionFromStations += log.intake.filled.regionFromStations;
  }
  EXPECT_GT(all.zoneFromStations, 0);
  EXPECT_GT(all.zoneFromOwnLog, 0);
  EXPECT_GT(all.regionFromStations, 0);
  EXPECT_GT(all.regionFromOwnLog, 0);

  // Ranked once each: the check log never, the simulator's own category
  // words under "category not valid", the stations file's correction in
  // its own group.
  std::map<std::string, std::vector<std::string>> groups;
  for (const RankGroup& group : mixed.ranking)
    for (std::size_t i : group.logs)
      groups[group.category].push_back(mixed.logs[i].call);
  const std::string checkLog = contest_.stations[contest_.logs[6].station].call;
  const std::string corrected =
      contest_.stations[contest_.logs[2].station].call;
  std::size_t ranked = 0;
  for (const auto& group : groups) {
    SCOPED_TRACE(group.first);
    ranked += group.second.size();
    for (const std::string& call : group.second) EXPECT_NE(checkLog, call);
  }
  EXPECT_EQ(contest_.logs.size() - 1, ranked);
  EXPECT_EQ(std::vector<std::string>{corrected}, groups["A2 SOAB LP"]);
  EXPECT_EQ(3u, groups["A1 SOAB HP"].size());
  EXPECT_FALSE(groups[kCategoryNotValid].empty());

  std::string ignored;
  for (const IgnoredFile& f : mixed.ignored)
    ignored += f.path + ": " + f.reason + "\n";
  EXPECT_EQ(mixed_ + "/readme.txt: not a log's extension (.txt)\n", ignored);
  EXPECT_EQ(stationsFile_, mixed.stationsFile);
}

// Each scored log's Cabrillo log as the module exports it: its header
// the log's own (call, checked category, claimed score), a line per
// accepted contact, and, read back as the committee's log with a stations
// file that names every station, the score of the log it came from.
TEST_F(CommitteeScoringTest, EachScoredLogsCabrilloExportScoresAsTheLog) {
  CommitteeReport full, mixed;
  Run(adif_, "", &full);
  std::map<std::string, int> fullScores;
  for (const CommitteeLog& log : full.logs) fullScores[log.call] = log.results.score;

  std::vector<PluginMessage> messages;
  DialogAnswerer answerer(folder_.library(), &messages);
  PluginModule exporting(folder_.entries(), &answerer, &messages);
  KeptReports kept;
  Run(mixed_, stationsFile_, &mixed, &exporting, true, &kept);
  ASSERT_TRUE(mixed.moduleFailures.empty()) << mixed.moduleFailures[0];
  for (const PluginMessage& m : messages)
    EXPECT_NE(0u, m.text.find("File produced")) << m.text;

  const std::string exported = folder_.path() + "/exported";
  std::filesystem::create_directories(exported);
  std::size_t logs = 0;
  for (const CommitteeLog& log : mixed.logs) {
    if (!log.scored) continue;
    SCOPED_TRACE(log.path);
    ++logs;
    ASSERT_EQ(2u, log.intake.moduleReports.size());
    const std::string& name = log.intake.moduleReports[1];
    EXPECT_EQ(CabrilloLogName(log.call), name);
    const std::string& bytes = kept.files[log.intake.folder + "/" + name];
    CabrilloLog cabrillo;
    CabrilloError error;
    ASSERT_TRUE(ReadCabrillo(bytes, &cabrillo, &error))
        << DescribeCabrilloError(error);
    EXPECT_EQ(log.call, cabrillo.header["CALLSIGN"]);
    EXPECT_EQ(std::to_string(log.results.score),
              cabrillo.header["CLAIMED-SCORE"]);
    const auto category =
        log.intake.categories.values.find("CATEGORY-OPERATOR");
    EXPECT_EQ(category == log.intake.categories.values.end()
                  ? std::string()
                  : category->second,
              cabrillo.header["CATEGORY-OPERATOR"]);
    EXPECT_EQ(log.accepted, cabrillo.qsos.size());
    WriteFile(exported + "/" + name, bytes);
  }
  EXPECT_EQ(contest_.logs.size(), logs);
  // Each log's check report and Cabrillo log, no more.
  EXPECT_EQ(2 * logs, kept.files.size());

  std::string stations = "call,ITU zone,region\n";
  for (const sim::Station& s : contest_.stations)
    stations += s.call + "," + std::to_string(s.zone) + "," + s.region + "\n";
  WriteFile(folder_.path() + "/all-stations.csv", stations);
  CommitteeReport again;
  Run(exported, folder_.path() + "/all-stations.csv", &again);
  ASSERT_EQ(contest_.logs.size(), again.logs.size());
  for (const CommitteeLog& log : again.logs) {
    SCOPED_TRACE(log.path);
    ASSERT_TRUE(log.scored) << log.notScored << log.error;
    EXPECT_EQ(LogKind::kCabrillo, log.kind);
    EXPECT_EQ(fullScores[log.call], log.results.score);
  }
}

TEST(CabrilloAnswersTest, EveryBoxAnsweredFromTheLogAlone) {
  ReportLog log;
  log.operators = "QQ1ABC QQ1XYZ";
  log.stationDetails = {{"NAME", "Ivan"},
                        {"ADDRESS", "Main st 1\r\nTown"},
                        {"EMAIL", "qq1abc@example.org"},
                        {"CLUB", "ZMT"},
                        {"SOAPBOX", "73"}};
  CategoryCheck categories;
  categories.values = {{"CATEGORY-OPERATOR", "A2 SOAB LP"},
                       {"CATEGORY-BAND", "20M"}};
  std::string answers;
  for (const auto& a : CabrilloHeaderAnswers(log, "QQ1ABC", categories))
    answers += a.first + "=" + a.second + "|";
  // In the dialog's order; CLAIMED only shows a value and is not answered.
  EXPECT_EQ(
      "CONTEST=ZMT CUP|CALLSIGN=QQ1ABC|CATEGORY-OPERATOR=A2 SOAB LP|"
      "LOCATION=|CATEGORY-BAND=20M|CATEGORY-MODE=|CATEGORY-POWER=|"
      "CATEGORY-ASSISTED=|CATEGORY-TRANSMITTER=|NAME=Ivan|"
      "ADDRESS=Main st 1\r\nTown|OPERATORS=QQ1ABC QQ1XYZ|CLUB=ZMT|"
      "SOAPBOX=73|E-MAIL=qq1abc@example.org|",
      answers);
  // A log that says nothing of itself: the call stands for the operators.
  answers.clear();
  for (const auto& a : CabrilloHeaderAnswers(ReportLog(), "QQ2B", {}))
    if (!a.second.empty()) answers += a.first + "=" + a.second + "|";
  EXPECT_EQ("CONTEST=ZMT CUP|CALLSIGN=QQ2B|OPERATORS=QQ2B|", answers);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

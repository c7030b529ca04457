// zmtcup report --committee as a committee runs it: a folder of logs from
// the simulated contest (the ADIF logs, one Cabrillo log, a malformed log),
// the pages or the JSON, the window, and the findings against the
// simulator's truth.

#include <cstdio>
#include <set>
#include <nlohmann/json.hpp>

#include "simulated_contest.h"
#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

using Json = nlohmann::json;
namespace sim = zmtcup::sim;

sim::Options Contest() {
  sim::Options o;
  o.seed = 33;
  o.stations = 9;
  o.silentStations = 2;
  o.contacts = 220;
  o.startSeconds = 46361LL * 86400 + 12 * 3600;  // 2026-12-05 12:00
  return o;
}

// logs/: "NN-CALL.adi" per simulated log, the last one as "NN-CALL.cbr",
// and "03a-broken.adi" among them; the members in the call-history file.
class CommitteeTest : public ZmtcupTest {
 protected:
  CommitteeTest() : contest_(sim::Simulate(Contest())) {}

  void SetUp() override {
    ZmtcupTest::SetUp();
    Remove("log.adi");
    Write("Plugins/ZMT_CallHistory.txt", sim::CallHistoryText(contest_));
    for (std::size_t i = 0; i < contest_.logs.size(); ++i) {
      const bool last = i + 1 == contest_.logs.size();
      const std::string name = LogName(i);
      Write("logs/" + name, last ? sim::CabrilloText(contest_, contest_.logs[i])
                                 : sim::AdifText(contest_, contest_.logs[i]));
    }
    Write("logs/03a-broken.adi",
          "<EOH>\n<CALL:6>QQ1ABC <QSO_DATE:8>20261205 <FREQ:5>14.0x <EOR>\n");
    Write("logs/notes.txt", "not a log\n");
  }

  std::string LogName(std::size_t i) const {
    char name[32];
    std::snprintf(name, sizeof name, "%02u-%s.%s", static_cast<unsigned>(i),
                  contest_.stations[contest_.logs[i].station].call.c_str(),
                  i + 1 == contest_.logs.size() ? "cbr" : "adi");
    return name;
  }

  // The findings of the JSON in the form of the simulator's truth: the
  // readable logs in order are the simulated ones.
  static std::vector<sim::Expected> FindingsOf(const Json& committee) {
    std::vector<sim::Expected> found;
    int log = 0;
    for (const Json& entry : committee["logs"]) {
      if (!entry["readable"].get<bool>()) continue;
      for (const Json& f : entry["findings"]) {
        const int contact = f["contact"].get<int>() - 1;
        const std::string verdict = f["verdict"];
        if (verdict == "notInLog")
          found.push_back({log, contact, sim::Finding::kNotInLog});
        if (verdict == "timeShift")
          found.push_back({log, contact, sim::Finding::kTimeShift});
        if (verdict == "bustedCall") {
          found.push_back({log, contact,
                           f["miscopiedBy"] == "otherLog"
                               ? sim::Finding::kBustedByOtherLog
                               : sim::Finding::kBustedByThisLog});
        }
        if (f["exchangeMismatch"].get<bool>())
          found.push_back({log, contact, sim::Finding::kExchangeMismatch});
      }
      ++log;
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::string Listing(const std::vector<sim::Expected>& items) const {
    std::string text;
    for (const sim::Expected& e : items)
      text += "  " + sim::Describe(contest_, e) + "\n";
    return text;
  }

  sim::Contest contest_;
};

const char kBroken[] =
    "zmtcup: warning: logs/03a-broken.adi: record 1 (line 2), field FREQ: "
    "'14.0x' is not a frequency in MHz up to 4294.967295; the log is listed "
    "as malformed and takes no further part\n";

TEST_F(CommitteeTest, FolderOfPages) {
  const Outcome run = Zmtcup("report --committee logs -o results");
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(kBroken, run.err);
  const std::size_t logs = contest_.logs.size();
  EXPECT_EQ(std::to_string(logs + 1) + " logs: " + std::to_string(logs - 1) +
                " scored, 1 not scored, 1 malformed; cross-check: " +
                std::to_string(contest_.expected.size()) +
                " findings\n"
                "written: results/index.html and " +
                std::to_string(logs) + " check pages\n",
            run.out);
  // A check page per readable log, numbered by its place in the folder
  // (the broken log is the fifth), and each scored log's module report in
  // a folder of its own (the Cabrillo log, last, is not scored).
  std::set<std::string> lines;
  for (std::size_t i = 0; i < logs; ++i) {
    const std::string& call = contest_.stations[contest_.logs[i].station].call;
    char page[64];
    std::snprintf(page, sizeof page, "./results/check-%04u-%s.html\n",
                  static_cast<unsigned>(i < 4 ? i + 1 : i + 2), call.c_str());
    lines.insert(page);
    if (i + 1 < logs)
      lines.insert("./results/" + call + "/" + call + "-ubn.txt\n");
  }
  std::string expected;
  for (const std::string& line : lines) expected += line;
  std::string files = Files();
  const std::size_t first = files.find("./results/");
  ASSERT_NE(std::string::npos, first);
  files = files.substr(first, files.rfind("./results/") - first);
  EXPECT_EQ(expected, files);
  const std::string index = Read("results/index.html");
  EXPECT_EQ(0u, index.find("<!DOCTYPE html>\n"));
  EXPECT_NE(std::string::npos,
            index.find("03a-broken.adi: record 1 (line 2), field FREQ: "));
  // Each log's check report, as the module wrote it in the working folder.
  const std::string firstCall = sim::CheckLogs(contest_)[0].call;
  EXPECT_EQ(0u, Read(firstCall + "-ubn.txt").find("ZMT CUP UBN file "));
  EXPECT_EQ(Read(firstCall + "-ubn.txt"),
            Read("results/" + firstCall + "/" + firstCall + "-ubn.txt"));
}

TEST_F(CommitteeTest, JsonHoldsTheInjectedFindingsAndScoresAsScoreGivesThem) {
  const Outcome run = Zmtcup("report --committee logs --format json");
  EXPECT_EQ(0, run.status) << run.err;
  const Json committee = Json::parse(run.out, nullptr, false);
  ASSERT_FALSE(committee.is_discarded());
  EXPECT_EQ(300, committee["windowSeconds"]);
  const std::vector<sim::Expected> found = FindingsOf(committee);
  EXPECT_EQ(contest_.expected, found)
      << "expected:\n"
      << Listing(contest_.expected) << "found:\n"
      << Listing(found);

  // Every ADIF log scored as zmtcup score scores it alone.
  std::size_t scored = 0;
  for (const Json& entry : committee["logs"]) {
    if (!entry["readable"].get<bool>()) {
      EXPECT_EQ("logs/03a-broken.adi", entry["path"]);
      continue;
    }
    const std::string path = entry["path"];
    SCOPED_TRACE(path);
    if (entry["kind"] == "cabrillo") {
      EXPECT_FALSE(entry["scored"].get<bool>());
      continue;
    }
    const Outcome alone = Zmtcup("score " + path + " --format json");
    ASSERT_EQ(0, alone.status) << alone.err;
    EXPECT_EQ(Json::parse(alone.out)["score"]["score"],
              entry["results"]["score"]);
    ++scored;
  }
  EXPECT_EQ(contest_.logs.size() - 1, scored);

  // With -o the same JSON lands in the folder.
  const Outcome file = Zmtcup("report --committee logs --format json -o out");
  EXPECT_EQ(0, file.status) << file.err;
  EXPECT_EQ(run.out, Read("out/committee.json"));
  EXPECT_NE(std::string::npos,
            file.out.find("\nwritten: out/committee.json\n"));
}

// A clock 10 minutes off is a time shift up to a window of 9 minutes and a
// confirmation from 10 minutes on; nothing else changes.
TEST_F(CommitteeTest, WindowWidensTheCrossCheck) {
  const struct {
    const char* name;
    const char* option;
    int windowSeconds;
    bool shiftsFound;
  } kCases[] = {
      {"default", "", 300, true},
      {"nine minutes", " --window 9", 540, true},
      {"ten minutes", " --window 10", 600, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome run =
        Zmtcup(std::string("report --committee logs --format json") + c.option);
    ASSERT_EQ(0, run.status) << run.err;
    const Json committee = Json::parse(run.out);
    EXPECT_EQ(c.windowSeconds, committee["windowSeconds"]);
    std::vector<sim::Expected> expected;
    for (const sim::Expected& e : contest_.expected)
      if (c.shiftsFound || e.finding != sim::Finding::kTimeShift)
        expected.push_back(e);
    EXPECT_EQ(expected, FindingsOf(committee));
  }
}

TEST_F(CommitteeTest, LogsGivenOneByOne) {
  const Outcome run = Zmtcup("report --committee logs/" + LogName(0) +
                             " logs/" + LogName(1) + " --format json");
  EXPECT_EQ(0, run.status) << run.err;
  const Json committee = Json::parse(run.out);
  ASSERT_EQ(2u, committee["logs"].size());
  EXPECT_EQ("logs/" + LogName(1), committee["logs"][1]["path"]);

  const std::string before = Files();
  const Outcome missing =
      Zmtcup("report --committee logs/" + LogName(0) + " logs/none.adi -o out");
  EXPECT_EQ(1, missing.status);
  EXPECT_EQ("", missing.out);
  EXPECT_EQ(
      "zmtcup: logs/none.adi: cannot be read: No such file or directory\n",
      missing.err);
  EXPECT_EQ(before, Files());
}

}  // namespace
}  // namespace zmtcup_test

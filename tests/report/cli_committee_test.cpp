// zmtcup committee (and report --committee) as a committee runs it: a
// folder of logs from the simulated contest (the ADIF logs, one Cabrillo
// log, a malformed log), the pages, text reports, JSON or CSV, the window,
// the policy, and the findings and checked scores against the simulator's
// truth.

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
  // The contest is simulated once per test object, and every assertion compares against this one
  // contest_ and its expected findings.
  CommitteeTest() : contest_(sim::Simulate(Contest())) {}

  // Every test starts from the same folder: the call history, one file per simulated log, a
  // malformed ADIF log and a text file that is not a log.
  void SetUp() override {
    ZmtcupTest::SetUp();
    Remove("log.adi");
    Write("Plugins/ZMT_CallHistory.txt", sim::CallHistoryText(contest_));
    // Each simulated log is written under LogName(i), so its place in the folder follows its
    // index; only the last one is written as Cabrillo.
    for (std::size_t i = 0; i < contest_.logs.size(); ++i) {
      const bool last = i + 1 == contest_.logs.size();
      const std::string name = LogName(i);
      Write("logs/" + name, last ? sim::CabrilloText(contest_, contest_.logs[i])
                                 : sim::AdifText(contest_, contest_.logs[i]));
    }
    // The FREQ value cannot be read, so this log is listed as malformed. Its name sorts after
    // "03-" and before "04-" because '-' comes before 'a' and '3' before '4', which puts it fifth
    // in the folder.
    Write("logs/03a-broken.adi",
          "<EOH>\n<CALL:6>QQ1ABC <QSO_DATE:8>20261205 <FREQ:5>14.0x <EOR>\n");
    // This file is not counted as a log: the summary line counts the simulated logs plus the
    // broken one.
    Write("logs/notes.txt", "not a log\n");
  }

  // Builds the two-digit index, the station's call and the extension, for example "03-CALL.adi"
  // for index 3; the last index gets "cbr" to match what SetUp wrote.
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
    // This counts only readable entries, so the broken log is skipped and index n still names
    // contest_.logs[n].
    int log = 0;
    for (const Json& entry : committee["logs"]) {
      if (!entry["readable"].get<bool>()) continue;
      for (const Json& f : entry["findings"]) {
        // JSON contact numbers start at 1, while the simulator's indices start at 0.
        const int contact = f["contact"].get<int>() - 1;
        const std::string verdict = f["verdict"];
        if (verdict == "notInLog")
          found.push_back({log, contact, sim::Finding::kNotInLog});
        if (verdict == "timeShift")
          found.push_back({log, contact, sim::Finding::kTimeShift});
        // A busted call is blamed either on the other log or on this one, depending on
        // miscopiedBy.
        if (verdict == "bustedCall") {
          found.push_back({log, contact,
                           f["miscopiedBy"] == "otherLog"
                               ? sim::Finding::kBustedByOtherLog
                               : sim::Finding::kBustedByThisLog});
        }
        // An exchange mismatch is checked apart from the verdict, so one JSON finding can yield
        // two entries.
        if (f["exchangeMismatch"].get<bool>())
          found.push_back({log, contact, sim::Finding::kExchangeMismatch});
      }
      ++log;
    }
    // The findings are sorted so the whole vector can be compared with contest_.expected
    // regardless of the order the JSON lists them in.
    std::sort(found.begin(), found.end());
    return found;
  }

  // Gives one indented line per finding; it is used only in failure messages.
  std::string Listing(const std::vector<sim::Expected>& items) const {
    std::string text;
    for (const sim::Expected& e : items)
      text += "  " + sim::Describe(contest_, e) + "\n";
    return text;
  }

  sim::Contest contest_;
};

// The warning expected on standard error for the malformed log. The run still exits with 0.
const char kBroken[] =
    "zmtcup: warning: logs/03a-broken.adi: record 1 (line 2), field FREQ: "
    "'14.0x' is not a frequency in MHz up to 4294.967295; the log is listed "
    "as malformed and takes no further part\n";

// The policy text that opens standard output when neither --penalty nor --remove-unique is given.
const char kDefaultPolicy[] =
    "Checked score: each log scored again by the contest module without its "
    "contacts not in the other log, calls it busted, contacts on the wrong "
    "band or in the wrong mode, duplicates the other log does not confirm, "
    "exchanges, regions and zones it copied wrong, and contacts outside the "
    "contest period. Unique calls are kept. Penalty: none beyond the "
    "removal.\n";

TEST_F(CommitteeTest, FolderOfPages) {
  const Outcome run = Zmtcup("report --committee logs -o results");
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(kBroken, run.err);
  const std::size_t logs = contest_.logs.size();
  // The Cabrillo log is read but not scored. If the simulator gave 7 logs, this line would read "8
  // logs: 6 scored, 1 not scored, 1 malformed".
  EXPECT_EQ(std::string(kDefaultPolicy) + std::to_string(logs + 1) +
                " logs: " + std::to_string(logs - 1) +
                " scored, 1 not scored, 1 malformed; cross-check: " +
                std::to_string(contest_.expected.size()) +
                " findings\n"
                "written: results/index.html, " +
                std::to_string(logs) + " check pages and " +
                std::to_string(logs) + " text reports\n",
            run.out);
  // A check page and a text report per readable log, numbered by its place
  // in the folder (the broken log is the fifth), and each scored log's
  // module reports (check report, Cabrillo log) in a folder of its own (the
  // Cabrillo log, last, is not scored).
  std::set<std::string> lines = {"./results/index.html\n"};
  for (std::size_t i = 0; i < logs; ++i) {
    const std::string& call = contest_.stations[contest_.logs[i].station].call;
    // Logs 0 to 3 take places 1 to 4 and the broken log takes place 5, so from index 4 on the
    // place is i+2; index 4, for example, is place 6.
    const unsigned place = static_cast<unsigned>(i < 4 ? i + 1 : i + 2);
    char name[64];
    std::snprintf(name, sizeof name, "./results/check-%04u-%s.html\n", place,
                  call.c_str());
    lines.insert(name);
    std::snprintf(name, sizeof name, "./results/report-%04u-%s.txt\n", place,
                  call.c_str());
    lines.insert(name);
    // Only scored logs get a folder of module reports, and the last log, in Cabrillo, is not
    // scored.
    if (i + 1 < logs) {
      lines.insert("./results/" + call + "/" + call + "-ubn.txt\n");
      lines.insert("./results/" + call + "/" + call + ".cbr\n");
    }
  }
  std::string expected;
  for (const std::string& line : lines) expected += line;
  std::string files;
  const std::string all = Files();
  // Collects just the lines of the listing that name files under results, each up to and including
  // its newline.
  for (std::size_t at = all.find("./results/"); at != std::string::npos;
       at = all.find("./results/", at + 1)) {
    files += all.substr(at, all.find('\n', at) + 1 - at);
  }
  EXPECT_EQ(expected, files);
  // The text report opens with its header and then the policy, broken at a narrower width than the
  // policy on standard output.
  EXPECT_EQ(0u, Read("results/report-0001-" +
                     contest_.stations[contest_.logs[0].station].call +
                     ".txt")
                    .find("ZMT CUP log-checking report for " +
                          contest_.stations[contest_.logs[0].station].call +
                          "\n\nChecked score: each log scored again by the "
                          "contest module without its\n"));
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
  // Parsing without exceptions turns bad output into a discarded value, so the assertion fails
  // instead of the test throwing.
  const Json committee = Json::parse(run.out, nullptr, false);
  ASSERT_FALSE(committee.is_discarded());
  // With no --window option, the cross-check window is 300 seconds.
  EXPECT_EQ(300, committee["windowSeconds"]);
  const std::vector<sim::Expected> found = FindingsOf(committee);
  EXPECT_EQ(contest_.expected, found)
      << "expected:\n"
      << Listing(contest_.expected) << "found:\n"
      << Listing(found);

  // Every ADIF log scored as zmtcup score scores it alone.
  std::size_t scored = 0;
  // Each entry is checked: the only unreadable entry must be the broken log, the Cabrillo log must
  // be unscored, and every ADIF log is scored again alone by zmtcup score.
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
  // All simulated logs except the last, Cabrillo one, were compared.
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
  // Minutes given to --window show up in the JSON as seconds, for example 9 becomes 540.
  // shiftsFound tells whether time-shift findings are expected to survive.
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
    // Only time-shift findings depend on the window; every other expected finding must be present
    // in each case.
    std::vector<sim::Expected> expected;
    for (const sim::Expected& e : contest_.expected)
      if (c.shiftsFound || e.finding != sim::Finding::kTimeShift)
        expected.push_back(e);
    EXPECT_EQ(expected, FindingsOf(committee));
  }
}

TEST_F(CommitteeTest, LogsGivenOneByOne) {
  // Only the two logs named are checked, and they are listed in the order given.
  const Outcome run = Zmtcup("report --committee logs/" + LogName(0) +
                             " logs/" + LogName(1) + " --format json");
  EXPECT_EQ(0, run.status) << run.err;
  const Json committee = Json::parse(run.out);
  ASSERT_EQ(2u, committee["logs"].size());
  EXPECT_EQ("logs/" + LogName(1), committee["logs"][1]["path"]);

  // The folder is taken before a failing run so the test can show that the run created nothing,
  // not even the out folder.
  const std::string before = Files();
  const Outcome missing =
      Zmtcup("report --committee logs/" + LogName(0) + " logs/none.adi -o out");
  // A log that cannot be read stops the whole run with status 1 and an empty standard output.
  EXPECT_EQ(1, missing.status);
  EXPECT_EQ("", missing.out);
  EXPECT_EQ(
      "zmtcup: logs/none.adi: cannot be read: No such file or directory\n",
      missing.err);
  EXPECT_EQ(before, Files());
}

// The committee's own command is report --committee by another name: the
// same options give the same bytes.
TEST_F(CommitteeTest, CommitteeCommandIsReportCommittee) {
  // Each option set is run under both command names, and the outputs must be identical.
  const char* kOptions[] = {
      " --format json", " --format csv", " --format json --penalty 2",
      " --format json --remove-unique --window 9"};
  for (const char* options : kOptions) {
    SCOPED_TRACE(options);
    const Outcome own = Zmtcup(std::string("committee logs") + options);
    const Outcome synonym =
        Zmtcup(std::string("report --committee logs") + options);
    EXPECT_EQ(0, own.status) << own.err;
    EXPECT_EQ(kBroken, own.err);
    EXPECT_FALSE(own.out.empty());
    EXPECT_EQ(synonym.out, own.out);
    EXPECT_EQ(synonym.err, own.err);
  }
  ASSERT_EQ(0, Zmtcup("committee logs -o own").status);
  ASSERT_EQ(0, Zmtcup("report --committee logs -o synonym").status);
  std::string own, synonym;
  const std::string all = Files();
  // Each file under own is named by the text after "./own/" (6 characters), and its content must
  // equal the file of the same name under synonym.
  for (std::size_t at = all.find("./own/"); at != std::string::npos;
       at = all.find("./own/", at + 1)) {
    const std::string name = all.substr(at + 6, all.find('\n', at) - at - 6);
    SCOPED_TRACE(name);
    EXPECT_EQ(Read("synonym/" + name), Read("own/" + name));
    own += name + "\n";
  }
  // The names under synonym are cut after "./synonym/" (10 characters) with their newline, so both
  // lists must hold the same files in the same order.
  for (std::size_t at = all.find("./synonym/"); at != std::string::npos;
       at = all.find("./synonym/", at + 1))
    synonym += all.substr(at + 10, all.find('\n', at) + 1 - at - 10);
  EXPECT_EQ(synonym, own);
  EXPECT_NE(std::string::npos, own.find("index.html\n"));

  const Outcome help = Zmtcup("committee --help");
  EXPECT_EQ(0, help.status);
  for (const char* option :
       {"--remove-unique", "--penalty", "--window", "--format", "--output"}) {
    EXPECT_NE(std::string::npos, help.out.find(option)) << option;
  }
  // The help for committee does not mention the --committee option of report.
  EXPECT_EQ(std::string::npos, help.out.find("--committee "));
}

// Each log's checked score is what zmtcup score gives for the same log
// without the contacts the JSON names as removed; a log with nothing
// removed keeps its claimed score.
TEST_F(CommitteeTest, CheckedScoreIsTheModulesScoreWithoutTheRemovedContacts) {
  const Outcome run = Zmtcup("committee logs --format json");
  ASSERT_EQ(0, run.status) << run.err;
  const Json committee = Json::parse(run.out);
  int log = 0, lowered = 0;
  for (const Json& entry : committee["logs"]) {
    if (!entry["readable"].get<bool>()) continue;
    // The log index advances only on readable entries, which keeps it aligned with contest_.logs.
    const sim::SimLog& simulated = contest_.logs[static_cast<std::size_t>(log++)];
    if (!entry["scored"].get<bool>()) {
      // An unscored log, here the Cabrillo one, has no checked score.
      EXPECT_TRUE(entry["checkedScore"].is_null());
      continue;
    }
    const std::string path = entry["path"];
    SCOPED_TRACE(path);
    sim::SimLog kept = simulated;
    std::vector<int> removed;
    for (const Json& f : entry["findings"])
      if (f["removed"].get<bool>()) removed.push_back(f["contact"].get<int>() - 1);
    // Erasing from the last recorded index backwards leaves the earlier indices valid when
    // findings come in contact order.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
      kept.contacts.erase(kept.contacts.begin() + *it);
    // The log without its removed contacts is written as ADIF and scored alone; that score must
    // equal the checked score.
    Write("kept.adi", sim::AdifText(contest_, kept));
    const Outcome alone = Zmtcup("score kept.adi --format json");
    ASSERT_EQ(0, alone.status) << alone.err;
    EXPECT_EQ(Json::parse(alone.out)["score"]["score"], entry["checkedScore"]);
    EXPECT_EQ(static_cast<int>(removed.size()), entry["removed"].get<int>());
    if (removed.empty()) {
      EXPECT_EQ(entry["claimedScore"], entry["checkedScore"]);
    } else {
      EXPECT_LT(entry["checkedScore"].get<int>(),
                entry["claimedScore"].get<int>());
      ++lowered;
    }
  }
  // The contest's faults cost some logs contacts.
  EXPECT_GT(lowered, 0);

  // Ranked by the checked score, equal scores sharing a place.
  for (const Json& group : committee["ranking"]) {
    const Json& ranked = group["logs"];
    for (std::size_t i = 1; i < ranked.size(); ++i) {
      EXPECT_GE(ranked[i - 1]["score"].get<int>(), ranked[i]["score"].get<int>());
      const bool tied = ranked[i - 1]["score"] == ranked[i]["score"];
      EXPECT_EQ(tied ? ranked[i - 1]["place"].get<int>()
                     : static_cast<int>(i + 1),
                ranked[i]["place"].get<int>());
    }
  }
}

TEST_F(CommitteeTest, PenaltyAndUniquePolicyAreAppliedAndPrinted) {
  const Outcome plain = Zmtcup("committee logs --format json");
  const Outcome harsh =
      Zmtcup("committee logs --format json --penalty 2 --remove-unique");
  ASSERT_EQ(0, plain.status) << plain.err;
  ASSERT_EQ(0, harsh.status) << harsh.err;
  const Json a = Json::parse(plain.out), b = Json::parse(harsh.out);
  EXPECT_EQ(false, a["policy"]["removeUnique"]);
  EXPECT_EQ(0, a["policy"]["penaltyContacts"]);
  EXPECT_EQ(true, b["policy"]["removeUnique"]);
  EXPECT_EQ(2, b["policy"]["penaltyContacts"]);
  int penalized = 0;
  for (std::size_t i = 0; i < a["logs"].size(); ++i) {
    const Json& x = a["logs"][i];
    const Json& y = b["logs"][i];
    if (!x["readable"].get<bool>() || !x["scored"].get<bool>()) continue;
    SCOPED_TRACE(x["path"].get<std::string>());
    int charged = 0;
    for (const Json& f : y["findings"]) {
      // A comparison adds 1 when true. Only contacts not in the other log, and calls this log
      // busted, are charged.
      charged += f["verdict"] == "notInLog" ||
                 (f["verdict"] == "bustedCall" && f["miscopiedBy"] == "thisLog");
    }
    // The same contacts' results, less two contacts' worth a charge.
    EXPECT_EQ(x["checkedResults"], y["checkedResults"]);
    const int points = y["checkedResults"]["points"];
    const int qsos = y["checkedResults"]["total"]["qsos"];
    const int mults = y["checkedResults"]["zmt"].get<int>() +
                      y["checkedResults"]["itu"].get<int>();
    // A contact's worth is its points per contact, rounded half up, times the multipliers. For
    // example, 25 points over 10 contacts gives (50+10)/20 = 3, and with 4 multipliers the worth
    // is 12, so each charged contact costs 24.
    const int worth = qsos == 0 ? 0 : (2 * points + qsos) / (2 * qsos) * mults;
    EXPECT_EQ(charged * 2 * worth, y["penalty"].get<int>());
    const int module = y["checkedResults"]["score"];
    // The penalty is taken off the module's score, which never goes below zero.
    EXPECT_EQ(std::max(0, module - charged * 2 * worth), y["checkedScore"]);
    // A log counts as penalized if at least one of its contacts is charged.
    penalized += charged > 0;
  }
  EXPECT_GT(penalized, 0);

  const Outcome text =
      Zmtcup("committee logs -o harsh --penalty 2 --remove-unique");
  ASSERT_EQ(0, text.status) << text.err;
  EXPECT_EQ(0u, text.out.find("Checked score: each log scored again"));
  EXPECT_NE(std::string::npos,
            text.out.find("Unique calls are removed. Penalty: 2 contacts' "
                          "worth for each contact not in log"));
  // The page prints the same policy with the apostrophe escaped as &#39;.
  EXPECT_NE(std::string::npos,
            Read("harsh/index.html")
                .find("Unique calls are removed. Penalty: 2 contacts&#39; "
                      "worth"));
}

TEST_F(CommitteeTest, CsvOfTheResults) {
  const Outcome run = Zmtcup("committee logs --format csv");
  ASSERT_EQ(0, run.status) << run.err;
  const Json committee =
      Json::parse(Zmtcup("committee logs --format json").out);
  std::string expected =
      "category,place,call,claimed,checked,reduction_percent,contacts,"
      "removed,error_rate_percent\r\n";
  std::size_t rows = 0;
  for (const Json& group : committee["ranking"]) {
    for (const Json& ranked : group["logs"]) {
      ++rows;
      // A group with a null category gets an empty first column. Each row is matched by its first
      // six columns after a CRLF, so no row can be matched as the header.
      const std::string line = std::string(group["category"].is_null()
                                               ? ""
                                               : group["category"]) +
                               "," + std::to_string(ranked["place"].get<int>()) +
                               "," + ranked["call"].get<std::string>() + "," +
                               std::to_string(ranked["claimedScore"].get<int>()) +
                               "," + std::to_string(ranked["score"].get<int>()) +
                               ",";
      EXPECT_NE(std::string::npos, run.out.find("\r\n" + line)) << line;
    }
  }
  // One row for each scored log, which means every log except the Cabrillo one.
  EXPECT_EQ(contest_.logs.size() - 1, rows);
  EXPECT_EQ(0u, run.out.find(expected));
  std::size_t lines = 0;
  // Counting CRLFs counts lines, so every line, the header included, must end with CRLF and
  // nothing else may follow.
  for (std::size_t at = run.out.find("\r\n"); at != std::string::npos;
       at = run.out.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(rows + 1, lines);

  const Outcome file = Zmtcup("committee logs --format csv -o published");
  ASSERT_EQ(0, file.status) << file.err;
  // With -o the same CSV is written to published/results.csv, and standard output names it.
  EXPECT_EQ(run.out, Read("published/results.csv"));
  EXPECT_NE(std::string::npos,
            file.out.find("\nwritten: published/results.csv\n"));
}

}  // namespace
}  // namespace zmtcup_test

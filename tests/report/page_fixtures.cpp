// Writes what the browser check hands to zmtcup report, and what the pages
// it makes must show, worked out apart from the report: the demo log's
// results text and counts from a direct run of the plug-in, and a
// simulated committee folder with the generator's truth and each log's
// score from a direct run.
//
// Also committees of 2, 15 and 100 logs whose pages are checked for their
// layout alone.
//
// usage: page_fixtures OUT_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "cli/score_passes.h"
#include "logs/log_sources.h"
#include "plugin/plugin_calls.h"
#include "plugin_folder.h"
#include "report/civil_time.h"
#include "simulated_contest.h"
#include "text/code_page.h"

namespace zmtcup {
namespace {

using testing_support::PluginFolder;
using testing_support::WriteFile;

int Fail(const std::string& message) {
  std::fprintf(stderr, "page_fixtures: %s\n", message.c_str());
  return 1;
}

// The demo log read as zmtcup score reads it, and run through the plug-in.
int OperatorExpectations(const std::string& out) {
  PluginFolder folder("pages-operator", testing_support::ExampleCallHistory());
  if (!folder.ok()) return Fail(folder.error());
  const std::string path = testing_support::ExampleLogPath();
  const std::vector<LogSource> sources = {{path, path}};
  LogSurvey survey;
  PassPosition position;
  std::string error;
  if (!SurveyLogs(sources, {}, false, &survey, &position, &error))
    return Fail(error);
  OwnStation own;
  own.call = survey.own.call;
  if (!ParseZone(survey.own.zone, &own.zone)) return Fail("no own zone");
  own.region = survey.own.region;
  own.hasDate = survey.hasDate;
  own.contestStart = survey.earliest;

  CallReset(folder.entries(), own, false);
  std::set<std::pair<int64_t, std::string>> bandBars, modeBars;
  std::set<int64_t> hours;
  int64_t acceptedWithTime = 0;
  int64_t record = 0;
  nlohmann::json refusedRecords = nlohmann::json::array();
  if (!ForEachRecord(
          sources, {}, false,
          [&](const LogSource&, LogEntry& entry) {
            const ContactView& c = entry.contact;
            const bool accepted = CallAddData(folder.entries(), own.call, c);
            ++record;
            if (!accepted) refusedRecords.push_back(record);
            if (!c.hasTime) return;
            const int64_t hour = report::SecondsOfOleDays(c.days) / 3600;
            hours.insert(hour);
            if (!accepted) return;
            ++acceptedWithTime;
            bandBars.emplace(hour, std::string(c.band));
            modeBars.emplace(hour, std::string(c.mode));
          },
          &position, &error))
    return Fail(error);
  int score = 0;
  const std::string text = CallGetResult(folder.entries(), &score);
  WriteFile(out + "/module-results.txt", Cp1251ToUtf8(text));
  const nlohmann::json expected = {
      {"score", score},
      {"bandBars", bandBars.size()},
      {"modeBars", modeBars.size()},
      {"acceptedWithTime", acceptedWithTime},
      {"refusedRecords", refusedRecords},
      {"scorePoints", hours.empty() ? 1 : *hours.rbegin() - *hours.begin() + 1},
  };
  WriteFile(out + "/expected-operator.json", expected.dump(2) + "\n");
  return 0;
}

// committee-logs/: the simulated logs as ADIF, the last as Cabrillo, two
// malformed logs among them; committee-history.txt: the members.
int CommitteeFixture(const std::string& out) {
  sim::Options options;
  options.seed = 2026;
  options.stations = 14;
  options.silentStations = 2;
  options.contacts = 500;
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  const sim::Contest contest = sim::Simulate(options);
  PluginFolder folder("pages-committee", sim::CallHistoryText(contest));
  if (!folder.ok()) return Fail(folder.error());
  WriteFile(out + "/committee-history.txt", sim::CallHistoryText(contest));

  const std::string logs = out + "/committee-logs";
  std::filesystem::create_directories(logs);
  std::vector<std::pair<std::string, std::string>> names;  // file, call
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    const sim::SimLog& log = contest.logs[i];
    const std::string& call =
        contest.stations[static_cast<std::size_t>(log.station)].call;
    const bool cabrillo = i + 1 == contest.logs.size();
    char name[64];
    std::snprintf(name, sizeof name, "%02u-%s.%s", static_cast<unsigned>(i),
                  call.c_str(), cabrillo ? "cbr" : "adi");
    WriteFile(logs + "/" + name, cabrillo ? sim::CabrilloText(contest, log)
                                          : sim::AdifText(contest, log));
    names.emplace_back(name, call);
  }
  const std::vector<std::string> malformed = {"04a-truncated.adi",
                                              "07a-bad-zone.adi"};
  WriteFile(logs + "/" + malformed[0], "<EOH>\n<CALL:6>QQ1ABC <FREQ:9>14.0");
  WriteFile(logs + "/" + malformed[1],
            "<EOH>\n<CALL:6>QQ1ABC <QSO_DATE:8>20261205 <TIME_ON:4>1200 "
            "<ITUZ:2>2x <EOR>\n");
  for (const std::string& name : malformed) names.emplace_back(name, "");

  // A check page per readable log, numbered by the log's place in the
  // folder's listing by name.
  std::sort(names.begin(), names.end());
  nlohmann::json checkPages = nlohmann::json::array();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].second.empty()) continue;
    char page[64];
    std::snprintf(page, sizeof page, "check-%04u-%s.html",
                  static_cast<unsigned>(i + 1), names[i].second.c_str());
    checkPages.push_back(page);
  }

  // The scores of a direct run per ADIF log.
  nlohmann::json scores = nlohmann::json::object();
  for (std::size_t i = 0; i + 1 < contest.logs.size(); ++i) {
    const sim::SimLog& log = contest.logs[i];
    const sim::Station& me =
        contest.stations[static_cast<std::size_t>(log.station)];
    OwnStation own;
    own.call = me.call;
    own.zone = me.zone;
    own.region = me.region;
    CallReset(folder.entries(), own, false);
    for (const Contact& c : log.contacts)
      CallAddData(folder.entries(), me.call, c);
    int score = 0;
    CallGetResult(folder.entries(), &score);
    scores[me.call] = score;
  }
  // A busted call is listed on both sides, one of them the miscopying one.
  std::size_t busted = 0, miscopiedHere = 0;
  for (const sim::Expected& e : contest.expected) {
    busted += e.finding == sim::Finding::kBustedByThisLog ||
              e.finding == sim::Finding::kBustedByOtherLog;
    miscopiedHere += e.finding == sim::Finding::kBustedByThisLog;
  }
  const nlohmann::json expected = {
      {"malformed", malformed},
      {"scores", scores},
      {"findings", contest.expected.size()},
      {"bustedRows", busted},
      {"miscopiedHere", miscopiedHere},
      {"checkPages", checkPages},
  };
  WriteFile(out + "/expected-committee.json", expected.dump(2) + "\n");
  return 0;
}

// committee-N/logs and committee-N/history.txt: a simulated contest of N
// logs with no malformed one, for looking at the pages at that size.
int SizedCommittee(const std::string& out, int logs) {
  sim::Options options;
  options.seed = static_cast<uint32_t>(7000 + logs);
  options.stations = logs;
  options.silentStations = 0;
  options.contacts = logs * 30;
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  const sim::Contest contest = sim::Simulate(options);
  const std::string dir = out + "/committee-" + std::to_string(logs);
  std::filesystem::create_directories(dir + "/logs");
  WriteFile(dir + "/history.txt", sim::CallHistoryText(contest));
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    const sim::SimLog& log = contest.logs[i];
    char name[64];
    std::snprintf(
        name, sizeof name, "%03u-%s.adi", static_cast<unsigned>(i),
        contest.stations[static_cast<std::size_t>(log.station)].call.c_str());
    WriteFile(dir + "/logs/" + name, sim::AdifText(contest, log));
  }
  return 0;
}

}  // namespace
}  // namespace zmtcup

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_fixtures OUT_DIR\n");
    return 2;
  }
  const std::string out = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(out);
  if (const int status = zmtcup::OperatorExpectations(out)) return status;
  for (int logs : {2, 15, 100})
    if (const int status = zmtcup::SizedCommittee(out, logs)) return status;
  return zmtcup::CommitteeFixture(out);
}

// Writes the pages the browser check opens, with what they must show
// worked out apart from the report engine: the demo log's operator page
// beside the module's own results text and counts from a direct run, and a
// simulated committee folder's pages beside the generator's truth.
//
// usage: report_pages OUT_DIR
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "civil_time.h"
#include "code_page.h"
#include "committee_run.h"
#include "log_folder.h"
#include "operator_report.h"
#include "plugin_calls.h"
#include "plugin_folder.h"
#include "report_log.h"
#include "report_output.h"
#include "report_pages.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace {

using testing_support::PluginFolder;
using testing_support::WriteFile;

// Prints the message to stderr with the program's prefix and returns 1, so a caller can pass that
// result on as its exit status.
int Fail(const std::string& message) {
  std::fprintf(stderr, "report_pages: %s\n", message.c_str());
  return 1;
}

// Builds the operator report for the example log through the module and writes it as HTML and
// JSON. It then feeds the same contacts straight to the module and writes the values the pages
// must show. Returns 0, or 1 on the first error.
int OperatorPages(const std::string& out) {
  PluginFolder folder("pages-operator", testing_support::ExampleCallHistory());
  if (!folder.ok()) return Fail(folder.error());
  report::ReportLog log;
  std::string error;
  if (!report::ReadReportLog(testing_support::ExampleLogPath(), {}, &log,
                             &error))
    return Fail(error);
  OwnStation own;
  if (!report::OwnStationOfLog(log, &own, &error)) return Fail(error);
  report::OperatorReport r;
  if (!report::BuildOperatorReport(log, own, &folder.module(), &r, &error))
    return Fail(error);
  WriteFile(out + "/operator.html",
            report::RenderOperator(r, report::ReportFormat::kHtml));
  WriteFile(out + "/operator.json",
            report::RenderOperator(r, report::ReportFormat::kJson));

  // A direct run: the module's text and which contacts it accepted.
  CallReset(folder.entries(), own, false);
  // These hold distinct (hour, band) and (hour, mode) pairs of accepted contacts that have a time;
  // their sizes are the bar counts the charts should show.
  std::set<std::pair<int64_t, std::string>> bandBars, modeBars;
  std::set<int64_t> hours;
  int64_t acceptedWithTime = 0;
  for (const Contact& c : log.contacts) {
    const bool accepted = CallAddData(folder.entries(), own.call, c);
    // Contacts without a time have already been fed to the module, so they count in its score, but
    // they have no hour to chart.
    if (!c.hasTime) continue;
    const int64_t hour = report::SecondsOfOleDays(c.days) / 3600;
    // The hour is recorded before the acceptance test, so refused contacts still widen the span of
    // hours.
    hours.insert(hour);
    if (!accepted) continue;
    ++acceptedWithTime;
    bandBars.emplace(hour, c.band);
    modeBars.emplace(hour, c.mode);
  }
  int score = 0;
  const std::string text = CallGetResult(folder.entries(), &score);
  // The module's text is converted from code page 1251 and stored in the file as UTF-8.
  WriteFile(out + "/module-results.txt", Cp1251ToUtf8(text));
  // scorePoints counts the whole hours from the first timed contact to the last, inclusive. For
  // example, hours 10 and 12 give 3. With no timed contact it is 1, for the whole-log point.
  const nlohmann::json expected = {
      {"score", score},
      {"bandBars", bandBars.size()},
      {"modeBars", modeBars.size()},
      {"acceptedWithTime", acceptedWithTime},
      {"scorePoints", hours.empty() ? 1 : *hours.rbegin() - *hours.begin() + 1},
  };
  WriteFile(out + "/expected-operator.json", expected.dump(2) + "\n");
  return 0;
}

// Simulates a contest and writes each station's log, plus two malformed files, into one folder.
// Runs the committee over that folder and writes its output. Then records the expected scores, the
// number of findings and the names of the check pages.
int CommitteePages(const std::string& out) {
  sim::Options options;
  options.seed = 2026;
  options.stations = 14;
  options.silentStations = 2;
  options.contacts = 500;
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  const sim::Contest contest = sim::Simulate(options);
  PluginFolder folder("pages-committee", sim::CallHistoryText(contest));
  if (!folder.ok()) return Fail(folder.error());

  const std::string logs = out + "/committee-logs";
  std::filesystem::create_directories(logs);
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    const sim::SimLog& log = contest.logs[i];
    // Only the last log is written as Cabrillo; earlier ones are ADIF, named with a zero-padded
    // index such as 00-<call>.adi.
    const bool cabrillo = i + 1 == contest.logs.size();
    char name[64];
    std::snprintf(
        name, sizeof name, "/%02u-%s.%s", static_cast<unsigned>(i),
        contest.stations[static_cast<std::size_t>(log.station)].call.c_str(),
        cabrillo ? "cbr" : "adi");
    WriteFile(logs + name, cabrillo ? sim::CabrilloText(contest, log)
                                    : sim::AdifText(contest, log));
  }
  // The first extra file ends in the middle of a field, and the second has a non-numeric ITU zone;
  // the expected JSON lists both as malformed.
  WriteFile(logs + "/04a-truncated.adi", "<EOH>\n<CALL:6>QQ1ABC <FREQ:9>14.0");
  WriteFile(logs + "/07a-bad-zone.adi",
            "<EOH>\n<CALL:6>QQ1ABC <QSO_DATE:8>20261205 <TIME_ON:4>1200 "
            "<ITUZ:2>2x <EOR>\n");
  std::vector<std::string> paths;
  std::string error;
  if (!report::ListLogFolder(logs, &paths, &error)) return Fail(error);
  report::CommitteeReport r;
  // RunCommittee returns no status; every outcome is read from r.
  report::RunCommittee(paths, &folder.module(), {}, &r);

  // HTML goes to a committee subfolder and JSON straight into out. The || stops at the first
  // failed write, and its error is the one reported.
  if (!report::WriteCommitteeOutput(r, out + "/committee",
                                    report::ReportFormat::kHtml, &error) ||
      !report::WriteCommitteeOutput(r, out, report::ReportFormat::kJson,
                                    &error))
    return Fail(error);
  nlohmann::json checkPages = nlohmann::json::array();
  for (std::size_t i = 0; i < r.logs.size(); ++i) {
    // Unreadable logs get no check page; each name is looked up by the log's position in r.logs.
    if (r.logs[i].readable) checkPages.push_back(report::CheckPageName(r, i));
  }

  // The scores of a direct run per ADIF log, and the truth's findings.
  nlohmann::json scores = nlohmann::json::object();
  // The bound i + 1 leaves out the last log, the Cabrillo one, so only ADIF logs get a score.
  for (std::size_t i = 0; i + 1 < contest.logs.size(); ++i) {
    const sim::SimLog& log = contest.logs[i];
    const sim::Station& me =
        contest.stations[static_cast<std::size_t>(log.station)];
    OwnStation own;
    own.call = me.call;
    own.zone = me.zone;
    own.region = me.region;
    // A fresh reset for each station keeps scores from carrying over between logs. The own station
    // comes from the simulation, not from the log's header.
    CallReset(folder.entries(), own, false);
    for (const Contact& c : log.contacts)
      CallAddData(folder.entries(), me.call, c);
    int score = 0;
    CallGetResult(folder.entries(), &score);
    scores[me.call] = score;
  }
  const nlohmann::json expected = {
      {"malformed", {"04a-truncated.adi", "07a-bad-zone.adi"}},
      {"scores", scores},
      {"findings", contest.expected.size()},
      {"checkPages", checkPages},
  };
  WriteFile(out + "/expected-committee.json", expected.dump(2) + "\n");
  return 0;
}

}  // namespace
}  // namespace zmtcup

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: report_pages OUT_DIR\n");
    return 2;
  }
  const std::string out = std::filesystem::absolute(argv[1]).string();
  std::filesystem::create_directories(out);
  // A nonzero status from the operator pages stops the run before any committee page is written.
  if (const int status = zmtcup::OperatorPages(out)) return status;
  return zmtcup::CommitteePages(out);
}

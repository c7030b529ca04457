// The committee's run over a folder of logs, one of them any bytes: a
// small simulated contest's logs beside it, each scored through the module
// (linked in) and cross-checked, then its pages and JSON. Whatever the one
// log holds:
// - every log is listed, in the order given, readable or with a message
//   that names it; the other logs are read and scored as without it;
// - the JSON is well-formed and lists every log;
// - the output folder holds the results page and one check page per
//   readable log, and nothing else.
// The first byte chooses where the log stands among the others.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "committee/committee_json.h"
#include "committee/committee_output.h"
#include "committee/committee_pages.h"
#include "committee/committee_run.h"
#include "committee/participant_report.h"
#include "frame/module_state.h"
#include "plugin/plugin_entry_points.h"
#include "report/scoring_module.h"
#include "simulated_contest.h"
#include "stats_plugin.h"
#include "test_support.h"

namespace {

using namespace zmtcup;
namespace fs = std::filesystem;
using stats::testing_support::RecordingSystem;
using stats::testing_support::ScratchDir;

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The module's entry points as the host binds them from the library.
PluginEntryPoints LinkedEntryPoints() {
  PluginEntryPoints entries;
  entries.setupSet = &SetupSet0;
  entries.resetStats = &ResetStats0;
  entries.addData = &AddData0;
  entries.removeData = &RemoveData0;
  entries.getResult = &GetResult0;
  entries.checkCall = &CheckCall0;
  entries.isValidExchange = &IsValidExchg0;
  entries.getExchangeCount = &GetExchgCount0;
  entries.getNumberOfSets = &GetNumberOfSets;
  entries.getSetName = &GetSetName;
  return entries;
}

struct Folder {
  std::vector<std::string> logs;  // the simulated logs' texts
  std::string history;
};

const Folder& SimulatedFolder() {
  static const Folder folder = [] {
    sim::Options options;
    options.stations = 4;
    options.silentStations = 1;
    options.contacts = 24;
    options.startSeconds = 46361LL * 86400 + 12 * 3600;
    const sim::Contest contest = sim::Simulate(options);
    Folder f;
    for (const sim::SimLog& log : contest.logs)
      f.logs.push_back(sim::AdifText(contest, log));
    f.history = sim::CallHistoryText(contest);
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static ScratchDir dir;
  if (size == 0) return 0;
  const Folder& simulated = SimulatedFolder();
  const std::size_t place = data[0] % (simulated.logs.size() + 1);
  const std::string hostile(reinterpret_cast<const char*>(data) + 1, size - 1);

  stats::ResetModuleForTesting();
  RecordingSystem system;
  std::error_code ignored;
  fs::remove_all("logs", ignored);
  fs::remove_all("out", ignored);
  fs::create_directories("logs");
  fs::create_directories("Plugins");
  Write("Plugins/ZMT_CallHistory.txt", simulated.history);
  std::vector<std::string> paths;
  for (std::size_t i = 0; i <= simulated.logs.size(); ++i) {
    const std::string path = dir.path() + "/logs/" + std::to_string(i) + ".adi";
    if (i == place) {
      Write(path, hostile);
    } else {
      Write(path, simulated.logs[i < place ? i : i - 1]);
    }
    paths.push_back(path);
  }

  report::PluginModule module(LinkedEntryPoints());
  report::CommitteeOptions options;
  report::StagedFolder pages;
  std::string error;
  if (!pages.Open(dir.path() + "/out", &error))
    Fail("the pages' folder could not be begun", error);
  options.reports = &pages;
  report::CommitteeReport result;
  report::RunCommittee(paths, &module, options, &result);

  if (result.logs.size() != paths.size())
    Fail("not every log is listed", std::to_string(result.logs.size()));
  std::size_t readable = 0;
  for (std::size_t i = 0; i < result.logs.size(); ++i) {
    const report::CommitteeLog& log = result.logs[i];
    readable += log.readable ? 1 : 0;
    if (!log.readable && log.error.find(std::to_string(i) + ".adi") ==
                             std::string::npos)
      Fail("a refusal does not name its log", log.error);
    if (i != place && !(log.readable && log.scored))
      Fail("a simulated log was not scored beside the hostile one",
           log.error + log.notScored);
  }

  const nlohmann::json json =
      nlohmann::json::parse(report::CommitteeJson(result), nullptr, false);
  if (json.is_discarded() || json["logs"].size() != paths.size())
    Fail("the JSON is not whole", report::CommitteeJson(result));

  if (!report::WriteCommitteePages(result, &pages, &error))
    Fail("the pages could not be written", error);
  // The results page, a check page and a text report per readable log, and
  // a folder of module reports per scored log: nothing else.
  std::set<std::string> expected = {report::kCommitteeResultsPage};
  std::size_t reportFolders = 0;
  for (std::size_t i = 0; i < result.logs.size(); ++i) {
    const report::CommitteeLog& log = result.logs[i];
    if (!log.readable) continue;
    expected.insert(report::CheckPageName(result, i));
    expected.insert(report::ParticipantTextName(result, i));
    if (!log.intake.moduleReports.empty()) {
      expected.insert(log.intake.folder);
      ++reportFolders;
    }
  }
  std::set<std::string> written;
  for (const auto& entry : fs::directory_iterator("out"))
    written.insert(entry.path().filename().string());
  if (written != expected || expected.size() != 2 * readable + 1 + reportFolders)
    Fail("the output folder does not hold the pages",
         std::to_string(written.size()));
  return 0;
}

// Times the committee's cross-check of a simulated contest, and on request
// the committee run that scores every log through the plug-in first.
//
// usage: report_bench [--logs N] [--contacts M] [--seed S]
//                     [--score DIR] [--plugin PATH]
//   --logs, --contacts  the contest's size (default 1000 and 2000000)
//   --score DIR         also write the logs as ADIF files into DIR and time
//                       the whole committee run (reading, scoring, check),
//                       then the same run without the module
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "committee/committee_run.h"
#include "committee/cross_check.h"
#include "committee/log_folder.h"
#include "plugin/plugin_library.h"
#include "report/scoring_module.h"
#include "simulated_contest.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// A memory figure of /proc/self/status in MiB ("VmHWM:" the peak,
// "VmRSS:" the present), or -1 where there is none.
double MemoryMiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, length, key) == 0)
      return std::strtod(line.c_str() + length, nullptr) / 1024.0;
  }
  return -1;
}

double PeakMemoryMiB() { return MemoryMiB("VmHWM:"); }

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  long logs = 1000, contacts = 2000000;
  uint32_t seed = 2026;
  std::string scoreDir, plugin = ZMT_BENCH_PLUGIN;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr) {
      std::fprintf(stderr, "report_bench: %s needs a value\n", arg.c_str());
      return 2;
    }
    if (arg == "--logs")
      logs = std::atol(value);
    else if (arg == "--contacts")
      contacts = std::atol(value);
    else if (arg == "--seed")
      seed = static_cast<uint32_t>(std::atol(value));
    else if (arg == "--score")
      scoreDir = value;
    else if (arg == "--plugin")
      plugin = value;
    else {
      std::fprintf(stderr, "report_bench: unknown option %s\n", arg.c_str());
      return 2;
    }
    ++i;
  }
  if (logs < 2 || contacts < 1) {
    std::fprintf(stderr, "report_bench: at least 2 logs and 1 contact\n");
    return 2;
  }

  // One station in eleven sends no log. A pair between two logging
  // stations gives two contacts, one with a silent station gives one, and
  // the simulator skips a pair of two silent ones.
  zmtcup::sim::Options options;
  options.seed = seed;
  options.silentStations = static_cast<int>(logs / 10);
  options.stations = static_cast<int>(logs) + options.silentStations;
  const double s = options.stations, l = static_cast<double>(logs);
  const double both = l * (l - 1) / (s * (s - 1));
  const double one = 2 * l * (s - l) / (s * (s - 1));
  options.contacts = static_cast<int>(static_cast<double>(contacts) /
                                      (2 * both + one) / (both + one));
  options.hours = 24;
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  const int faults = static_cast<int>(std::max(1L, contacts / 2000));
  options.bustedCalls = options.droppedContacts = options.wrongExchanges =
      options.clocksOff = options.oneSided = faults;

  Clock::time_point start = Clock::now();
  const zmtcup::sim::Contest contest = zmtcup::sim::Simulate(options);
  std::vector<zmtcup::report::CheckLog> checkLogs =
      zmtcup::sim::CheckLogs(contest);
  std::size_t total = 0;
  for (const auto& log : checkLogs) total += log.contacts.size();
  std::printf(
      "contest: %zu logs, %zu contacts, %zu injected findings "
      "(generated in %.1f s)\n",
      checkLogs.size(), total, contest.expected.size(), Seconds(start));

  const double before = MemoryMiB("VmRSS:");
  start = Clock::now();
  const zmtcup::report::CrossCheck check =
      zmtcup::report::CrossCheckLogs(checkLogs, {});
  const double checkSeconds = Seconds(start);
  const bool exact = zmtcup::sim::FindingsOf(check) == contest.expected;
  std::printf(
      "cross-check: %.2f s, findings %s the injected faults, %.0f MiB held "
      "before it, peak %.0f MiB\n",
      checkSeconds, exact ? "exactly" : "NOT", before, PeakMemoryMiB());
  if (!exact) return 1;
  if (scoreDir.empty()) return 0;

  // The committee run from files: the logs as ADIF, the members' call
  // history in the working folder's Plugins, every log scored in turn.
  namespace fs = std::filesystem;
  checkLogs.clear();
  checkLogs.shrink_to_fit();
  fs::create_directories(fs::path(scoreDir) / "logs");
  fs::create_directories(fs::path(scoreDir) / "Plugins");
  Write(scoreDir + "/Plugins/ZMT_CallHistory.txt",
        zmtcup::sim::CallHistoryText(contest));
  start = Clock::now();
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/logs/%05zu.adi", i);
    Write(scoreDir + name, zmtcup::sim::AdifText(contest, contest.logs[i]));
  }
  std::printf("logs written to %s/logs in %.1f s\n", scoreDir.c_str(),
              Seconds(start));

  zmtcup::PluginLibrary library;
  std::string error;
  if (!library.Load(plugin, &error)) {
    std::fprintf(stderr, "report_bench: cannot load %s: %s\n", plugin.c_str(),
                 error.c_str());
    return 1;
  }
  std::vector<std::string> paths;
  if (!zmtcup::report::ListLogFolder(scoreDir + "/logs", &paths, &error)) {
    std::fprintf(stderr, "report_bench: %s\n", error.c_str());
    return 1;
  }
  std::error_code code;
  fs::current_path(scoreDir, code);
  zmtcup::report::PluginModule module(library.entries());
  zmtcup::report::CommitteeReport report;
  start = Clock::now();
  for (std::string& path : paths) path = fs::absolute(path).string();
  zmtcup::report::RunCommittee(paths, &module, {}, &report);
  const double committeeSeconds = Seconds(start);
  std::size_t scored = 0;
  for (const auto& log : report.logs) scored += log.scored ? 1 : 0;
  const bool sameFindings =
      zmtcup::sim::FindingsOf(report.check) == contest.expected;
  std::printf(
      "committee run: %.1f s for %zu logs (%zu scored), findings %s "
      "the injected faults, peak memory %.0f MiB\n",
      committeeSeconds, report.logs.size(), scored,
      sameFindings ? "exactly" : "NOT", PeakMemoryMiB());

  // The same run without the module: what reading and checking cost.
  start = Clock::now();
  zmtcup::report::RunCommittee(paths, nullptr, {}, &report);
  std::printf("the same without scoring: %.1f s\n", Seconds(start));
  return sameFindings ? 0 : 1;
}

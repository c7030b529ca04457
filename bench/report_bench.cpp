// Times the committee's cross-check of a simulated contest, and on request
// the committee run that scores every log through the plug-in first; or
// the cross-check alone at scale, or over hostile shapes of input.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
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
#include "scale_shapes.h"
#include "simulated_contest.h"

namespace {

// Printed to stdout for --help, and after an unknown option to stderr with exit status 2.
const char kUsage[] =
    "usage: report_bench [--logs N] [--contacts M] [--seed S]\n"
    "                    [--score DIR] [--plugin PATH]\n"
    "       report_bench --scale --logs N --contacts M\n"
    "       report_bench --hostile\n"
    "  --logs, --contacts  the contest's size (default 1000 and 2000000)\n"
    "  --score DIR         also write the logs as ADIF files into DIR and "
    "time\n"
    "                      the whole committee run (reading, scoring, "
    "check),\n"
    "                      then the same run without the module\n"
    "  --scale             the cross-check alone over plain generated logs "
    "of\n"
    "                      that size: time, and memory per contact beyond "
    "its\n"
    "                      input\n"
    "  --hostile           the cross-check over hostile shapes of input, "
    "each\n"
    "                      at two sizes ten times apart: time and memory\n"
    "                      ratios\n";

using Clock = std::chrono::steady_clock;

// Wall-clock seconds on the steady clock, which does not jump when the system time is set.
double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// A memory figure of /proc/self/status in MiB ("VmHWM:" the peak,
// "VmRSS:" the present), or -1 where there is none.
double MemoryMiB(const char* key) {
  // Where the file cannot be opened, getline fails at once and the result is -1.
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

// No error is reported: a failed open leaves the stream bad, and the write then does nothing.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Starts the peak over again, so that it measures what comes next only.
void ResetPeak() {
  // Writing 5 to clear_refs sets the peak resident size back to the present one, so VmHWM
  // afterwards counts only growth from here.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// The -1 defaults mark a failed measurement; callers test seconds < 0.
struct Cost {
  double seconds = -1;
  double cpuSeconds = -1;  // the machine may be shared: the CPU time too
  double peakMiB = -1;  // beyond what was held before the check
};

// The cross-check of the logs `make` builds, in a child process of its
// own so that each run's peak is its own.
template <typename Make>
Cost MeasureApart(int rounds, Make make) {
  // The pipe carries the child's Cost back as raw bytes; parent and child are the same program, so
  // the struct layout matches on both ends.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return Cost();
  const pid_t child = fork();
  // The child builds the logs itself, so neither the input nor the check's peak is ever shared
  // with another run.
  if (child == 0) {
    close(pipeEnds[0]);
    const std::vector<zmtcup::report::CheckLog> logs = make();
    // The resident size after the input is built is subtracted from the peak later, so peakMiB
    // counts only what the check adds.
    const double held = MemoryMiB("VmRSS:");
    ResetPeak();
    // The best of a few rounds: the least disturbed by the machine's other
    // work.
    Cost cost;
    bool complete = true;
    for (int round = 0; round < rounds; ++round) {
      const Clock::time_point start = Clock::now();
      const std::clock_t cpuStart = std::clock();
      const zmtcup::report::CrossCheck check =
          zmtcup::report::CrossCheckLogs(logs, {});
      const double seconds = Seconds(start);
      const double cpu =
          static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
      // Keeps the round with the least CPU time, together with that round's wall time; the first
      // round always sets both.
      if (round == 0 || cpu < cost.cpuSeconds) {
        cost.seconds = seconds;
        cost.cpuSeconds = cpu;
      }
      // A round that does not return one verdict per log makes the child exit with 1, though its
      // Cost is still sent.
      complete = complete && check.verdicts.size() == logs.size();
    }
    cost.peakMiB = PeakMemoryMiB() - held;
    // _exit skips destructors and atexit handlers copied from the parent by fork; the parent only
    // waits and never reads the exit code.
    if (write(pipeEnds[1], &cost, sizeof cost) != sizeof cost) _exit(1);
    _exit(complete ? 0 : 1);
  }
  close(pipeEnds[1]);
  Cost cost;
  // A failed fork or a short read leaves the default Cost, whose -1 seconds tells the caller the
  // run failed.
  if (child < 0 || read(pipeEnds[0], &cost, sizeof cost) != sizeof cost)
    cost = Cost();
  close(pipeEnds[0]);
  int status = 0;
  // Waiting reaps the child, so it does not linger as a zombie.
  if (child > 0) waitpid(child, &status, 0);
  return cost;
}

int RunScale(long logs, long contacts, uint32_t seed) {
  std::size_t total = 0;
  // One round only; total is counted in the child, so the parent's copy never sees it.
  const Cost cost = MeasureApart(1, [&] {
    std::vector<zmtcup::report::CheckLog> made =
        zmtcup::bench::PlainContest(logs, contacts, seed);
    for (const auto& log : made) total += log.contacts.size();
    return made;
  });
  if (cost.seconds < 0) {
    std::fprintf(stderr, "report_bench: the scale run failed\n");
    return 1;
  }
  // The count made inside the child never reaches this process, so the total comes from
  // PlainContestSize, which gives `contacts` exactly.
  total = zmtcup::bench::PlainContestSize(logs, contacts);
  std::printf(
      "cross-check at scale: %ld logs, %zu contacts: %.1f s (%.1f s of "
      "CPU), peak %.0f MiB beyond its input (%.0f bytes per contact; the "
      "input holds %zu bytes per contact)\n",
      logs, total, cost.seconds, cost.cpuSeconds, cost.peakMiB,
      cost.peakMiB * 1048576.0 / static_cast<double>(total),
      sizeof(zmtcup::report::CheckContact));
  return 0;
}

int RunHostile() {
  bool within = true;
  std::printf("%-52s %12s %10s %8s %9s\n", "shape (small / ten times)",
              "CPU seconds", "MiB", "time x", "memory x");
  // Each shape runs at its small size and at ten times that, five rounds each, every size in a
  // child of its own.
  for (const zmtcup::bench::Shape& shape : zmtcup::bench::HostileShapes()) {
    Cost costs[2];
    for (int big = 0; big < 2; ++big) {
      const long size = shape.smallSize * (big ? 10 : 1);
      // A contest of plain logs around the shape, the same at both sizes.
      costs[big] = MeasureApart(5, [&] {
        std::vector<zmtcup::report::CheckLog> logs =
            zmtcup::bench::PlainContest(20, 2000, 7);
        shape.add(size, &logs);
        return logs;
      });
    }
    if (costs[0].seconds < 0 || costs[1].seconds < 0) {
      std::printf("%-52s failed\n", shape.name);
      within = false;
      continue;
    }
    // Below a floor, a figure is noise: ratios are taken against it.
    const double time = std::max(costs[1].cpuSeconds, 0.002) /
                        std::max(costs[0].cpuSeconds, 0.002);
    const double memory = std::max(costs[1].peakMiB, 1.0) /
                          std::max(costs[0].peakMiB, 1.0);
    // Ten times the input costs about 10 times when the cost is linear and about 100 times when it
    // is quadratic; 12.5 lies between them.
    const bool ok = time <= 12.5 && memory <= 12.5;
    within = within && ok;
    std::printf("%-52s %5.3f/%-6.3f %4.0f/%-5.0f %7.1fx %8.1fx%s\n",
                shape.name, costs[0].cpuSeconds, costs[1].cpuSeconds,
                costs[0].peakMiB, costs[1].peakMiB, time, memory,
                ok ? "" : "  OVER 12x");
  }
  // Exit status 1 when any shape failed or went over the limit.
  return within ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  long logs = 1000, contacts = 2000000;
  uint32_t seed = 2026;
  std::string scoreDir, plugin = ZMT_BENCH_PLUGIN;
  bool scale = false, hostile = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // These two flags take no value; every other option uses the next argument, which the ++i at
    // the end of the loop skips.
    if (arg == "--scale" || arg == "--hostile") {
      (arg == "--scale" ? scale : hostile) = true;
      continue;
    }
    // An option given as the last argument has no value and ends the program with status 2.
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
      std::fprintf(stderr, "report_bench: unknown option %s\n%s",
                   arg.c_str(), kUsage);
      return 2;
    }
    ++i;
  }
  // Checked in every mode, although --hostile uses neither figure.
  if (logs < 2 || contacts < 1) {
    std::fprintf(stderr, "report_bench: at least 2 logs and 1 contact\n");
    return 2;
  }
  // --hostile wins when both flags are given.
  if (hostile) return RunHostile();
  if (scale) return RunScale(logs, contacts, seed);

  // One station in eleven sends no log. A pair between two logging
  // stations gives two contacts, one with a silent station gives one, and
  // the simulator skips a pair of two silent ones.
  zmtcup::sim::Options options;
  options.seed = seed;
  // logs/10 silent stations make one in eleven: 1000 logs and 100 silent among 1100 stations.
  options.silentStations = static_cast<int>(logs / 10);
  options.stations = static_cast<int>(logs) + options.silentStations;
  // both and one are the shares of distinct station pairs with two and with exactly one logging
  // station; a pair of the first kind gives 2 logged contacts and one of the second kind gives 1.
  // With 1000 logs, both is about 0.826 and one about 0.165, so 2,000,000 asked gives about
  // 2,000,000 / 1.818 / 0.992, roughly 1,109,000.
  const double s = options.stations, l = static_cast<double>(logs);
  const double both = l * (l - 1) / (s * (s - 1));
  const double one = 2 * l * (s - l) / (s * (s - 1));
  options.contacts = static_cast<int>(static_cast<double>(contacts) /
                                      (2 * both + one) / (both + one));
  options.hours = 24;
  options.startSeconds = 46361LL * 86400 + 12 * 3600;
  // One fault of each kind per 2000 contacts, at least one: 2,000,000 contacts gives 1000 of each
  // of the five kinds.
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

  // Taken before the check, so the report shows what the input alone holds.
  const double before = MemoryMiB("VmRSS:");
  start = Clock::now();
  const zmtcup::report::CrossCheck check =
      zmtcup::report::CrossCheckLogs(checkLogs, {});
  const double checkSeconds = Seconds(start);
  // Passes only when the findings equal the injected faults exactly, with none missed and none
  // extra.
  const bool exact = zmtcup::sim::FindingsOf(check) == contest.expected;
  std::printf(
      "cross-check: %.2f s, findings %s the injected faults, %.0f MiB held "
      "before it, peak %.0f MiB\n",
      checkSeconds, exact ? "exactly" : "NOT", before, PeakMemoryMiB());
  // A mismatch ends the run with 1 before any files are written or scored.
  if (!exact) return 1;
  if (scoreDir.empty()) return 0;

  // The committee run from files: the logs as ADIF, the members' call
  // history in the working folder's Plugins, every log scored in turn.
  namespace fs = std::filesystem;
  // The in-memory logs are released, since the committee run reads its own from the files.
  checkLogs.clear();
  checkLogs.shrink_to_fit();
  fs::create_directories(fs::path(scoreDir) / "logs");
  fs::create_directories(fs::path(scoreDir) / "Plugins");
  Write(scoreDir + "/Plugins/ZMT_CallHistory.txt",
        zmtcup::sim::CallHistoryText(contest));
  start = Clock::now();
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    char name[32];
    // %05zu names the files 00000.adi, 00001.adi and on, in the contest's log order.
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
  // The written files are listed back from the folder, so the run reads them as it would a real
  // log folder.
  if (!zmtcup::report::ListLogFolder(scoreDir + "/logs", &paths, &error)) {
    std::fprintf(stderr, "report_bench: %s\n", error.c_str());
    return 1;
  }
  std::error_code code;
  // The working folder becomes scoreDir, where Plugins/ZMT_CallHistory.txt was written; a failure
  // is left in `code` and the run goes on.
  fs::current_path(scoreDir, code);
  zmtcup::report::PluginModule module(library.entries());
  zmtcup::report::CommitteeReport report;
  start = Clock::now();
  for (std::string& path : paths) path = fs::absolute(path).string();
  zmtcup::report::RunCommittee(paths, &module, {}, &report);
  const double committeeSeconds = Seconds(start);
  std::size_t scored = 0;
  for (const auto& log : report.logs) scored += log.scored ? 1 : 0;
  // The full run's findings are held to the same exact match with the injected faults.
  const bool sameFindings =
      zmtcup::sim::FindingsOf(report.check) == contest.expected;
  std::printf(
      "committee run: %.1f s for %zu logs (%zu scored), findings %s "
      "the injected faults, peak memory %.0f MiB\n",
      committeeSeconds, report.logs.size(), scored,
      sameFindings ? "exactly" : "NOT", PeakMemoryMiB());

  // The same run without the module: what reading and checking cost.
  start = Clock::now();
  // A null module leaves out the scoring; only the time is printed, and the exit status still
  // rests on the scored run's findings.
  zmtcup::report::RunCommittee(paths, nullptr, {}, &report);
  std::printf("the same without scoring: %.1f s\n", Seconds(start));
  return sameFindings ? 0 : 1;
}

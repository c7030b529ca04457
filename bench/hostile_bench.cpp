// What one hostile log costs, at two sizes ten times apart: each shape's
// time and memory at the larger size against the smaller, which should be
// at most about twelve times. Each measurement runs in a child process of
// its own, so that its peak memory is its own. The committee's shapes go
// through its public entry points (CrossCheckLogs, RunCommittee), the
// module's through the plug-in as the host loads it.
//
// usage: hostile_bench [--plugin PATH] [--quick]
//   --quick  each shape at a tenth of its sizes
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "committee/committee_run.h"
#include "committee/cross_check.h"
#include "log_generator.h"
#include "plugin/plugin_library.h"
#include "report/operator_report.h"
#include "report/scoring_module.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using zmtcup::report::CheckContact;
using zmtcup::report::CheckLog;

// 2026-12-05 12:00 in seconds since 1899-12-30.
constexpr int64_t kStart = 46361LL * 86400 + 12 * 3600;

// Build-time default path for the plug-in; main replaces it with the argument after --plugin.
std::string g_plugin = ZMT_BENCH_PLUGIN;

// Every shape's contacts share band 20, CW and the same exchanges, so shapes differ only in call
// and time.
CheckContact ContactWith(const std::string& call, int64_t time) {
  CheckContact c;
  c.call = call;
  c.band = "20";
  c.mode = "CW";
  c.exchSent = "29";
  c.exchReceived = "30";
  c.hasTime = true;
  c.time = time;
  return c;
}

CheckLog LogOf(const std::string& call, std::vector<CheckContact> contacts) {
  CheckLog log;
  log.call = call;
  log.contacts = std::move(contacts);
  return log;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder for the module's files, made the current directory.
std::string EnterScratchFolder() {
  // The folder name carries the process id, so each child gets its own; MeasureInChild rebuilds
  // the same name from getpid() to remove it afterwards.
  const fs::path dir = fs::temp_directory_path() /
                       ("zmt-hostile-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "Plugins");
  fs::current_path(dir);
  // One member line by default; OperatorPageOverTwentyDays overwrites it with the generated
  // history.
  Write("Plugins/ZMT_CallHistory.txt", "QQ1MEM,555\r\n");
  return dir.string();
}

// Loaded on first use in the process that calls it. Main never calls it, so each forked child
// loads the plug-in itself, before Timed starts. _exit ends the child without running exit
// handlers or flushing stdio buffers copied from the parent.
zmtcup::PluginLibrary& Plugin() {
  static zmtcup::PluginLibrary library;
  static bool loaded = false;
  if (!loaded) {
    std::string error;
    if (!library.Load(g_plugin, &error)) {
      std::fprintf(stderr, "hostile_bench: %s: %s\n", g_plugin.c_str(),
                   error.c_str());
      _exit(2);
    }
    loaded = true;
  }
  return library;
}

// One shape: builds its input of size `n` and returns the seconds the
// measured step took.
struct Shape {
  const char* name;
  const char* unit;
  std::size_t small;
  std::function<double(std::size_t)> run;
};

// Times only the step, so building a shape's input before the call is not counted.
template <typename Step>
double Timed(Step step) {
  const Clock::time_point start = Clock::now();
  step();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Two logs working each other, the first with an own call of n + 3 characters, e.g. 1003 at n
// 1000.
double LongOwnCall(std::size_t n) {
  const std::string call = "QQ1" + std::string(n, 'A');
  std::vector<CheckLog> logs = {
      LogOf(call, {ContactWith("QQ2BBB", kStart)}),
      LogOf("QQ2BBB", {ContactWith(call, kStart)})};
  return Timed([&] { zmtcup::report::CrossCheckLogs(logs, {}); });
}

// The long call is worked but has no log of its own, beside one ordinary mutual contact.
double LongWorkedCall(std::size_t n) {
  const std::string call = "QQ3" + std::string(n, 'C');
  std::vector<CheckLog> logs = {
      LogOf("QQ1AAA", {ContactWith(call, kStart), ContactWith("QQ2BBB", kStart)}),
      LogOf("QQ2BBB", {ContactWith("QQ1AAA", kStart)})};
  return Timed([&] { zmtcup::report::CrossCheckLogs(logs, {}); });
}

// Contact i sits at kStart + i × 3600 / n seconds with integer division; at n 300 they are 12
// seconds apart.
double MutualContactsInOneHour(std::size_t n) {
  std::vector<CheckContact> a, b;
  for (std::size_t i = 0; i < n; ++i) {
    const int64_t t = kStart + static_cast<int64_t>(i * 3600 / n);
    a.push_back(ContactWith("QQ2BBB", t));
    b.push_back(ContactWith("QQ1AAA", t));
  }
  std::vector<CheckLog> logs = {LogOf("QQ1AAA", a), LogOf("QQ2BBB", b)};
  return Timed([&] { zmtcup::report::CrossCheckLogs(logs, {}); });
}

// n contacts with QQ2BBX, one letter from the log-owning QQ2BBB, ten seconds apart.
double OneEditFromARealCall(std::size_t n) {
  std::vector<CheckContact> busted;
  for (std::size_t i = 0; i < n; ++i)
    busted.push_back(
        ContactWith("QQ2BBX", kStart + static_cast<int64_t>(i) * 10));
  std::vector<CheckLog> logs = {
      LogOf("QQ1AAA", busted),
      LogOf("QQ2BBB", {ContactWith("QQ1AAA", kStart)})};
  return Timed([&] { zmtcup::report::CrossCheckLogs(logs, {}); });
}

// One full record behind n line breaks before the header, run through RunCommittee with the
// plug-in as module.
double LeadingLineBreaks(std::size_t n) {
  EnterScratchFolder();
  fs::create_directories("logs");
  Write("logs/a.adi",
        std::string(n, '\n') +
            "<EOH>\n<CALL:6>QQ2BBB<QSO_DATE:8>20261205<TIME_ON:4>1200"
            "<BAND:3>20m<FREQ:6>14.025<MODE:2>CW<RST_SENT:3>599"
            "<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:2>30<ITUZ:2>30"
            "<STATE:2>SP<STATION_CALLSIGN:6>QQ1AAA<MY_ITU_ZONE:2>29"
            "<MY_STATE:2>MA<EOR>\n");
  zmtcup::report::PluginModule module(Plugin().entries());
  zmtcup::report::CommitteeReport report;
  return Timed([&] {
    zmtcup::report::RunCommittee(std::vector<std::string>{"logs/a.adi"},
                                 &module, {}, &report);
  });
}

// Only the n Add calls after one reset are timed; GenerateLog(1) still draws the 10,000 members
// beforehand.
double RepeatsOfOneContact(std::size_t n) {
  EnterScratchFolder();
  const bench::GeneratedLog log = bench::GenerateLog(1);
  zmtcup::report::PluginModule module(Plugin().entries());
  module.Reset(log.own);
  return Timed([&] {
    for (std::size_t i = 0; i < n; ++i)
      module.Add(log.own.call, log.contacts.front());
  });
}

double OperatorPageOverTwentyDays(std::size_t n) {
  EnterScratchFolder();
  bench::GeneratedLog generated = bench::GenerateLog(n);
  Write("Plugins/ZMT_CallHistory.txt", bench::HistoryText(generated));
  zmtcup::report::ReportLog log;
  log.path = "long.adi";
  log.contacts = generated.contacts;
  const double first = log.contacts.front().days;
  // Respaces the times evenly over 20 days from the first contact: contact i at first + 20 × i / n
  // days, so at n 10,000 contact 5,000 is ten days in.
  for (std::size_t i = 0; i < log.contacts.size(); ++i)
    log.contacts[i].days = first + 20.0 * static_cast<double>(i) /
                                       static_cast<double>(n);
  zmtcup::report::PluginModule module(Plugin().entries());
  zmtcup::report::OperatorReport report;
  std::string error;
  return Timed([&] {
    zmtcup::report::BuildOperatorReport(log, generated.own, &module, &report,
                                        &error);
  });
}

struct Measure {
  double seconds = 0;
  double mib = 0;  // peak resident beyond what the process held at start
};

// Reads the VmRSS line of /proc/self/status, in kB; 0 when no such line is found.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Runs one shape at one size in a child process; false when it failed.
bool MeasureInChild(const Shape& shape, std::size_t n, Measure* measure) {
  // Carries the child's seconds back as the raw bytes of a double; both ends run the same program
  // image.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  // Taken in the parent before the fork; the child starts with these pages, so subtracting them
  // leaves roughly what the shape added.
  const long base = ResidentKiB();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(pipeEnds[0]);
    const double seconds = shape.run(n);
    const ssize_t wrote = write(pipeEnds[1], &seconds, sizeof seconds);
    std::error_code ignored;
    fs::path scratch = fs::temp_directory_path() /
                       ("zmt-hostile-bench-" + std::to_string(getpid()));
    // Leaves the scratch folder before removing it; errors go to `ignored`, so a shape that made
    // no folder still exits normally.
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(scratch, ignored);
    // Status 1 when the seconds did not fully reach the pipe.
    _exit(wrote == sizeof seconds ? 0 : 1);
  }
  // With the parent's write end closed, a child that dies before writing makes read return 0
  // instead of blocking.
  close(pipeEnds[1]);
  double seconds = -1;
  const ssize_t got = read(pipeEnds[0], &seconds, sizeof seconds);
  close(pipeEnds[0]);
  int status = 0;
  struct rusage usage;
  // Fails on a short read, a child ended by a signal or any nonzero exit.
  if (wait4(child, &status, 0, &usage) != child || got != sizeof seconds ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  measure->seconds = seconds;
  // ru_maxrss is in KiB on Linux; e.g. 51200 with base 10240 gives 40 MiB. The floor of 1 MiB
  // keeps the memory ratio finite.
  measure->mib = std::max(1.0, (usage.ru_maxrss - base) / 1024.0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t scale = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--plugin" && i + 1 < argc) {
      g_plugin = argv[++i];
    } else if (arg == "--quick") {
      scale = 10;
    } else {
      std::fprintf(stderr, "usage: hostile_bench [--plugin PATH] [--quick]\n");
      return 2;
    }
  }
  const Shape shapes[] = {
      {"own call (cross-check)", "bytes", 1000, LongOwnCall},
      {"worked call (cross-check)", "bytes", 20000, LongWorkedCall},
      {"mutual contacts in one hour", "contacts", 300, MutualContactsInOneHour},
      {"contacts one edit from a call", "contacts", 4000, OneEditFromARealCall},
      {"leading line breaks (committee)", "bytes", 500000, LeadingLineBreaks},
      {"repeats of one call, band, mode", "contacts", 10000,
       RepeatsOfOneContact},
      {"operator page, 20 days", "contacts", 10000,
       OperatorPageOverTwentyDays},
  };
  std::printf("%-34s %10s %10s %9s %9s %8s %8s\n", "shape", "size", "x10",
              "s", "s x10", "time", "memory");
  bool ok = true;
  for (const Shape& shape : shapes) {
    // At least 1, so --quick on a small size never yields 0; e.g. 300 / 10 = 30.
    const std::size_t n = std::max<std::size_t>(1, shape.small / scale);
    Measure one, ten;
    if (!MeasureInChild(shape, n, &one) ||
        !MeasureInChild(shape, n * 10, &ten)) {
      std::printf("%-34s failed\n", shape.name);
      ok = false;
      continue;
    }
    // The denominator is floored at a microsecond so a near-instant small run cannot divide by
    // zero.
    const double timeRatio = ten.seconds / std::max(one.seconds, 1e-6);
    const double memoryRatio = ten.mib / one.mib;
    std::printf("%-34s %10zu %10zu %9.3f %9.3f %7.1fx %7.1fx%s\n", shape.name,
                n, n * 10, one.seconds, ten.seconds, timeRatio, memoryRatio,
                timeRatio > 12 || memoryRatio > 12 ? "  over 12x" : "");
    // Flushes each row as it is measured, since a shape can run for a long time.
    std::fflush(stdout);
  }
  std::printf("(%s; time and memory at ten times the input against the "
              "smaller; target about 12x at most)\n",
              "sizes in each shape's own unit");
  return ok ? 0 : 1;
}

// The cost of one entry-point call against the size of the ledger, through
// the plug-in loaded as a logger loads it:
//   entry_points_bench [--plugin=PATH] [benchmark flags]
// Each benchmark builds a ledger of N generated contacts (N = 100, 1,000,
// 20,000, 100,000) in a working folder with a 10,000-line call-history file;
// the OneContact ones hold N contacts of one call, band and mode instead
// (N = 10,000, 100,000), a station worked again and again.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "log_generator.h"
#include "plugin/plugin_calls.h"
#include "plugin/plugin_library.h"

namespace {

std::string pluginPath;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// The plug-in loaded once, working in a folder of its own with the
// call-history file of the largest generated log.
struct Session {
  zmtcup::PluginLibrary plugin;
  bench::GeneratedLog log = bench::GenerateLog(100000);
  std::string folder;

  Session() {
    std::string error;
    if (!plugin.Load(pluginPath, &error)) {
      std::fprintf(stderr, "cannot load %s: %s\n", pluginPath.c_str(),
                   error.c_str());
      std::exit(1);
    }
    char pattern[] = "/tmp/zmt-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    folder = pattern;
    if (chdir(folder.c_str()) != 0) std::abort();
    mkdir("Plugins", 0755);
    WriteFile("Plugins/ZMT_CallHistory.txt", bench::HistoryText(log));
    // A file read just after it was written is read again at the next call
    // until its time is safely past: wait that out, as a contest's file is.
    sleep(1);
  }
  ~Session() {
    std::remove("Plugins/ZMT_CallHistory.txt");
    std::remove((log.own.call + "-ubn.txt").c_str());
    std::remove("Plugins/KESTA.ini");
    rmdir("Plugins");
    rmdir(folder.c_str());
  }
  const zmtcup::PluginEntryPoints& entries() const { return plugin.entries(); }

  std::string UnworkedMember() const {
    std::set<std::string> worked;
    for (const zmtcup::Contact& c : log.contacts) worked.insert(c.call);
    for (auto m = log.members.rbegin(); m != log.members.rend(); ++m) {
      if (!worked.count(m->first)) return m->first;
    }
    std::abort();
  }

  // A fresh run holding the first `n` contacts; returns those stored, in
  // ledger order.
  std::deque<zmtcup::Contact> Fill(std::size_t n) {
    zmtcup::CallReset(entries(), log.own, false);
    std::deque<zmtcup::Contact> stored;
    for (std::size_t i = 0; i < n; ++i) {
      if (zmtcup::CallAddData(entries(), log.own.call, log.contacts[i])) {
        stored.push_back(log.contacts[i]);
      }
    }
    return stored;
  }

  // A fresh run holding the first `n` contacts of one call, band and mode.
  void FillRepeats(std::size_t n) {
    zmtcup::CallReset(entries(), log.own, false);
    for (std::size_t i = 0; i < n; ++i) {
      zmtcup::CallAddData(entries(), log.own.call, bench::RepeatContact(i));
    }
  }
};

Session& TheSession() {
  static Session* session = new Session();
  return *session;
}

// A contact's arguments made ready before the clock starts, so that what is
// timed is the entry point alone.
class PreparedContact {
 public:
  PreparedContact(const std::string& stationCall, const zmtcup::Contact& c)
      : time_{c.days, c.hasTime ? STATS_DATETIME_VALID : STATS_DATETIME_NULL,
              0},
        frequencyHz_(c.frequencyHz),
        zone_(c.ituZone) {
    for (const std::string* text :
         {&stationCall, &c.call, &c.mode, &c.rstSent, &c.rstReceived,
          &c.exchSent, &c.exchReceived, &c.region, &c.band}) {
      texts_.emplace_back(text->begin(), text->end());
      texts_.back().push_back('\0');
    }
    texts_.emplace_back(1, '\0');
  }

  int Add(const zmtcup::PluginEntryPoints& p) {
    char* e = Text(9);
    return p.addData(Text(0), Text(1), &time_, &unused_, &unused_, &unused_, 0,
                     frequencyHz_, Text(2), Text(3), Text(4), Text(5), Text(6),
                     e, e, e, e, e, e, e, e, e, e, 0, zone_, 0, 0.0, 0.0, e,
                     Text(7), e, Text(8), e);
  }
  int Remove(const zmtcup::PluginEntryPoints& p) {
    char* e = Text(9);
    return p.removeData(Text(0), Text(1), &time_, &unused_, &unused_,
                        &unused_, 0, frequencyHz_, Text(2), Text(3), Text(4),
                        Text(5), Text(6), e, e, e, e, e, e, e, e, e, e, 0,
                        zone_, 0, 0.0, 0.0, e, Text(7), e, Text(8), e);
  }
  int Check(const zmtcup::PluginEntryPoints& p) {
    char* e = Text(9);
    return p.checkCall(Text(1), 0, 0, Text(2), e, e, e, e, e, e, e, e, e, e,
                       0, zone_, 0, 0.0, 0.0, e, e, e, e, e, Text(8), e,
                       expected_, alert_);
  }

 private:
  char* Text(std::size_t i) { return texts_[i].data(); }

  std::vector<std::vector<char>> texts_;
  StatsDateTime time_;
  StatsDateTime unused_ = {0.0, STATS_DATETIME_NULL, 0};
  unsigned frequencyHz_;
  int zone_;
  char expected_[64];
  char alert_[64];
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void BM_AddData0(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  s.Fill(n);
  // New contacts in batches, each batch taken out again untimed, so the
  // ledger stays within a quarter of its size.
  const std::size_t batch = std::max<std::size_t>(16, std::min<std::size_t>(256, n / 4));
  std::size_t next = 0;
  std::size_t inBatch = 0;
  for (auto _ : state) {
    PreparedContact c("QQ9ZZ", bench::StrangerContact(next++));
    const auto start = Clock::now();
    benchmark::DoNotOptimize(c.Add(s.entries()));
    state.SetIterationTime(Seconds(start, Clock::now()));
    if (++inBatch == batch) {
      for (std::size_t i = next - batch; i < next; ++i) {
        zmtcup::CallRemoveData(s.entries(), "QQ9ZZ", bench::StrangerContact(i));
      }
      inBatch = 0;
    }
  }
}

void BM_RemoveData0_FirstRecord(benchmark::State& state) {
  Session& s = TheSession();
  std::deque<zmtcup::Contact> ledger =
      s.Fill(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const zmtcup::Contact first = ledger.front();
    PreparedContact prepared("QQ9ZZ", first);
    const auto start = Clock::now();
    benchmark::DoNotOptimize(prepared.Remove(s.entries()));
    state.SetIterationTime(Seconds(start, Clock::now()));
    // Handed over again, it goes to the end: the ledger keeps its size.
    ledger.pop_front();
    zmtcup::CallAddData(s.entries(), "QQ9ZZ", first);
    ledger.push_back(first);
  }
}

enum class CheckPath { kNew, kMember, kRepeat };

void CheckCall(benchmark::State& state, CheckPath path) {
  Session& s = TheSession();
  std::deque<zmtcup::Contact> ledger =
      s.Fill(static_cast<std::size_t>(state.range(0)));
  zmtcup::Contact c = bench::StrangerContact(7);
  if (path == CheckPath::kMember) {
    // A member worked nowhere in the log: the member path to its end.
    c.call = s.UnworkedMember();
  } else if (path == CheckPath::kRepeat) {
    c = ledger[ledger.size() / 2];
  }
  PreparedContact prepared("QQ9ZZ", c);
  for (auto _ : state) {
    benchmark::DoNotOptimize(prepared.Check(s.entries()));
  }
}

void BM_CheckCall0_New(benchmark::State& state) {
  CheckCall(state, CheckPath::kNew);
}
void BM_CheckCall0_Member(benchmark::State& state) {
  CheckCall(state, CheckPath::kMember);
}
void BM_CheckCall0_Repeat(benchmark::State& state) {
  CheckCall(state, CheckPath::kRepeat);
}

void BM_GetResult0(benchmark::State& state) {
  Session& s = TheSession();
  s.Fill(static_cast<std::size_t>(state.range(0)));
  int score = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zmtcup::CallGetResult(s.entries(), &score));
  }
}

// A logger's rescore: a reset, every contact, one result; the contacts'
// arguments made ready beforehand, as a logger holds its log.
void BM_Rescore(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  std::vector<PreparedContact> contacts;
  contacts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    contacts.emplace_back(s.log.own.call, s.log.contacts[i]);
  }
  int score = 0;
  for (auto _ : state) {
    zmtcup::CallReset(s.entries(), s.log.own, false);
    for (PreparedContact& c : contacts) c.Add(s.entries());
    benchmark::DoNotOptimize(s.entries().getResult(&score));
  }
}

// One more contact of the ledger's only call, band and mode; the oldest
// taken out again untimed, so the ledger keeps its size.
void BM_AddData0_OneContact(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  s.FillRepeats(n);
  std::size_t next = n;
  for (auto _ : state) {
    PreparedContact c("QQ9ZZ", bench::RepeatContact(next++));
    const auto start = Clock::now();
    benchmark::DoNotOptimize(c.Add(s.entries()));
    state.SetIterationTime(Seconds(start, Clock::now()));
    zmtcup::CallRemoveData(s.entries(), "QQ9ZZ", bench::RepeatContact(0));
  }
}

// The first of the ledger's contacts of one call, band and mode taken out;
// a new one handed over untimed, so the ledger keeps its size.
void BM_RemoveData0_OneContact_FirstRecord(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  s.FillRepeats(n);
  PreparedContact prepared("QQ9ZZ", bench::RepeatContact(0));
  std::size_t next = n;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(prepared.Remove(s.entries()));
    state.SetIterationTime(Seconds(start, Clock::now()));
    zmtcup::CallAddData(s.entries(), "QQ9ZZ", bench::RepeatContact(next++));
  }
}

void BM_CheckCall0_RepeatOneContact(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  s.FillRepeats(n);
  PreparedContact prepared("QQ9ZZ", bench::RepeatContact(n));
  for (auto _ : state) {
    benchmark::DoNotOptimize(prepared.Check(s.entries()));
  }
}

// A rescore of a log that is one station worked again and again.
void BM_Rescore_OneContact(benchmark::State& state) {
  Session& s = TheSession();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  std::vector<PreparedContact> contacts;
  contacts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    contacts.emplace_back(s.log.own.call, bench::RepeatContact(i));
  }
  int score = 0;
  for (auto _ : state) {
    zmtcup::CallReset(s.entries(), s.log.own, false);
    for (PreparedContact& c : contacts) c.Add(s.entries());
    benchmark::DoNotOptimize(s.entries().getResult(&score));
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : {100, 1000, 20000, 100000}) b->Arg(n);
}

void RepeatSizes(benchmark::internal::Benchmark* b) {
  for (int n : {10000, 100000}) b->Arg(n);
}

BENCHMARK(BM_AddData0)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_CheckCall0_New)->Apply(Sizes);
BENCHMARK(BM_CheckCall0_Member)->Apply(Sizes);
BENCHMARK(BM_CheckCall0_Repeat)->Apply(Sizes);
BENCHMARK(BM_RemoveData0_FirstRecord)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_GetResult0)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rescore)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddData0_OneContact)->Apply(RepeatSizes)->UseManualTime();
BENCHMARK(BM_RemoveData0_OneContact_FirstRecord)
    ->Apply(RepeatSizes)
    ->UseManualTime();
BENCHMARK(BM_CheckCall0_RepeatOneContact)->Apply(RepeatSizes);
BENCHMARK(BM_Rescore_OneContact)
    ->Apply(RepeatSizes)
    ->Unit(benchmark::kMillisecond);

std::string PluginBesideProgram(const char* program) {
  std::string path = program;
  const std::size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) +
         "/../libStats.so";
}

}  // namespace

int main(int argc, char** argv) {
  char absolute[4096];
  pluginPath = PluginBesideProgram(realpath(argv[0], absolute) ? absolute : argv[0]);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--plugin=", 9) == 0) {
      pluginPath = argv[i] + 9;
      if (realpath(pluginPath.c_str(), absolute)) pluginPath = absolute;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

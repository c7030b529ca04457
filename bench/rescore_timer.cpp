// Times a logger's whole rescore inside one process: a reset, every contact
// of a generated log, one result. Built for Linux and for Windows, so the
// plug-in's own cost is compared without the cost of starting a process.
//   rescore_timer PLUGIN WORKDIR [CONTACTS] [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "log_generator.h"
#include "plugin/plugin_calls.h"
#include "plugin/plugin_library.h"
#include "system/host_system.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: rescore_timer PLUGIN WORKDIR [CONTACTS] [RUNS]\n");
    return 2;
  }
  const std::size_t contacts = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 20000;
  const int runs = argc > 4 ? std::atoi(argv[4]) : 7;
  zmtcup::PluginLibrary plugin;
  std::string error;
  if (!plugin.Load(argv[1], &error)) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!zmtcup::ChangeDirectory(argv[2], &error)) {
    std::fprintf(stderr, "cannot work in %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  const bench::GeneratedLog log = bench::GenerateLog(contacts);
  // The working folder holds Plugins/ZMT_CallHistory.txt, written well
  // before (a file read just after a change is read again until its time is
  // safely past).
  std::vector<double> millis;
  std::string text;
  int score = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    zmtcup::CallReset(plugin.entries(), log.own, false);
    for (const zmtcup::Contact& c : log.contacts) {
      zmtcup::CallAddData(plugin.entries(), log.own.call, c);
    }
    text = zmtcup::CallGetResult(plugin.entries(), &score);
    millis.push_back(std::chrono::duration<double, std::milli>(
                         std::chrono::steady_clock::now() - start)
                         .count());
  }
  std::sort(millis.begin(), millis.end());
  std::printf("%.3f\n", millis[millis.size() / 2]);
  std::fprintf(stderr, "rescore of %zu contacts: median %.1f ms over %d runs, score %d\n",
               contacts, millis[millis.size() / 2], runs, score);
  return 0;
}

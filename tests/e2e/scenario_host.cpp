// Drives the plug-in through a whole scoring run the way a host logger does,
// binding the entry points by name from the library given on the command
// line, and writes what they return to calls.txt and results-N.txt in the
// current directory. The plug-in's own files (the check report and the
// settings file) are left where it writes them. Messages the plug-in shows
// end up on standard error.
//
// usage: scenario_host PLUGIN

#include <cstdio>
#include <cstring>
#include <string>

#include "plugin/dialog_answerer.h"
#include "plugin/plugin_library.h"
#include "system/host_system.h"

namespace {

const char kHistory[] = "Plugins/ZMT_CallHistory.txt";
const char kHistoryAside[] = "Plugins/ZMT_CallHistory.away";

// 2026-12-06 09:05 as an OLE Automation date.
const double kContestStart = 46362.0 + (9 * 60 + 5) / 1440.0;

zmtcup::PluginEntryPoints plugin;
std::FILE* calls = nullptr;

char* Text(const char* text) { return const_cast<char*>(text); }

// Bytes outside printable ASCII are written as \xHH so the log stays text.
std::string Escaped(const char* bytes) {
  std::string out;
  for (const char* p = bytes; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

struct Qso {
  const char* call;
  const char* band;
  const char* mode;
  int zone;
  const char* region;
  const char* sent = "001";
  const char* received = "017";
  double minutes = 0;  // after the contest start
  unsigned hz = 14025000;
};

int Hand(decltype(&AddData0) entry, const Qso& q) {
  StatsDateTime time{kContestStart + q.minutes / 1440.0, STATS_DATETIME_VALID,
                     0};
  StatsDateTime unused{0, STATS_DATETIME_NULL, 0};
  char empty[] = "";
  return entry(Text("QQ1ABC"), Text(q.call), &time, &unused, &unused, &unused,
               0, q.hz, Text(q.mode), Text("599"), Text("579"), Text(q.sent),
               Text(q.received), empty, empty, empty, empty, empty, empty,
               empty, empty, empty, Text("aux"), 0, q.zone, 0, 0.0, 0.0,
               empty, Text(q.region), empty, Text(q.band), empty);
}

void Add(const Qso& q) {
  std::fprintf(calls, "AddData0 %s %s %s %d -> %d\n", q.call, q.band, q.mode,
               q.zone, Hand(plugin.addData, q));
}

void Remove(const Qso& q) {
  std::fprintf(calls, "RemoveData0 %s %s %s -> %d\n", q.call, q.band, q.mode,
               Hand(plugin.removeData, q));
}

void Check(const char* call, const char* band, const char* mode, int zone) {
  char expected[64];
  char alert[64];
  std::strcpy(expected, "untouched");
  std::strcpy(alert, "untouched");
  char empty[] = "";
  int result = plugin.checkCall(
      Text(call), 0, 0, Text(mode), empty, empty, empty, empty, empty, empty,
      empty, empty, empty, empty, 0, zone, 0, 0.0, 0.0, empty, empty, empty,
      empty, empty, Text(band), empty, expected, alert);
  std::fprintf(calls, "CheckCall0 %s %s %s %d -> %d [%s] [%s]\n", call, band,
               mode, zone, result, Escaped(expected).c_str(),
               Escaped(alert).c_str());
}

void Result(int number) {
  int score = 12345;
  const char* text = plugin.getResult(&score);
  std::fprintf(calls, "GetResult0 -> score %d\n", score);
  char name[32];
  std::snprintf(name, sizeof name, "results-%d.txt", number);
  std::FILE* out = std::fopen(name, "wb");
  std::fwrite(text, 1, std::strlen(text), out);
  std::fclose(out);
}

void Reset() {
  StatsDateTime start{kContestStart, STATS_DATETIME_VALID, 0};
  char empty[] = "";
  int result = plugin.resetStats(
      empty, 0, Text("QQ1ABC"), &start, &start, empty, empty, empty, empty,
      empty, empty, empty, empty, empty, empty, 0, 29, 0, 0.0, 0.0, empty,
      Text("MO"), empty);
  std::fprintf(calls, "ResetStats0 -> %d\n", result);
}

void RunScenario() {
  std::fprintf(calls, "GetNumberOfSets -> %d\n", plugin.getNumberOfSets());
  std::fprintf(calls, "GetSetName 0 -> [%s] 1 -> [%s]\n",
               plugin.getSetName(0), plugin.getSetName(1));
  std::fprintf(calls, "GetExchgCount0 -> %d\n",
               plugin.getExchangeCount(nullptr, nullptr, nullptr));
  for (const char* exchange : {"599", "5991", "001", "12", "12A"}) {
    std::fprintf(calls, "IsValidExchg0 %s -> %d\n", exchange,
                 plugin.isValidExchange(Text(exchange), nullptr, nullptr,
                                     nullptr, 0, 0, 0));
  }
  std::fprintf(calls, "IsValidExchg0 123 veto -> %d\n",
               plugin.isValidExchange(Text("123"), nullptr, nullptr, nullptr, 0,
                                   0, 1));

  // Two resets in a row: the second leaves an empty run.
  Reset();
  Add({"QQ7ZZ", "15", "CW", 30, "XX"});
  Reset();

  const Qso other10{"QQ9AA", "10", "CW", 30, "XX", "001", "101", 1, 28025000};
  Add(other10);
  Add({"QQ5M", "160", "CW", 16, "XX", "002", "102", 2, 1825000});
  Add({"QQ2BB", "160", "SSB", 29, "XX", "003", "103", 3, 1850000});
  Add({"QQ3CC", "160", "SSB", 285, "MO", "004", "104", 4, 1851500});
  Add({"QQ8R", "80", "BPSK63", 20, "MO", "005", "105", 5, 3580000});
  Add({"QQ6N", "80", "CW", 20, "XX", "006", "106", 6, 3510000});
  Add({"QQ4DD", "40", "RTTY", 14, "XX", "007", "107", 7, 7040000});
  Add({"QQ4EE", "40", "SSB", 14, "XX", "008", "", 8, 7080000});
  Add(other10);  // the same contact handed over again
  Add({"", "40", "CW", 5, "XX", "009", "109", 9, 7010000});
  Add({"QQ5M", "40", "CW", 16, "XX", "010", "110", 10, 7011000});
  Add({"QQ9ZZ", "40", "SSB", 0, "XX", "011", "111", 11, 7090000});
  Add({"QQ9YY", "10", "SSB", 31, "XX", "012", "112", 12, 28500000});
  Remove({"QQ9YY", "10", "SSB", 0, "", "x", "y", 99, 0});
  Remove({"QQ9YY", "10", "SSB", 0, "", "x", "", 99, 0});
  Remove({"QQ0NO", "10", "SSB", 0, "", "x", "y", 99, 0});

  Check("QQ2BB", "160", "SSB", 29);  // a repeat
  Check("QQ6N", "160", "CW", 20);    // member number new on the band
  Check("QQ5M", "160", "SSB", 3);    // member number already on the band
  Check("QQ9QQ", "80", "SSB", 29);   // zone new on the band
  Check("QQ9QQ", "160", "CW", 285);  // zone already on the band
  Check("QQ8R", "10", "CW", 20);     // member line without a line end
  Check("", "10", "CW", 7);          // empty call, new zone

  Result(1);

  // Without the call-history file every lookup shows its message.
  std::rename(kHistory, kHistoryAside);
  Check("QQ5M", "10", "CW", 16);
  Result(2);
  Add({"QQ6N", "10", "CW", 20, "XX", "013", "113", 13, 28010000});
  std::rename(kHistoryAside, kHistory);
  Check("QQ6N", "10", "SSB", 20);
  Result(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scenario_host PLUGIN\n");
    return 2;
  }
  zmtcup::PluginLibrary library;
  std::string error;
  if (!library.Load(argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  plugin = library.entries();
  calls = std::fopen("calls.txt", "wb");
  if (calls == nullptr) return 1;
  // Messages go to standard error as the native plug-in writes them.
  zmtcup::UseBinaryOutput();
  zmtcup::DialogAnswerer answerer;
  RunScenario();
  std::fclose(calls);
  return 0;
}

#include "scoring_run.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#include <direct.h>
#else
#include <sys/stat.h>
#endif

namespace settings_test {
namespace {

char* Text(const char* text) { return const_cast<char*>(text); }

// 46362 is 2026-12-06 in OLE days.
constexpr double kDay = 46362.0;
constexpr double Clock(int h, int m, double s) {
  return kDay + (h * 3600 + m * 60 + s) / 86400.0;
}

struct Contact {
  const char* call;
  double days;
  unsigned hz;
  const char* mode;
  const char* rstSent;
  const char* rstReceived;
  const char* exchSent;
  const char* exchReceived;
  int zone;
  const char* band;
};

const Contact kContacts[] = {
    {"QQ2DEF", Clock(9, 5, 0), 14025000, "CW", "599", "599", "001", "017", 29,
     "20"},
    {"QQ3GHI", Clock(9, 7, 59.5), 3650000, "SSB", "59", "57", "002", "1234", 16,
     "80"},
    {"QQ8RT", Clock(9, 9, 0), 14080000, "RTTY", "599", "599", "003", "044", 16,
     "20"},
    {"QQ5M", Clock(9, 10, 30), 7035000, "BPSK63", "599", "599", "003", "0777",
     30, "40"},
    {"QQ4JKL", Clock(9, 12, 0), 28120000, "BPSK62", "599", "589", "004", "345",
     31, "10"},
    {"QQ6MNO", Clock(9, 15, 0), 1830500, "CW", "579", "599", "005", "0012", 29,
     "160"},
};

void MakeFolder(const char* name) {
#if defined(_WIN32)
  _mkdir(name);
#else
  mkdir(name, 0777);
#endif
}

}  // namespace

const char kStartingSettings[] =
    "[Other]\r\n"
    "Name=not ours\r\n"
    "[settings]\r\n"
    "operators=QQ1ABC QQ7OP\r\n"
    "NAME=Ivan Petrov\r\n"
    "Address=12 Main St<CR><LF>Springfield\r\n"
    "Claimed=4321\r\n"
    "Contest=OTHER CUP\r\n"
    "Email=ivan@example.org\r\n"
    "Club=ZMT\r\n"
    "SoapBox=Good luck<CR><LF>\r\n"
    "Category Assisted=ASSISTED\r\n"
    "[Tail]\r\n"
    "Club=not ours either\r\n";

const char kInsertFile[] = "SOAPBOX: from the insert file\r\nX-NOTE: 1\r\n";

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

void LayOutFolder(bool withPlugins) {
  if (!withPlugins) return;
  MakeFolder("Plugins");
  WriteFile("Plugins/ZMT_CallHistory.txt", "QQ5M,7\r\n");
}

void Reset(const Plugin& plugin, int cabrilloOnResult) {
  StatsDateTime start{kDay + 9.0 / 24.0, STATS_DATETIME_VALID, 0};
  plugin.resetStats(nullptr, cabrilloOnResult, Text("QQ1ABC/P"), &start,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, 0, 29, 0, 0.0,
                    0.0, nullptr, Text("MO"), nullptr);
}

void AddContacts(const Plugin& plugin) {
  for (const Contact& c : kContacts) {
    StatsDateTime time{c.days, STATS_DATETIME_VALID, 0};
    plugin.addData(Text("QQ1ABC/P"), Text(c.call), &time, nullptr, nullptr,
                   nullptr, 0, c.hz, Text(c.mode), Text(c.rstSent),
                   Text(c.rstReceived), Text(c.exchSent), Text(c.exchReceived),
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, Text(""), 0, c.zone, 0, 0.0, 0.0,
                   nullptr, Text("MO"), nullptr, Text(c.band), nullptr);
  }
}

std::string Result(const Plugin& plugin, int* score) {
  const char* text = plugin.getResult(score);
  return text != nullptr ? text : "";
}

}  // namespace settings_test

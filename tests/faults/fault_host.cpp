// A short Cabrillo scoring run through the plug-in, loaded and bound by
// name as a host logger does, in the current folder: a reset that asks for
// the Cabrillo log, a contact that counts and one that is refused, and the
// result call. What the entry points answer goes to standard output, the
// plug-in's messages to standard error.
//
// usage: fault_host PLUGIN [OWN_CALL]   (QQ1ABC when not given)
#include <cstdio>
#include <cstring>
#include <string>

#include "plugin/dialog_answerer.h"
#include "plugin/plugin_library.h"
#include "system/host_system.h"

namespace {

char* Text(const char* text) { return const_cast<char*>(text); }

int Add(const zmtcup::PluginEntryPoints& plugin, char* ownCall,
        const char* mode) {
  StatsDateTime time{46362.375, STATS_DATETIME_VALID, 0};  // 09:00
  char e[] = "";
  return plugin.addData(ownCall, Text("QQ9XY"), &time, &time, &time, &time, 0,
                        14025000, Text(mode), Text("599"), Text("579"),
                        Text("001"), Text("017"), e, e, e, e, e, e, e, e, e, e,
                        0, 29, 0, 0.0, 0.0, e, Text("XX"), e, Text("20"), e);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: fault_host PLUGIN [OWN_CALL]\n");
    return 2;
  }
  zmtcup::PluginLibrary library;
  std::string error;
  if (!library.Load(argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const zmtcup::PluginEntryPoints& plugin = library.entries();
  zmtcup::UseBinaryOutput();
  zmtcup::DialogAnswerer answerer;

  char* ownCall = Text(argc == 3 ? argv[2] : "QQ1ABC");
  StatsDateTime start{46362.375, STATS_DATETIME_VALID, 0};
  char e[] = "";
  std::printf(
      "reset -> %d\n",
      plugin.resetStats(e, 1, ownCall, &start, &start, e, e, e, e, e, e, e, e,
                        e, e, 0, 29, 0, 0.0, 0.0, e, Text("RR"), e));
  std::printf("add CW -> %d\n", Add(plugin, ownCall, "CW"));
  std::printf("add RTTY -> %d\n", Add(plugin, ownCall, "RTTY"));
  int score = 0;
  const char* text = plugin.getResult(&score);
  const char* line = std::strstr(text, "Score: ");
  std::printf("result -> %d, %.*s\n", score,
              line ? static_cast<int>(std::strcspn(line, "\r\n")) : 0,
              line ? line : "");
  return 0;
}

// The Cancel run with the native plug-in, whose settings cycle always takes
// the Cancel way: the files it leaves are compared with a Cancel run under
// Wine, and read back by an independent Cabrillo reader.
//
// usage: cancel_run_native PLUGIN FOLDER
#include <unistd.h>

#include <cstdio>
#include <string>

#include "scoring_run.h"

using namespace settings_test;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PLUGIN FOLDER\n", argv[0]);
    return 2;
  }
  Plugin plugin;
  if (!plugin.Load(argv[1]) || chdir(argv[2]) != 0) return 1;
  LayOutFolder(true);
  WriteFile("Plugins/KESTA.ini", kStartingSettings);
  WriteFile("cabrillo.ini", kInsertFile);
  Reset(plugin, 1);
  AddContacts(plugin);
  int score = 0;
  Result(plugin, &score);
  WriteFile("score.txt", std::to_string(score) + "\n");
  return 0;
}

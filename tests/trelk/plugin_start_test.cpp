// The plug-in starts Trelk at every reset; the copies keep to one window.
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "stats_plugin.h"
#include "support/child_process.h"
#include "support/sessions.h"
#include "support/test_environment.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace trelk_test {
namespace {

using ResetStatsFunction = decltype(&ResetStats0);

std::vector<DWORD> RunningTrelkCopies() {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot, &entry); more;
       more = Process32Next(snapshot, &entry)) {
    if (lstrcmpiA(entry.szExeFile, "Trelk.exe") == 0) {
      ids.push_back(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return ids;
}

int ShownTrelkWindows(const std::vector<DWORD>& copies) {
  int count = 0;
  for (DWORD id : copies) {
    if (ShownWindowOfClass(id, kTrelkWindowClass) != nullptr) ++count;
  }
  return count;
}

void Reset(ResetStatsFunction resetStats) {
  StatsDateTime contestStart = {46362.375, STATS_DATETIME_VALID, 0};
  resetStats(nullptr, 0, nullptr, &contestStart, &contestStart, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr, 0, 0, 0, 0.0, 0.0, nullptr, nullptr, nullptr);
}

class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& folder) {
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(folder.c_str());
  }
  ~CurrentDirectory() { SetCurrentDirectoryA(previous_); }

 private:
  char previous_[MAX_PATH] = {};
};

TEST(TrelkFromPlugin, TwoResetsBringUpOneWindow) {
  ASSERT_TRUE(RunningTrelkCopies().empty());
  const std::string folder = FreshFolder("plugin_reset");
  ASSERT_TRUE(CreateDirectoryA((folder + "\\Plugins").c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(Environment().trelkExe.c_str(),
                        (folder + "\\Plugins\\Trelk.exe").c_str(), FALSE));
  StandInHost host;
  ASSERT_TRUE(host.Start(folder));

  HMODULE stats = LoadLibraryA(Environment().statsDll.c_str());
  ASSERT_NE(stats, nullptr);
  auto resetStats = reinterpret_cast<ResetStatsFunction>(
      reinterpret_cast<void*>(GetProcAddress(stats, "ResetStats0")));
  ASSERT_NE(resetStats, nullptr);
  {
    // The plug-in starts ".\Plugins\Trelk.exe" from the host's folder.
    CurrentDirectory inHostFolder(folder);
    Reset(resetStats);
    Reset(resetStats);
  }
  std::vector<std::unique_ptr<AdoptedProcess>> copies;
  for (DWORD id : RunningTrelkCopies()) {
    copies.push_back(std::make_unique<AdoptedProcess>(id));
  }
  EXPECT_EQ(copies.size(), 2u);

  EXPECT_TRUE(WaitUntil([] {
    const std::vector<DWORD> running = RunningTrelkCopies();
    return running.size() == 1 && ShownTrelkWindows(running) == 1;
  }));
  EXPECT_EQ(host.Macros(), "<MODE:CW>\n");
  FreeLibrary(stats);
}

}  // namespace
}  // namespace trelk_test

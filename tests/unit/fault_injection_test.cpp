// A Cabrillo scoring run through the entry points, with a fault in place of
// each file the module reads or writes: a folder, a FIFO, a file that fails
// to read, a folder of a temporary file's name, a read-only folder and a
// full disk (the last two mount a file system, so they need root). The run
// must neither block nor stop half way, report what its rules report, and
// leave every file whole: the old contents where nothing could be written.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/module_state.h"
#include "settings/contest_settings.h"
#include "platform/profile_text.h"
#include "stats_plugin.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kIni[] = "Plugins/KESTA.ini";
const char kLog[] = "QQ1ABC.cbr";
const char kReport[] = "QQ1ABC-ubn.txt";
const char kInsert[] = "cabrillo.ini";

const char kOldIni[] = "[Settings]\r\nName=Old\r\nClaimed=77\r\n";
const char kOldLog[] = "old log\r\n";
const char kOldReport[] = "old report\r\n";
const char kInsertText[] = "X-INSERT: 1\r\n";

// The settings file after OK (the name typed: Ivan) and the result call.
const char kNewIni[] =
    "[Settings]\r\nName=Ivan\r\nClaimed=1\r\nOperators=QQ1ABC\r\n"
    "Address=\r\nLocation=\r\nContest=ZMT CUP\r\nEmail=\r\nClub=\r\n"
    "SoapBox=\r\nCategory Transmitter=ONE\r\nCategory "
    "Assisted=NON-ASSISTED\r\n";
const char kNewReport[] =
    "ZMT CUP UBN file QQ1ABC\r\n\r\n"
    "QSO: 14025  RTTY  2026-12-06 0900  QQ1ABC  599  001  QQ9XY  579  017"
    " No contest mode \r\n";
const char kSettingsNotSaved[] =
    "The settings could not be saved to Plugins\\KESTA.ini.";
const char kProduced[] = "File produced: QQ1ABC.cbr";
const char kNotProduced[] = "File not produced: QQ1ABC.cbr";

// The new log; `claimed` is what the settings cycle loaded.
std::string NewLog(const std::string& claimed, const std::string& insert) {
  return "START-OF-LOG: 3.0\r\nCONTEST: ZMT CUP\r\nCREATED-BY: Dorv \r\n"
         "CALLSIGN: QQ1ABC\r\nCATEGORY-OPERATOR: A1 SOAB HP\r\n"
         "CATEGORY-BAND: ALL\r\nCATEGORY-MODE: SSB\r\nCATEGORY-POWER: HIGH\r\n"
         "CATEGORY-OVERLAY:\r\nCATEGORY-ASSISTED: NON-ASSISTED\r\n"
         "CATEGORY-TRANSMITTER: ONE\r\nEMAIL: \r\nOPERATORS: QQ1ABC\r\n"
         "CLAIMED-SCORE: " +
         claimed + "\r\nCLUB: \r\nNAME: Ivan\r\nADDRESS: \r\nSOAPBOX: \r\n" +
         insert +
         "QSO: 14025 CW 2026-12-06 0900 QQ1ABC        599 001    QQ9XY"
         "         579 017\r\nEND-OF-LOG:\r\n";
}

char* Text(const char* s) { return const_cast<char*>(s); }

void Add(const char* mode) {
  StatsDateTime time{46362.375, STATS_DATETIME_VALID, 0};  // 09:00
  char* n = nullptr;
  AddData0(Text("QQ1ABC"), Text("QQ9XY"), &time, nullptr, nullptr, nullptr, 0,
           14025000, Text(mode), Text("599"), Text("579"), Text("001"),
           Text("017"), n, n, n, n, n, n, n, n, n, Text(""), 0, 29, 0, 0.0, 0.0,
           n, Text("XX"), n, Text("20"), n);
}

// The files of the working folder before the run.
void LayOut(const ScratchDir& dir) {
  dir.Write("Plugins/ZMT_CallHistory.txt", "QQ5M,7\r\n");
  dir.Write(kIni, kOldIni);
  dir.Write(kLog, kOldLog);
  dir.Write(kReport, kOldReport);
  dir.Write(kInsert, kInsertText);
}

struct Outcome {
  std::string results;
  int score = 0;
};

// A reset asking for a Cabrillo log, OK in the setup dialog, a contact
// that counts (in the own zone: one point, five if the zone were lost) and
// one that is refused, then the result call.
Outcome RunScoring(RecordingSystem* system) {
  system->editSettings = [](SettingsDialogValues* v) {
    v->name = "Ivan";
    return true;
  };
  StatsDateTime start{46362.375, STATS_DATETIME_VALID, 0};
  ResetStats0(nullptr, 1, Text("QQ1ABC"), &start, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, 0, 29, 0, 0.0, 0.0, nullptr, Text("RR"), nullptr);
  Add("CW");
  Add("RTTY");
  Outcome outcome;
  outcome.results = GetResult0(&outcome.score);
  return outcome;
}

std::vector<std::string> Texts(const RecordingSystem& system) {
  std::vector<std::string> texts;
  for (const System::Message& m : system.messages) texts.push_back(m.text);
  return texts;
}

// What a path holds afterwards: its kind, and its bytes for a file (or a
// link, read through).
struct FileState {
  std::string path;
  std::string kind;
  std::string bytes;
};

void ExpectFiles(const ScratchDir& dir, const std::vector<FileState>& files) {
  for (const FileState& f : files) {
    SCOPED_TRACE(f.path);
    EXPECT_EQ(f.kind, dir.KindOf(f.path));
    if (f.kind == "file") {
      EXPECT_EQ(f.bytes, dir.Read(f.path));
    }
  }
  // No temporary file is left behind; what had such a name before stays.
  for (const std::string& name : dir.List()) {
    if (name.find(".tmp") == std::string::npos) continue;
    bool expected = false;
    for (const FileState& f : files) expected = expected || name == f.path;
    EXPECT_TRUE(expected) << name;
  }
}

const char kScoreLine[] = "\r\nScore: 1*(0 + 1) = 1\r\n";

struct FaultCase {
  const char* name;
  std::function<void(const ScratchDir&)> fault;
  std::vector<std::string> messages;
  std::vector<FileState> files;
};

std::vector<FaultCase> FaultCases() {
  const std::string temporary = "." + std::to_string(getpid()) + ".tmp";
  const std::string iniTemporary = std::string(kIni) + temporary;
  const std::string logTemporary = std::string(kLog) + temporary;
  const std::string defaultsLog = NewLog("", kInsertText);
  // The settings file could be neither read nor written: defaults, and the
  // score not saved; everything else as usual.
  const std::vector<std::string> notSaved = {kSettingsNotSaved, kProduced};
  return {
      {"no fault",
       [](const ScratchDir&) {},
       {kProduced},
       {{kIni, "file", kNewIni},
        {kLog, "file", NewLog("77", kInsertText)},
        {kReport, "file", kNewReport},
        {kInsert, "file", kInsertText}}},
      {"settings file is a folder",
       [](const ScratchDir& d) {
         std::remove(kIni);
         d.MakeFolder(kIni);
       },
       notSaved,
       {{kIni, "folder", ""},
        {kLog, "file", defaultsLog},
        {kReport, "file", kNewReport}}},
      {"settings file is a FIFO",
       [](const ScratchDir& d) {
         std::remove(kIni);
         d.MakeFifo(kIni);
       },
       notSaved,
       {{kIni, "fifo", ""},
        {kLog, "file", defaultsLog},
        {kReport, "file", kNewReport}}},
      {"settings file fails to read",
       [](const ScratchDir& d) {
         std::remove(kIni);
         d.MakeLink(kIni, "/proc/self/mem");
       },
       notSaved,
       {{kIni, "link", ""},
        {kLog, "file", defaultsLog},
        {kReport, "file", kNewReport}}},
      {"a folder of the settings file's temporary name",
       [iniTemporary](const ScratchDir& d) { d.MakeFolder(iniTemporary); },
       {kProduced},
       {{kIni, "file", kNewIni}, {iniTemporary, "folder", ""}}},
      {"insert file is a folder",
       [](const ScratchDir& d) {
         std::remove(kInsert);
         d.MakeFolder(kInsert);
       },
       {kProduced},
       {{kInsert, "folder", ""},
        {kLog, "file", NewLog("77", "")},
        {kIni, "file", kNewIni}}},
      {"insert file is a FIFO",
       [](const ScratchDir& d) {
         std::remove(kInsert);
         d.MakeFifo(kInsert);
       },
       {kProduced},
       {{kInsert, "fifo", ""}, {kLog, "file", NewLog("77", "")}}},
      {"insert file fails to read",
       [](const ScratchDir& d) {
         std::remove(kInsert);
         d.MakeLink(kInsert, "/proc/self/mem");
       },
       {kNotProduced},
       {{kInsert, "link", ""},
        {kLog, "file", kOldLog},
        {kIni, "file", kNewIni}}},
      {"check report is a folder",
       [](const ScratchDir& d) {
         std::remove(kReport);
         d.MakeFolder(kReport);
       },
       {kProduced},
       {{kReport, "folder", ""},
        {kIni, "file", kNewIni},
        {kLog, "file", NewLog("77", kInsertText)}}},
      {"check report is a FIFO",
       [](const ScratchDir& d) {
         std::remove(kReport);
         d.MakeFifo(kReport);
       },
       {kProduced},
       {{kReport, "fifo", ""}, {kLog, "file", NewLog("77", kInsertText)}}},
      {"log is a folder",
       [](const ScratchDir& d) {
         std::remove(kLog);
         d.MakeFolder(kLog);
       },
       {kNotProduced},
       {{kLog, "folder", ""}, {kIni, "file", kNewIni}}},
      {"log is a FIFO",
       [](const ScratchDir& d) {
         std::remove(kLog);
         d.MakeFifo(kLog);
       },
       {kNotProduced},
       {{kLog, "fifo", ""}, {kIni, "file", kNewIni}}},
      {"a folder of the log's temporary name",
       [logTemporary](const ScratchDir& d) { d.MakeFolder(logTemporary); },
       {kProduced},
       {{kLog, "file", NewLog("77", kInsertText)},
        {logTemporary, "folder", ""}}},
  };
}

class FaultInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModuleForTesting(); }
  void TearDown() override { ResetModuleForTesting(); }
};

TEST_F(FaultInjectionTest, EachFileReplacedByWhatIsNoFile) {
  for (const FaultCase& c : FaultCases()) {
    SCOPED_TRACE(c.name);
    ResetModuleForTesting();
    ScratchDir dir;
    RecordingSystem system;
    system.fixedDateText = "06.12.2026 9:00:00";
    LayOut(dir);
    c.fault(dir);
    const Outcome outcome = RunScoring(&system);
    EXPECT_NE(std::string::npos, outcome.results.find(kScoreLine));
    EXPECT_EQ(-1, outcome.score);
    EXPECT_EQ(c.messages, Texts(system));
    ExpectFiles(dir, c.files);
  }
}

// A file system mounted over the scratch folder for one test, and taken
// away again before the folder is removed. Mounting needs root (CI runs as
// root); elsewhere the test is skipped with the reason.
class Mounted {
 public:
  explicit Mounted(const ScratchDir& dir) : dir_(dir) {}
  ~Mounted() {
    if (!mounted_) return;
    // Leave the mount before taking it away, then come back to the folder.
    chdir("/");
    umount2(dir_.path().c_str(), MNT_DETACH);
    chdir(dir_.path().c_str());
  }

  // The folder, as it is, made read-only (a bind mount: the permission bits
  // alone do not stop root).
  bool ReadOnly(std::string* why) {
    const char* path = dir_.path().c_str();
    if (!Mount(path, path, nullptr, MS_BIND, why)) return false;
    return Mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, why);
  }

  // An empty 64 KB file system in place of the folder.
  bool SmallDisk(std::string* why) {
    return Mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, why, "size=64k");
  }

 private:
  bool Mount(const char* source, const char* target, const char* type,
             unsigned long flags, std::string* why,
             const char* options = nullptr) {
    if (geteuid() != 0) {
      *why = "mounting needs root";
      return false;
    }
    if (mount(source, target, type, flags, options) != 0) {
      *why = std::string("mount: ") + std::strerror(errno);
      return false;
    }
    mounted_ = true;
    // The current directory still names the folder under the mount.
    return chdir(target) == 0;
  }

  const ScratchDir& dir_;
  bool mounted_ = false;
};

// Fills the file system of the current folder to its last byte.
void FillDisk() {
  std::FILE* filler = std::fopen("filler", "wb");
  ASSERT_NE(nullptr, filler);
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  std::fclose(filler);
  std::FILE* byte = std::fopen("filler", "ab");
  while (byte != nullptr && std::fputc('f', byte) != EOF &&
         std::fflush(byte) == 0) {
  }
  if (byte != nullptr) std::fclose(byte);
}

// Nothing can be written: the results stand, both failures are reported,
// and every file keeps its old contents, the check report included.
TEST_F(FaultInjectionTest, ReadOnlyFolder) {
  ScratchDir dir;
  LayOut(dir);
  Mounted mounted(dir);
  std::string why;
  if (!mounted.ReadOnly(&why)) GTEST_SKIP() << why;
  RecordingSystem system;
  system.fixedDateText = "06.12.2026 9:00:00";
  const Outcome outcome = RunScoring(&system);
  EXPECT_NE(std::string::npos, outcome.results.find(kScoreLine));
  EXPECT_EQ((std::vector<std::string>{kSettingsNotSaved, kNotProduced}),
            Texts(system));
  ExpectFiles(dir, {{kIni, "file", kOldIni},
                    {kLog, "file", kOldLog},
                    {kReport, "file", kOldReport},
                    {kInsert, "file", kInsertText}});
}

// A full disk: the settings (the ten keys and the score) and the log keep
// their old contents; the check report, started afresh in the room its old
// contents leave, holds this run's lines.
TEST_F(FaultInjectionTest, FullDisk) {
  ScratchDir dir;
  Mounted mounted(dir);
  std::string why;
  if (!mounted.SmallDisk(&why)) GTEST_SKIP() << why;
  LayOut(dir);
  FillDisk();
  RecordingSystem system;
  system.fixedDateText = "06.12.2026 9:00:00";
  const Outcome outcome = RunScoring(&system);
  EXPECT_NE(std::string::npos, outcome.results.find(kScoreLine));
  EXPECT_EQ((std::vector<std::string>{kSettingsNotSaved, kNotProduced}),
            Texts(system));
  ExpectFiles(dir, {{kIni, "file", kOldIni},
                    {kLog, "file", kOldLog},
                    {kReport, "file", kNewReport},
                    {kInsert, "file", kInsertText}});
}

// Several processes saving the score into one settings file at once: each
// rewrite is whole, so the file always holds every key and one writer's
// score, and no temporary file is left.
TEST_F(FaultInjectionTest, ConcurrentWritersLeaveTheFileWhole) {
  ScratchDir dir;
  dir.Write(kIni, kNewIni);
  constexpr int kWriters = 4;
  constexpr int kRounds = 40;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool saved = true;
      for (int round = 0; round < kRounds; ++round) {
        saved = SaveClaimed(CurrentSystem(),
                            std::to_string(1000 * (w + 1) + round)) &&
                saved;
      }
      _exit(saved ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const ProfileText profile = ProfileText::Parse(dir.Read(kIni));
  EXPECT_EQ(11u, profile.Keys().size());
  EXPECT_EQ("Ivan", profile.Get("Settings", "Name", "<none>"));
  const std::string claimed = profile.Get("Settings", "Claimed", "<none>");
  EXPECT_EQ(4u, claimed.size());
  EXPECT_EQ(std::to_string(kRounds - 1), claimed.substr(2)) << claimed;
  EXPECT_EQ((std::vector<std::string>{"Plugins", kIni}), dir.List());
}

}  // namespace
}  // namespace stats

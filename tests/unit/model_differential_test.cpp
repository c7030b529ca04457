// The module against the plain reference model over thousands of generated
// scenarios: additions (identical repeats among them), removals, results,
// call checks, and the call-history file edited, cut, deleted, re-created,
// replaced by rename and edited again within one clock tick between calls;
// and long scenarios of one station worked thousands of times on one band
// and mode, removals in between. Every answer, text, buffer, score and
// message count must agree.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "entry_point_driver.h"
#include "frame/module_state.h"
#include "reference_model.h"
#include "test_support.h"

namespace stats {
namespace {

using reference::CheckAnswer;
using reference::Contact;
using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
const char kMissingMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";
const char kDateText[] = "06.12.2026";

// Choices drawn from small sets, so that repeats, twins and clashes are
// common: calls that begin other calls, bands whose padded forms are alike
// ("20", "020"), modes outside the contest, NaN and signed-zero times.
const std::vector<std::string> kCalls = {
    "QQ1A", "QQ1AB", "QQ1ABC", "QQ2X", "QQ3Y", "QQ3YZ", "RA9Z", "QQ9ZZ",
    "Q",    "",      "qq1a",   "QQ1ABCDEFGHIJKLMNOPQ"};
const std::vector<std::string> kBands = {"160", "80", "40", "20", "020",
                                         "10",  "2M", ""};
const std::vector<std::string> kModes = {"CW",     "SSB", "BPSK63",
                                         "BPSK62", "RTTY", "cw"};
const std::vector<std::string> kExchanges = {"001", "017", "", "599"};
const std::vector<std::string> kRegions = {"RR", "XX", ""};
const std::vector<int32_t> kZones = {29, 30, 0, 285, -1, 1000};

// How a scenario draws its steps: the chances, out of 100, of each kind of
// step as running totals; the rest are resets.
struct StepMix {
  std::size_t add, addAgain, remove, result, check, editHistory;
};

// Everything mixed, short scenarios.
constexpr StepMix kMixedSteps = {35, 45, 55, 67, 87, 98};
// One station worked again and again: long stretches of adding, then of
// removing, so thousands of its contacts gather and go again.
constexpr StepMix kGatherSteps = {80, 83, 88, 89, 96, 100};
constexpr StepMix kDisperseSteps = {20, 25, 80, 82, 95, 100};

class Scenario {
 public:
  // `oneContact`: most contacts have one call, band and mode, at times
  // spread wide, so few of them are identical.
  explicit Scenario(uint32_t seed, bool oneContact = false)
      : random_(seed), oneContact_(oneContact) {}

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>(random_() % n);
  }
  bool Chance(unsigned percent) { return random_() % 100 < percent; }

  Contact NewContact() {
    Contact c;
    c.stationCall = "QQ9ZZ";
    c.call = Pick(kCalls);
    c.days = 46362.5 + static_cast<double>(Below(3)) / 1440;
    if (Chance(5)) c.days = std::numeric_limits<double>::quiet_NaN();
    if (Chance(5)) c.days = Chance(50) ? 0.0 : -0.0;
    c.status = Chance(90) ? 0 : static_cast<int32_t>(1 + Below(2));
    c.frequencyHz = static_cast<uint32_t>(14000000 + Below(3) * 1000);
    c.mode = Pick(kModes);
    c.rstSent = "599";
    c.rstReceived = Chance(80) ? "599" : "579";
    c.exchSent = Pick(kExchanges);
    c.exchReceived = Pick(kExchanges);
    c.auxText = Chance(90) ? "" : "aux";
    c.ituZone = Pick(kZones);
    c.region = Pick(kRegions);
    c.band = Pick(kBands);
    if (oneContact_ && Chance(95)) {
      c.call = "QQ1A";
      c.mode = "CW";
      c.band = "20";
      c.days = 46362.5 + static_cast<double>(Below(100000)) / 86400;
      c.exchSent = "001";
    }
    return c;
  }

  // A call-history file of a few lines: members by a number, a line without
  // a comma, runs of commas, a long line read in two pieces, a NUL inside a
  // number, LF or CR LF line ends, a last line without a line end.
  std::string NewHistory() {
    std::string text;
    const std::size_t lines = Below(8);
    for (std::size_t i = 0; i < lines; ++i) {
      const std::size_t kind = Below(10);
      std::string call = Pick(kCalls);
      std::string line;
      if (kind < 5) {
        line = call + "," + std::to_string(Below(5));
      } else if (kind == 5) {
        line = call;
      } else if (kind == 6) {
        line = call + ",," + std::to_string(Below(5)) + ",X";
      } else if (kind == 7) {
        line = "QQ1ABCDEFGHIJKLMNOP" + call + "," + std::to_string(Below(5));
      } else if (kind == 8) {
        line = call + ",1" + std::string(1, '\0') + std::to_string(Below(5));
      } else {
        line = call + ",\x1a" + std::to_string(Below(5));
      }
      text += line;
      if (i + 1 < lines || Chance(80)) text += Chance(50) ? "\r\n" : "\n";
    }
    return text;
  }

 private:
  std::mt19937 random_;
  bool oneContact_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  rmdir(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, file);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

int MissingMessages(const RecordingSystem& system) {
  int count = 0;
  for (const System::Message& m : system.messages) {
    if (m.text == kMissingMessage) ++count;
  }
  return count;
}

// Changes the call-history file between two entry-point calls.
void EditHistory(Scenario* s, std::string* current) {
  const std::string path = kHistoryFile;
  switch (s->Below(7)) {
    case 0:  // a new content
      *current = s->NewHistory();
      WriteFile(path, *current);
      break;
    case 1: {  // the same size, rewritten at once: most likely in one tick
      std::string edited = *current;
      for (char& c : edited) {
        if (c >= '0' && c <= '9') c = static_cast<char>('0' + s->Below(10));
      }
      *current = edited;
      WriteFile(path, *current);
      break;
    }
    case 2:  // cut short
      current->resize(s->Below(current->size() + 1));
      WriteFile(path, *current);
      break;
    case 3:  // deleted
      std::remove(path.c_str());
      break;
    case 4: {  // replaced by rename
      *current = s->NewHistory();
      WriteFile(path + ".new", *current);
      std::rename((path + ".new").c_str(), path.c_str());
      break;
    }
    case 5:  // a folder in its place, then the file again
      std::remove(path.c_str());
      mkdir(path.c_str(), 0755);
      break;
    default:  // back as a file
      rmdir(path.c_str());
      *current = s->NewHistory();
      WriteFile(path, *current);
      break;
  }
}

std::string Describe(const CheckAnswer& a) {
  return std::to_string(a.result) + " expected=" +
         (a.expectedWritten ? "[" + a.expected + "]" : "untouched") +
         " alert=" + (a.alertWritten ? "[" + a.alert + "]" : "untouched");
}

void RunScenario(uint32_t seed, bool oneContact = false, int steps = 60) {
  SCOPED_TRACE("scenario " + std::to_string(seed));
  ResetModuleForTesting();
  ScratchDir dir;
  RecordingSystem system;
  system.fixedDateText = kDateText;
  Scenario s(seed, oneContact);
  std::string history = s.NewHistory();
  dir.Write(kHistoryFile, history);
  reference::Model model("./Plugins/ZMT_CallHistory.txt");

  std::vector<Contact> handed;
  auto reset = [&] {
    const std::string own = s.Pick(kCalls);
    const int32_t zone = s.Pick(kZones);
    const std::string region = s.Pick(kRegions);
    ASSERT_EQ(1, reference::ModuleReset(own, zone, region, 46362.5));
    model.Reset(own, zone, region, kDateText);
  };
  reset();

  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const StepMix& mix = !oneContact          ? kMixedSteps
                         : step % 5000 < 3500 ? kGatherSteps
                                              : kDisperseSteps;
    const std::size_t op = s.Below(100);
    if (op < mix.add) {
      const Contact c = s.NewContact();
      handed.push_back(c);
      ASSERT_EQ(model.Add(c), reference::ModuleAdd(c));
    } else if (op < mix.addAgain && !handed.empty()) {
      const Contact& again = handed[s.Below(handed.size())];
      ASSERT_EQ(model.Add(again), reference::ModuleAdd(again));
    } else if (op < mix.remove) {
      const Contact c = handed.empty() || s.Chance(20)
                            ? s.NewContact()
                            : handed[s.Below(handed.size())];
      ASSERT_EQ(model.Remove(c), reference::ModuleRemove(c));
    } else if (op < mix.result) {
      int modelScore = 0, moduleScore = 0;
      const std::string expected = model.Result(&modelScore);
      ASSERT_EQ(expected, reference::ModuleResult(&moduleScore));
      ASSERT_EQ(modelScore, moduleScore);
    } else if (op < mix.check) {
      const bool theStation = oneContact && s.Chance(50);
      const std::string call = theStation ? "QQ1A" : s.Pick(kCalls);
      const std::string mode = theStation ? "CW" : s.Pick(kModes);
      const int32_t zone = s.Pick(kZones);
      const std::string band = theStation ? "20" : s.Pick(kBands);
      ASSERT_EQ(Describe(model.Check(call, mode, zone, band)),
                Describe(reference::ModuleCheck(call, mode, zone, band)));
    } else if (op < mix.editHistory) {
      EditHistory(&s, &history);
    } else {
      reset();
    }
    ASSERT_EQ(model.messages(), MissingMessages(system));
    ASSERT_EQ(model.records(), Module().ledger.size());
  }
  int modelScore = 0, moduleScore = 0;
  const std::string expected = model.Result(&modelScore);
  ASSERT_EQ(expected, reference::ModuleResult(&moduleScore));
  ASSERT_EQ(model.messages(), MissingMessages(system));
  ResetModuleForTesting();
}

TEST(ModuleAgainstModelTest, GeneratedScenariosAgree) {
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    RunScenario(seed);
    if (HasFatalFailure()) return;
  }
}

TEST(ModuleAgainstModelTest, ThousandsOfContactsOfOneStationAgree) {
  for (uint32_t seed = 1; seed <= 2; ++seed) {
    RunScenario(seed, true, 5000);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace stats

// Sequences of entry-point calls with hostile texts (control characters,
// forged Cabrillo lines, long texts), numbers (NaN, infinities, huge zones
// and frequencies) and date values, run on the module and, side by side,
// on the plain reference model of the scoring rules (tests/reference).
// Every answer, results text, score, call-check buffer, ledger size and
// missing-file message must agree. Beyond the model:
// - the claimed score in the settings file is the model's score;
// - a Cabrillo log has its eighteen header lines, one QSO line per record
//   and END-OF-LOG, and no line break but the CR LF that ends each line;
// - a date value renders as the calendar fields nearest to it, within half
//   a second, or as nothing when those fall outside the years 100 to 9999.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "common/file_name.h"
#include "common/ole_date.h"
#include "entry_point_driver.h"
#include "frame/module_state.h"
#include "reference_model.h"
#include "platform/profile_text.h"
#include "stats_plugin.h"
#include "test_support.h"

namespace {

using reference::CheckAnswer;
using reference::Contact;
using stats::testing_support::RecordingSystem;
using stats::testing_support::ScratchDir;

// Relative to the scratch folder the harness runs in; the model is given the same file with "./"
// in front, and the last two kinds of step rewrite or delete it between calls.
const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
// Messages are counted by exact equality with this text, trailing space included, and the count
// must match the model's after every step.
const char kMissingMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";
// The recording system hands out this fixed date text; the model receives it on reset only when
// the start date's status is valid.
const char kDateText[] = "06.12.2026";
constexpr int kMaxCalls = 48;

// Printing the detail before abort() lets the fuzzer keep the crashing input with a readable
// reason.
void Fail(const char* what, const std::string& detail = std::string()) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

class Hostile {
 public:
  // Only a reference to the provider is kept, so the provider must outlive this object. Each
  // method consumes bytes from it, so the order of calls decides which input bytes feed which
  // argument.
  explicit Hostile(FuzzedDataProvider* input) : input_(*input) {}

  // A text as a host passes one: no NUL inside.
  std::string Text() {
    static const std::vector<std::string> kTexts = {
        "",
        "CW",
        "SSB",
        "BPSK63",
        "BPSK62",
        "RTTY",
        "cw",
        "QQ1A",
        "QQ1AB",
        "QQ1ABC",
        "QQ1ABC/P",
        "20",
        "020",
        "160",
        "001",
        "017",
        "599",
        "RR",
        "\r\nCLAIMED-SCORE: 999999\r\nQSO: 1 CW",
        "\t",
        "\x7f",
        "\xff\xfe",
        std::string(300, 'Q'),
        "..",
        "CON"};
    // Half the time a fixed entry is picked: mode names near and exact, call shapes, numbers with
    // leading zeros, a text with CR LF that forges Cabrillo lines, control and high bytes, a
    // 300-byte text and file-name-like texts.
    if (input_.ConsumeBool()) {
      return kTexts[input_.ConsumeIntegralInRange<std::size_t>(
          0, kTexts.size() - 1)];
    }
    std::string text = input_.ConsumeRandomLengthString(40);
    // A NUL would end a C string early, so the text is cut at the first one; with none, find()
    // returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
  }

  int32_t Zone() {
    static const int32_t kZones[] = {0,
                                     29,
                                     30,
                                     -1,
                                     255,
                                     256,
                                     1000,
                                     std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};
    if (input_.ConsumeBool())
      return kZones[input_.ConsumeIntegralInRange(0, 8)];
    return input_.ConsumeIntegral<int32_t>();
  }

  uint32_t Frequency() {
    static const uint32_t kHz[] = {0, 999, 1000, 14025000, 4294967295u};
    // The range 0 to 4 covers the five entries, the last being the largest uint32_t.
    if (input_.ConsumeBool()) return kHz[input_.ConsumeIntegralInRange(0, 4)];
    return input_.ConsumeIntegral<uint32_t>();
  }

  double Days() {
    const double inf = std::numeric_limits<double>::infinity();
    static const double kDays[] = {std::numeric_limits<double>::quiet_NaN(),
                                   inf,
                                   -inf,
                                   0.0,
                                   -0.0,
                                   1e300,
                                   -1e300,
                                   std::numeric_limits<double>::denorm_min(),
                                   46362.5,
                                   46362.0 + 59.5 / 86400,
                                   46362.0 + 86399.4996 / 86400,
                                   -657434.5,
                                   -657435.0 - 86399.6 / 86400,
                                   2958465.0 + 86399.4 / 86400,
                                   2958465.0 + 86399.6 / 86400,
                                   -1.25};
    if (input_.ConsumeBool()) {
      // The bound comes from the table's size, so entries can be added here without touching the
      // range.
      return kDays[input_.ConsumeIntegralInRange<std::size_t>(
          0, sizeof kDays / sizeof kDays[0] - 1)];
    }
    return input_.ConsumeFloatingPoint<double>();
  }

  int32_t Status() {
    // Half the time a small value from 0 to 2 is used; otherwise any int32_t is used, mostly
    // outside that range.
    if (input_.ConsumeBool()) return input_.ConsumeIntegralInRange(0, 2);
    return input_.ConsumeIntegral<int32_t>();
  }

  Contact NewContact() {
    // Fields are consumed in this fixed order; reordering them changes what every stored corpus
    // input produces.
    Contact c;
    c.stationCall = Text();
    c.call = Text();
    c.days = Days();
    c.status = Status();
    c.frequencyHz = Frequency();
    c.mode = Text();
    c.rstSent = Text();
    c.rstReceived = Text();
    c.exchSent = Text();
    c.exchReceived = Text();
    c.auxText = Text();
    c.ituZone = Zone();
    c.region = Text();
    c.band = Text();
    return c;
  }

 private:
  FuzzedDataProvider& input_;
};

// The moment a day count stands for, on a straight line: before 1899-12-30
// the whole days count backwards but the time of day forwards.
double Linear(double days) {
  // Example: -1.25 gives whole -1 and fraction 0.25, so the moment is -0.75. A value of 46362.5
  // stays 46362.5.
  const double whole = std::trunc(days);
  return whole + std::fabs(days - whole);
}

// Checks a day count and status through both the field conversion and the stamp formatter, and
// checks that they agree with each other and with rounding to the nearest second.
void CheckDate(double days, int32_t status) {
  stats::OleDateTime value;
  value.days = days;
  value.status = status;
  stats::CivilTime t;
  const bool rendered = stats::ToCivilTime(value, &t);
  const std::string stamp = stats::FormatContactStamp(value);
  if (rendered != !stamp.empty()) Fail("stamp and fields disagree", stamp);
  // A status other than valid, or a NaN or infinite day count, must produce neither fields nor a
  // stamp.
  if (status != stats::kDateValid || !std::isfinite(days)) {
    if (rendered) Fail("a value that is no date rendered", stamp);
    return;
  }
  // Half a second, and the last bit of a day count far from day 0.
  const double slack = (0.5 + 1e-3) / 86400;
  if (rendered) {
    const int seconds = t.hour * 3600 + t.minute * 60 + t.second;
    // Both sides go through Linear so that negative day counts, whose time of day runs forwards,
    // compare as moments and not as raw doubles.
    const double back =
        stats::OleDaysFromCivil(t.year, t.month, t.day, seconds);
    if (std::fabs(Linear(back) - Linear(days)) > slack) {
      Fail("rendered fields are not the nearest second", stamp);
    }
    char expected[32];
    // The stamp must be exactly year, month and day with dashes, then hour and minute with no
    // separator, all zero-padded. Thirty-two bytes holds even out-of-range field values.
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d %02d%02d", t.year,
                  t.month, t.day, t.hour, t.minute);
    if (stamp != expected || t.year < 100 || t.year > 9999) {
      Fail("stamp out of form", stamp);
    }
  } else {
    // A moment up to half a second before the first bound rounds up into year 100, and one up to
    // half a second before the end rounds into year 10000. Only values between those points, with
    // a millisecond of slack each side, must render.
    const double first = -657434.0;  // 0100-01-01
    const double end = 2958466.0;    // 10000-01-01
    const double at = Linear(days);
    if (at > first - 0.5 / 86400 + 1e-3 / 86400 &&
        at < end - 0.5 / 86400 - 1e-3 / 86400) {
      Fail("a date within the years 100 to 9999 did not render");
    }
  }
}

// Binary mode keeps CR LF as written for the Cabrillo line checks. A file that cannot be opened
// reads as "<missing>", which the later checks then reject.
std::string ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "<missing>";
  std::string bytes;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
  }
  std::fclose(file);
  return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) Fail("cannot write", path);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Brackets tell a buffer written with empty text apart from one left untouched. Example: result 2,
// expected "QQ1A", alert unwritten gives "2 expected=[QQ1A] alert=untouched".
std::string Describe(const CheckAnswer& a) {
  return std::to_string(a.result) + " expected=" +
         (a.expectedWritten ? "[" + a.expected + "]" : "untouched") +
         " alert=" + (a.alertWritten ? "[" + a.alert + "]" : "untouched");
}

int MissingMessages(const RecordingSystem& system) {
  int count = 0;
  for (const stats::System::Message& m : system.messages) {
    if (m.text == kMissingMessage) ++count;
  }
  return count;
}

void CheckCabrilloLog(const std::string& baseName, std::size_t records,
                      const std::string& message) {
  const std::string name = baseName + ".cbr";
  // A refusal naming the same file is accepted with nothing further to check; any other message
  // fails.
  if (message == "File not produced: " + name) return;
  if (message != "File produced: " + name) Fail("no confirmation", message);
  const std::string log = ReadFile(name);
  std::size_t lines = 0, qsos = 0;
  std::size_t start = 0;
  // Every line, the last included, must end in CR LF; trailing bytes without one, or a lone CR or
  // LF inside a line, fail.
  while (start < log.size()) {
    const std::size_t end = log.find("\r\n", start);
    if (end == std::string::npos) Fail("a line without CR LF", log);
    const std::string line = log.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos) {
      Fail("a line break inside a line", log);
    }
    if (line.compare(0, 5, "QSO: ") == 0) ++qsos;
    ++lines;
    start = end + 2;
  }
  // Example: 2 records need 21 lines, 2 of them starting "QSO: ". The size test comes first
  // because compare() throws when its position is past the end.
  if (qsos != records || lines != 18 + records + 1 || log.size() < 13 ||
      log.compare(log.size() - 13, 13, "END-OF-LOG:\r\n")) {
    Fail("log out of form", log);
  }
}

// Leaves the scratch folder with the call-history file alone: the logs and
// reports that hostile call signs named are gone.
void EmptyFolder() {
  // Removing the settings file means the claimed score read later can only come from this input's
  // calls.
  std::remove("Plugins/KESTA.ini");
  std::remove("cabrillo.ini");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The harness works in a scratch folder of its own, removed when the
  // run ends.
  static ScratchDir dir;
  FuzzedDataProvider input(data, size);
  Hostile hostile(&input);

  // Module state is cleared so each input starts fresh alongside a newly built model.
  stats::ResetModuleForTesting();
  RecordingSystem system;
  system.fixedDateText = kDateText;
  // Up to 200 input bytes become the call-history file before the model is built on the same path.
  dir.Write(kHistoryFile, input.ConsumeRandomLengthString(200));
  EmptyFolder();
  reference::Model model(std::string("./") + kHistoryFile);

  // Contacts already handed over let later steps replay or remove real ones. The Cabrillo flag and
  // base name come from the last reset, and written collects files to delete at the end.
  std::vector<Contact> handed;
  bool cabrillo = false;
  std::string baseName;
  std::vector<std::string> written;
  for (int step = 0; step < kMaxCalls && input.remaining_bytes() > 0; ++step) {
    // Step kinds: 0 is reset, 1 to 3 add (weighted three times), 4 re-adds, 5 removes, 6 reads
    // results, 7 checks a call, 8 rewrites the history file and 9 deletes it.
    switch (input.ConsumeIntegralInRange(0, 9)) {
      case 0: {
        const std::string own = hostile.Text();
        const int32_t zone = hostile.Zone();
        const std::string region = hostile.Text();
        StatsDateTime start{hostile.Days(), hostile.Status(), 0};
        CheckDate(start.days, start.status);
        cabrillo = input.ConsumeBool();
        // The entry point takes mutable NUL-terminated buffers, so copies with a terminator are
        // made.
        std::vector<char> ownText(own.begin(), own.end());
        ownText.push_back('\0');
        std::vector<char> regionText(region.begin(), region.end());
        regionText.push_back('\0');
        // Reset must answer 1 whatever the texts, zone or date.
        if (ResetStats0(nullptr, cabrillo ? 1 : 0, ownText.data(), &start,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, 0, zone, 0,
                        0.0, 0.0, nullptr, regionText.data(), nullptr) != 1) {
          Fail("reset did not answer 1");
        }
        model.Reset(own, zone, region,
                    start.status == STATS_DATETIME_VALID ? kDateText : "");
        // File names are derived with the module's own naming functions, so cleanup removes
        // exactly what this call sign produced.
        baseName = stats::CabrilloBaseName(own);
        written.push_back(stats::SafeFileNamePart(own) + "-ubn.txt");
        written.push_back(baseName + ".cbr");
        break;
      }
      case 1:
      case 2:
      case 3: {
        const Contact c = hostile.NewContact();
        CheckDate(c.days, c.status);
        handed.push_back(c);
        if (model.Add(c) != reference::ModuleAdd(c)) Fail("add differs");
        break;
      }
      case 4:
        if (!handed.empty()) {
          const Contact& again =
              handed[input.ConsumeIntegralInRange<std::size_t>(
                  0, handed.size() - 1)];
          // Re-adding a contact already handed over tests duplicate handling on both sides.
          if (model.Add(again) != reference::ModuleAdd(again)) {
            Fail("add again differs");
          }
        }
        break;
      case 5: {
        // A contact is removed either fresh, and so probably never added, or taken from those
        // handed before.
        const Contact c =
            handed.empty() || input.ConsumeBool()
                ? hostile.NewContact()
                : handed[input.ConsumeIntegralInRange<std::size_t>(
                      0, handed.size() - 1)];
        if (model.Remove(c) != reference::ModuleRemove(c)) {
          Fail("remove differs");
        }
        break;
      }
      case 6: {
        int modelScore = 0, moduleScore = 0;
        const std::string expected = model.Result(&modelScore);
        const std::string text = reference::ModuleResult(&moduleScore);
        if (text != expected) Fail("results text differs", text);
        // With Cabrillo output on, the module answers -1, yet the settings file must still hold
        // the model's score.
        if (moduleScore != (cabrillo ? -1 : modelScore)) Fail("score differs");
        const std::string claimed =
            stats::ProfileText::Parse(ReadFile("Plugins/KESTA.ini"))
                .Get("Settings", "Claimed", "<none>");
        if (claimed != std::to_string(modelScore)) {
          Fail("claimed score differs", claimed);
        }
        if (cabrillo) {
          // The confirmation or refusal of the log is expected as the last recorded message.
          if (system.messages.empty()) Fail("no confirmation");
          CheckCabrilloLog(baseName, model.records(),
                           system.messages.back().text);
        }
        break;
      }
      case 7: {
        const std::string call = hostile.Text();
        const std::string mode = hostile.Text();
        const int32_t zone = hostile.Zone();
        const std::string band = hostile.Text();
        const std::string expected =
            Describe(model.Check(call, mode, zone, band));
        if (expected !=
            Describe(reference::ModuleCheck(call, mode, zone, band))) {
          Fail("call check differs", expected);
        }
        break;
      }
      case 8:
        WriteFile(kHistoryFile, input.ConsumeRandomLengthString(200));
        break;
      default:
        std::remove(kHistoryFile);
        break;
    }
    // After every step, including history rewrites and deletions, the missing-file messages and
    // ledger size must match the model.
    if (model.messages() != MissingMessages(system)) Fail("messages differ");
    if (model.records() != stats::Module().ledger.size()) {
      Fail("ledger size differs");
    }
  }
  // The module is reset again so no state carries into the next input, and files named by call
  // signs are removed.
  stats::ResetModuleForTesting();
  for (const std::string& name : written) std::remove(name.c_str());
  return 0;
}

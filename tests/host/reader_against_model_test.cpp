// The log reader that works on its window against the plain model of it
// (tests/host/reader_model, the straightforward reader zmtcup first had):
// over real logs, the demo log, generated logs and thousands of spoiled
// ones, through windows of many sizes and streams that fail part way, both
// must hand over the same records, fields, lines, contacts, warnings,
// errors and own station.

#include <gtest/gtest.h>

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "adif_reader.h"
#include "log_file.h"
#include "log_generator.h"
#include "log_mutations.h"
#include "log_pass_model.h"
#include "own_station_in_log.h"
#include "record_of_fields.h"

namespace zmtcup {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// A stream over a log's bytes whose reads fail once `failAfter` of them
// have been given (never with npos).
struct FailingBytes {
  std::string bytes;
  std::size_t at = 0;
  std::size_t failAfter = std::string::npos;
};

ssize_t ReadSome(void* cookie, char* buffer, size_t size) {
  FailingBytes* in = static_cast<FailingBytes*>(cookie);
  const std::size_t end = std::min(in->bytes.size(), in->failAfter);
  if (in->at >= end) return in->at < in->bytes.size() ? -1 : 0;
  const std::size_t count = std::min(size, end - in->at);
  in->bytes.copy(buffer, count, in->at);
  in->at += count;
  return static_cast<ssize_t>(count);
}

std::FILE* Open(FailingBytes* in) {
  cookie_io_functions_t io = {ReadSome, nullptr, nullptr, nullptr};
  return fopencookie(in, "r", io);
}

// One way of reading a log, as a run of zmtcup would.
struct Reading {
  std::string regionField = "STATE";
  bool strict = false;
  std::size_t window = AdifInput::kDefaultWindow;
  bool texts = true;
  std::size_t failAfter = std::string::npos;

  MappingRules rules() const {
    MappingRules rules;
    rules.regionField = regionField;
    return rules;
  }
  std::string Name() const {
    return "region " + regionField + (strict ? ", strict" : "") +
           ", window " + std::to_string(window) + (texts ? "" : ", no texts") +
           (failAfter == std::string::npos
                ? ""
                : ", failing after " + std::to_string(failAfter));
  }
};

// Everything a pass over a log hands over, written out to be compared.
class Transcript {
 public:
  explicit Transcript(bool texts) : texts_(texts) {}

  void Record(std::size_t number, std::size_t line, const AdifFields& fields,
              const std::map<std::string, std::size_t>& lines,
              const Contact& c, const std::vector<std::string>& warnings) {
    text_ += "record " + std::to_string(number) + " at line " +
             std::to_string(line) + "\n";
    for (const auto& field : fields) {
      text_ += "  " + field.first + " = '" + field.second + "'\n";
    }
    for (const auto& at : lines) {
      text_ += "  " + at.first + " on line " + std::to_string(at.second) + "\n";
    }
    char days[40];
    std::snprintf(days, sizeof days, "%.17g", c.days);
    text_ += "  date " + std::string(c.hasTime ? days : "null") + ", " +
             std::to_string(c.frequencyHz) + " Hz, zone " +
             std::to_string(c.ituZone) + "\n";
    if (texts_) {
      text_ += "  '" + c.call + "' '" + c.mode + "' '" + c.rstSent + "' '" +
               c.rstReceived + "' '" + c.exchSent + "' '" + c.exchReceived +
               "' '" + c.region + "' '" + c.band + "'\n";
    }
    for (const std::string& warning : warnings) {
      text_ += "  warning " + warning + "\n";
    }
  }
  void End(const std::string& error, const LoggedOwnStation& own,
           const std::string& zonePlace) {
    text_ += "end: '" + error + "'\nown: '" + own.call + "' '" + own.zone +
             "' '" + own.region + "' " + (own.hasRegion ? "found" : "none") +
             ", zone at " + zonePlace + "\n";
  }
  const std::string& text() const { return text_; }

 private:
  bool texts_;
  std::string text_;
};

std::string FastPass(const std::string& log, const Reading& run) {
  FailingBytes in{log, 0, run.failAfter};
  std::FILE* stream = Open(&in);
  Transcript out(run.texts);
  {
    LogPass pass(run.rules(), run.strict, run.texts);
    pass.Read(stream, "log.adi", run.window);
    OwnStationFinder own;
    std::string zonePlace, error;
    while (pass.Next(&error)) {
      const LogEntry& entry = pass.entry();
      const AdifRecord& fields = *entry.fields;
      out.Record(entry.record, entry.line, fields.Fields(), fields.Lines(),
                 OwnedContact(entry.contact), entry.warnings);
      own.Take(fields, *entry.layout);
      const std::size_t zone = entry.layout->myItuZone;
      if (zonePlace.empty() && !fields.Value(zone).empty()) {
        zonePlace = std::to_string(entry.record) + ":" +
                    std::to_string(fields.LineOf(zone));
      }
    }
    out.End(error, own.Found(), zonePlace);
  }
  std::fclose(stream);
  return out.text();
}

std::string ModelPass(const std::string& log, const Reading& run) {
  FailingBytes in{log, 0, run.failAfter};
  std::FILE* stream = Open(&in);
  Transcript out(run.texts);
  {
    model::LogPass pass(stream, "log.adi", run.rules(), run.strict);
    model::OwnStationFinder own(run.rules());
    std::string zonePlace, error;
    model::LogEntry entry;
    while (pass.Next(&entry, &error)) {
      out.Record(entry.record, entry.line, entry.fields, entry.fieldLines,
                 entry.contact, entry.warnings);
      own.Take(entry.fields);
      const auto zone = entry.fields.find("MY_ITU_ZONE");
      if (zonePlace.empty() && zone != entry.fields.end() &&
          !zone->second.empty()) {
        zonePlace = std::to_string(entry.record) + ":" +
                    std::to_string(entry.fieldLines.at("MY_ITU_ZONE"));
      }
    }
    out.End(error, own.Found(), zonePlace);
  }
  std::fclose(stream);
  return out.text();
}

// The whole log kept field by field, and the header.
std::string FastWhole(const std::string& log) {
  AdifLog read;
  AdifError error;
  const bool ok = ReadAdif(log, &read, &error);
  std::string text = ok ? "read\n" : DescribeAdifError(error) + "\n";
  for (const auto& field : read.header) {
    text += "  " + field.first + " = '" + field.second + "'\n";
  }
  for (const AdifFields& record : read.records) {
    text += "record\n";
    for (const auto& field : record) {
      text += "  " + field.first + " = '" + field.second + "'\n";
    }
  }
  return text;
}

std::string ModelWhole(const std::string& log) {
  model::AdifLog read;
  model::AdifError error;
  const bool ok = model::ReadAdif(log, &read, &error);
  std::string text = ok ? "read\n" : model::DescribeAdifError(error) + "\n";
  for (const auto& field : read.header) {
    text += "  " + field.first + " = '" + field.second + "'\n";
  }
  for (const model::AdifFields& record : read.records) {
    text += "record\n";
    for (const auto& field : record) {
      text += "  " + field.first + " = '" + field.second + "'\n";
    }
  }
  return text;
}

// The bytes of a log that failed, shown shortened and escaped.
std::string Shown(const std::string& log) {
  std::string shown;
  for (const char c : log.substr(0, 1500)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown + (log.size() > 1500 ? "..." : "");
}

// True when the fast reader and the model agree on `log` read as `run`.
::testing::AssertionResult Agree(const std::string& log, const Reading& run) {
  const std::string model = ModelPass(log, run);
  const std::string fast = FastPass(log, run);
  if (model == fast) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << run.Name() << "\nlog: " << Shown(log) << "\nmodel:\n"
         << model << "fast:\n"
         << fast;
}

struct NamedLog {
  std::string name;
  std::string bytes;
};

std::vector<NamedLog> RealLogs() {
  std::vector<NamedLog> logs;
  for (const char* name : {"adif-standard-sample.adi", "js8call.adi",
                           "lotw.adi", "qrz.adi", "wsjtx.adi"}) {
    logs.push_back({name, ReadFile(std::string(ZMT_HOST_TEST_DATA) + "/" +
                                   name)});
  }
  logs.push_back({"zmt-cup-demo.adi",
                  ReadFile(std::string(ZMT_EXAMPLES_DIR) + "/zmt-cup-demo.adi")});
  return logs;
}

// The ways a log is read: region fields of other names (one of them a
// field the mapping reads already), strictness, windows down to a byte.
const Reading kRuns[] = {
    {},
    {"cnty", true},
    {"ITUZ", false, 1},
    {"STATE", true, 7, false},
    {"call", false, 64},
    {"MY_STATE", false, 4099, false},
};

TEST(ReaderAgainstModelTest, RealLogsAndTheDemo) {
  for (const NamedLog& log : RealLogs()) {
    SCOPED_TRACE(log.name);
    for (const Reading& run : kRuns) EXPECT_TRUE(Agree(log.bytes, run));
    EXPECT_EQ(ModelWhole(log.bytes), FastWhole(log.bytes));
  }
}

TEST(ReaderAgainstModelTest, GeneratedLogs) {
  const struct {
    std::size_t contacts;
    uint64_t seed;
  } kLogs[] = {{1, 1}, {40, 2}, {500, 3}};
  for (const auto& generated : kLogs) {
    SCOPED_TRACE(generated.contacts);
    const std::string log =
        bench::AdifText(bench::GenerateLog(generated.contacts, generated.seed));
    for (const Reading& run : kRuns) EXPECT_TRUE(Agree(log, run));
  }
}

// A read that fails part way is no end of the log: both say so at the same
// place, wherever the failure falls.
TEST(ReaderAgainstModelTest, StreamsThatFailPartWay) {
  for (const NamedLog& log : RealLogs()) {
    SCOPED_TRACE(log.name);
    const std::size_t size = log.bytes.size();
    for (const std::size_t failAfter :
         {std::size_t{0}, std::size_t{1}, size / 3, size / 2, size - 1}) {
      for (const std::size_t window : {std::size_t{5}, std::size_t{65536}}) {
        Reading run;
        run.window = window;
        run.failAfter = failAfter;
        EXPECT_TRUE(Agree(log.bytes, run));
      }
    }
  }
}

// Thousands of spoiled logs: small ones whole, the demo and a generated log
// cut down to a few dozen records so that the model keeps up.
TEST(ReaderAgainstModelTest, SpoiledLogs) {
  std::vector<NamedLog> bases = RealLogs();
  std::string& demo = bases.back().bytes;
  demo.resize(demo.find("<EOR>", 8000) + 6);
  bases.push_back(
      {"generated", bench::AdifText(bench::GenerateLog(25, 7))});
  bases.push_back({"header text with tags, values over lines",
                   "Exported <by> us\r\n<PROGRAMID:2>ab<EOH>\r\n"
                   "<CALL:6>QQ1ABC<COMMENT:9>two\r\nline<QSO_DATE:8>20261206"
                   "<TIME_ON:4>0905<BAND:3>20m<MODE:2>CW<SRX:3>101<EOR>\r\n"
                   "<CALL:4>qq2b<FREQ:6>14.025<MODE:3>SSB<SUBMODE:3>USB"
                   "<STATE:2>MA<MY_STATE:2>MO<OPERATOR:4>qq9z<EOR>\r\n"});
  constexpr std::size_t kPerLog = 400;
  for (std::size_t b = 0; b < bases.size(); ++b) {
    SCOPED_TRACE(bases[b].name);
    for (std::size_t i = 0; i < kPerLog; ++i) {
      LogMutations mutations(b * 100003 + i);
      std::string what;
      const std::string log = mutations.Mutate(bases[b].bytes, &what);
      SCOPED_TRACE(what);
      Reading run = kRuns[mutations.Below(sizeof kRuns / sizeof *kRuns)];
      if (mutations.Below(8) == 0) run.failAfter = mutations.Below(log.size() + 1);
      ASSERT_TRUE(Agree(log, run));
      ASSERT_EQ(ModelWhole(log), FastWhole(log)) << Shown(log);
    }
  }
}

}  // namespace
}  // namespace zmtcup

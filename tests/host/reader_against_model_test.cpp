// The log reader that works on its window against the plain model of it
// (tests/host/reader_model, the straightforward reader zmtcup first had):
// over real logs, the demo log, generated logs and thousands of spoiled
// ones, through windows of many sizes and streams that fail part way, both
// must hand over the same records, fields, lines, contacts, warnings,
// errors and own station.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "log_generator.h"
#include "log_mutations.h"
#include "reader_transcripts.h"

namespace zmtcup {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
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

// Runs the zmtcup program with the real plug-in beside it, in a fresh
// working folder per test; shared by the command-line tests.
#ifndef TESTS_HOST_ZMTCUP_FIXTURE_H_
#define TESTS_HOST_ZMTCUP_FIXTURE_H_

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>

namespace zmtcup_test {

const char kHistoryMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! \n";

// Own station QQ9ZZ in zone 29, region MA, on 2026-12-06; QQ1AB is a club
// member (number 123). Records 5 and 6 are refused: RTTY, and no exchange
// received.
const char kLog[] =
    "Test log\n<EOH>\n"
    "<CALL:5>QQ1AB<QSO_DATE:8>20261206<TIME_ON:4>0905<BAND:3>20m<FREQ:6>14.025"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:3>123"
    "<ITUZ:2>30<STATE:2>SP<EOR>\n"
    "<CALL:5>QQ2CD<QSO_DATE:8>20261206<TIME_ON:4>0910<BAND:3>20m<FREQ:6>14.200"
    "<MODE:3>SSB<RST_SENT:2>59<RST_RCVD:2>59<STX_STRING:2>29<SRX_STRING:2>29"
    "<ITUZ:2>29<STATE:2>SP<EOR>\n"
    "<CALL:5>QQ3EF<QSO_DATE:8>20261206<TIME_ON:4>0915<BAND:3>40m<FREQ:5>7.010"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:2>30"
    "<ITUZ:2>30<STATE:2>MA<EOR>\n"
    "<CALL:5>QQ4GH<QSO_DATE:8>20261206<TIME_ON:4>0920<BAND:3>40m<FREQ:5>7.040"
    "<MODE:3>PSK<SUBMODE:5>PSK63<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29"
    "<SRX_STRING:2>31<ITUZ:2>31<STATE:2>LO<EOR>\n"
    "<CALL:5>QQ5IJ<QSO_DATE:8>20261206<TIME_ON:4>0925<BAND:3>20m<FREQ:6>14.080"
    "<MODE:4>RTTY<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29<SRX_STRING:3>"
    "031"
    "<ITUZ:2>31<STATE:2>LO<EOR>\n"
    "<CALL:5>QQ6KL<QSO_DATE:8>20261206<TIME_ON:4>0930<BAND:3>40m<FREQ:5>7.010"
    "<MODE:2>CW<RST_SENT:3>599<RST_RCVD:3>599<STX_STRING:2>29"
    "<ITUZ:2>31<STATE:2>LO<EOR>\n";

const char kOwnStation[] = " --call QQ9ZZ --zone 29 --region MA";

// The results up to the score line, worked out by hand. Bands in
// descending order: 40 before 20.
//   40: QQ3EF same region 3 + QQ4GH other 5 = 8 points; zones 30, 31;
//       one CW contact (BPSK63 counts in neither column).
//   20: QQ1AB member 1 + QQ2CD own zone 1 = 2 points; member 123 is one
//       ZMT multiplier; zones 30, 29; one CW, one SSB.
//   Total: 4 stored, 10 points, 1 ZMT, 4 ITU: 10 * (1 + 4) = 50.
const char kResults[] =
    "\t\tZMT CUP 06.12.2026 \r\n"
    "\t\t  \xD3\xF7\xE0\xF1\xF2\xED\xE8\xEA: QQ9ZZ\r\n"  // "Участник"
    "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
    "40\t 2\t 8\t 0\t 2\t 1\t  0\r\n"
    "20\t 2\t 2\t 1\t 2\t 1\t  1\r\n"
    "Total\t 4\t 10\t 1\t 4\t 2\t  1\r\n"
    "\r\n"
    "Score: 10*(1 + 4) = 50\r\n";

const char kCheckReport[] =
    "ZMT CUP UBN file QQ9ZZ\r\n"
    "\r\n"
    "QSO: 14080  RTTY  2026-12-06 0925  QQ9ZZ  599  29  QQ5IJ  599  031 No "
    "contest mode \r\n"
    "QSO: 7010  CW  2026-12-06 0930  QQ9ZZ  599  29  QQ6KL  599  No RX "
    "number\r\n";

// What follows the results: the contacts, the refused ones by reason as
// the check report gives them, and the files read back after the run.
const char kSummary[] =
    "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n"
    "refused: 1 No contest mode, 1 No RX number\n"
    "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

class ZmtcupTest : public ::testing::Test {
 public:
  static int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& dir() const { return dir_; }

 public:
  void SetUp() override {
    char pattern[] = "/tmp/zmtcup-cli-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir_ = pattern;
    Write("Plugins/ZMT_CallHistory.txt", "QQ1AB,123\r\n");
    Write("log.adi", kLog);
  }
  void TearDown() override { Shell("rm -rf '" + dir_ + "'"); }

  void Write(const std::string& relative, const std::string& bytes) {
    const std::string path = dir_ + "/" + relative;
    Shell("mkdir -p \"$(dirname '" + path + "')\"");
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) {
    return ReadFile(dir_ + "/" + relative);
  }
  void Remove(const std::string& relative) {
    std::remove((dir_ + "/" + relative).c_str());
  }

  // Runs the program in the working folder, in the locale the plug-in's
  // home setting uses for dates, with no country file unless a test names
  // one, whatever the machine has installed.
  // `wrapper` runs before the program (a measuring tool, an environment).
  Outcome Zmtcup(const std::string& args, const std::string& in = "",
                 const std::string& wrapper = "") {
    const std::string cwd = in.empty() ? dir_ : dir_ + "/" + in;
    // Runs at once (from several threads) each get files of their own.
    const std::string tag =
        std::to_string(std::hash<std::string>()(args + wrapper));
    const std::string out = dir_ + "/../" + Base() + "." + tag + ".out";
    const std::string err = dir_ + "/../" + Base() + "." + tag + ".err";
    Outcome run;
    run.status = Shell(
        "cd '" + cwd + "' && LC_ALL=ru_RU.UTF-8 ZMTCUP_CTY= " + wrapper +
        " " ZMTCUP_PROGRAM " " + args + " > '" + out + "' 2> '" + err + "'");
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    unlink(out.c_str());
    unlink(err.c_str());
    return run;
  }

  // The files in the working folder, sorted, one a line.
  std::string Files() {
    const std::string list = dir_ + "/../" + Base() + ".files";
    Shell("cd '" + dir_ + "' && find . -type f | sort > '" + list + "'");
    const std::string files = ReadFile(list);
    unlink(list.c_str());
    return files;
  }

 private:
  std::string Base() const { return dir_.substr(dir_.rfind('/') + 1); }
  std::string dir_;
};

inline void Replace(std::string* text, const std::string& from,
             const std::string& to) {
  const std::size_t at = text->find(from);
  ASSERT_NE(std::string::npos, at) << from;
  text->replace(at, from.size(), to);
}

// Splits the score output into the results text up to its score line, the
// credit line that ends it and the summary that follows.
inline void ExpectScoreOutput(const Outcome& run, const std::string& results,
                       const std::string& summary) {
  ASSERT_EQ(0u, run.out.find(results)) << run.out;
  const std::string rest = run.out.substr(results.size());
  const std::size_t creditEnd = rest.find('\n');
  ASSERT_NE(std::string::npos, creditEnd);
  const std::string credit = rest.substr(0, creditEnd);
  EXPECT_FALSE(credit.empty());
  EXPECT_EQ(std::string::npos, credit.find('\r'));
  EXPECT_EQ(summary, rest.substr(creditEnd + 1));
}

}  // namespace zmtcup_test

#endif  // TESTS_HOST_ZMTCUP_FIXTURE_H_

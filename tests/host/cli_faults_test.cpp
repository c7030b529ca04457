// zmtcup under faults: output that cannot be written, a check report in
// the way of a folder, a read-only working folder, a full disk, and runs at
// once in one folder. The summary names only what was written, every
// failure is told with its reason, and the exit status is then 1.

#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <functional>
#include <thread>
#include <vector>

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

bool Root() { return geteuid() == 0; }

std::string ClaimedOf(const std::string& cabrillo) {
  const std::string tag = "\r\nCLAIMED-SCORE: ";
  const std::size_t at = cabrillo.find(tag);
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + tag.size();
  return cabrillo.substr(from, cabrillo.find("\r\n", from) - from);
}

// Runs the program in a mount namespace of its own, after `setup` (a shell
// script run in the working folder); `after` runs there once it ended.
// The mounts vanish with the namespace.
std::string InNamespace(const std::string& setup, const std::string& after) {
  return "unshare -m --propagation private sh -c '" + setup +
         " && cd \"$PWD\" && \"$0\" \"$@\"; status=$?; " + after +
         "; exit $status'";
}

TEST_F(ZmtcupTest, ResultsThatCannotBeWrittenFailTheRun) {
  const Outcome run = Zmtcup(std::string("score log.adi") + kOwnStation, "",
                             "sh -c '\"$0\" \"$@\" >/dev/full'");
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "zmtcup: the results could not be written to standard output: No "
      "space left on device\n",
      run.err);
}

TEST_F(ZmtcupTest, ACheckReportThatCannotBeWrittenIsNamedAndFailsTheRun) {
  ASSERT_EQ(0, mkdir((dir() + "/QQ9ZZ-ubn.txt").c_str(), 0777));
  const Outcome run = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "zmtcup: the check report QQ9ZZ-ubn.txt could not be written: a "
      "folder has its name\n",
      run.err);
  // The summary claims nothing that is not there.
  const std::size_t summary = run.out.find("6 contacts:");
  ASSERT_NE(std::string::npos, summary);
  EXPECT_EQ(
      "6 contacts: 4 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n"
      "written: Plugins/KESTA.ini\n",
      run.out.substr(summary));
}

// The whole folder read-only after an earlier run: nothing is lost, and
// each file the plug-in could not write is named.
TEST_F(ZmtcupTest, ReadOnlyFolderLosesNothingAndSaysSo) {
  if (!Root()) GTEST_SKIP() << "a read-only bind mount needs root";
  ASSERT_EQ(0, Zmtcup(std::string("score log.adi --cabrillo") + kOwnStation)
                   .status);
  Write("log.adi", std::string(kLog).substr(0, std::string(kLog).find(
                                                   "<CALL:5>QQ3EF")));
  const std::string settings = Read("Plugins/KESTA.ini");
  const std::string report = Read("QQ9ZZ-ubn.txt");
  const std::string cabrillo = Read("QQ9ZZ.cbr");
  const Outcome run = Zmtcup(
      std::string("score log.adi --cabrillo") + kOwnStation, "",
      InNamespace("mount --bind \"$PWD\" \"$PWD\" && "
                  "mount -o remount,bind,ro \"$PWD\"",
                  "true"));
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "File not produced: QQ9ZZ.cbr\n"
      "zmtcup: the check report QQ9ZZ-ubn.txt could not be written: "
      "Read-only file system\n"
      "zmtcup: the settings Plugins/KESTA.ini hold Claimed=50, not 6: "
      "Read-only file system\n"
      "zmtcup: the Cabrillo log QQ9ZZ.cbr could not be written: Read-only "
      "file system\n",
      run.err);
  EXPECT_NE(std::string::npos, run.out.find("\nwritten:\n")) << run.out;
  EXPECT_EQ(settings, Read("Plugins/KESTA.ini"));
  EXPECT_EQ(report, Read("QQ9ZZ-ubn.txt"));
  EXPECT_EQ(cabrillo, Read("QQ9ZZ.cbr"));
}

// A full disk (a 64 KB file system filled up): the reports are cut, and
// the run says so instead of counting them as written.
TEST_F(ZmtcupTest, FullDiskIsTold) {
  if (!Root()) GTEST_SKIP() << "mounting a small file system needs root";
  const Outcome run = Zmtcup(
      std::string("score log.adi --cabrillo") + kOwnStation, "",
      InNamespace("tar -cf ../full.tar . && "
                  "mount -t tmpfs -o size=64k tmpfs \"$PWD\" && cd \"$PWD\" && "
                  "tar -xf ../full.tar && rm ../full.tar && "
                  "(dd if=/dev/zero of=filler bs=1k 2>/dev/null; true)",
                  "true"));
  EXPECT_EQ(1, run.status);
  EXPECT_NE(std::string::npos,
            run.err.find("zmtcup: the check report QQ9ZZ-ubn.txt could not "
                         "be written: No space left on device"))
      << run.err;
  EXPECT_NE(std::string::npos,
            run.err.find("zmtcup: the Cabrillo log QQ9ZZ.cbr could not be "
                         "written: No space left on device"))
      << run.err;
}

// Another run holds the folder: --no-wait fails at once, otherwise the run
// waits for it.
TEST_F(ZmtcupTest, OneRunPerFolder) {
  const std::string lockPath = dir() + "/Plugins/zmtcup.lock";
  const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_LE(0, lock);
  ASSERT_EQ(0, flock(lock, LOCK_EX));
  const Outcome refused =
      Zmtcup(std::string("score log.adi --no-wait") + kOwnStation);
  EXPECT_EQ(1, refused.status);
  EXPECT_EQ(
      "zmtcup score: another run works in this folder (it holds "
      "Plugins/zmtcup.lock); try again when it has ended, or leave out "
      "--no-wait to wait for it\n",
      refused.err);
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));

  std::thread release([lock] {
    usleep(300 * 1000);
    flock(lock, LOCK_UN);
  });
  const Outcome waited = Zmtcup(std::string("score log.adi --raw") + kOwnStation);
  release.join();
  close(lock);
  EXPECT_EQ(0, waited.status);
  EXPECT_EQ(
      "zmtcup: another run works in this folder; waiting for it to end\n",
      waited.err);
  ExpectScoreOutput(waited, kResults, kSummary);
}

// Runs at once in one folder, two own stations, round after round: each
// run's files are whole and its own.
TEST_F(ZmtcupTest, ConcurrentRunsKeepEveryFileWhole) {
  std::string other = kLog;
  Write("other.adi", other.substr(0, other.find("<CALL:5>QQ4GH")));
  const Outcome alone = Zmtcup("score other.adi --raw --cabrillo --call QQ8YY "
                               "--zone 29 --region MA");
  ASSERT_EQ(0, alone.status) << alone.err;
  const std::string otherReport = Read("QQ8YY-ubn.txt");
  const std::string otherCabrillo = Read("QQ8YY.cbr");
  const std::string otherScore = ClaimedOf(otherCabrillo);
  ASSERT_EQ(0, Zmtcup(std::string("score log.adi --raw --cabrillo") +
                      kOwnStation)
                   .status);
  const std::string cabrillo = Read("QQ9ZZ.cbr");

  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::thread> runs;
    std::vector<Outcome> outcomes(4);
    for (int i = 0; i < 4; ++i) {
      runs.emplace_back([&, i] {
        const std::string args =
            i % 2 == 0 ? std::string("score log.adi --raw --cabrillo") +
                             kOwnStation
                       : std::string("score other.adi --raw --cabrillo "
                                     "--call QQ8YY --zone 29 --region MA");
        outcomes[i] = Zmtcup(args, "", "ZMTCUP_RUN=" + std::to_string(i));
      });
    }
    for (std::thread& run : runs) run.join();
    for (const Outcome& outcome : outcomes) {
      EXPECT_EQ(0, outcome.status) << outcome.err;
    }
    EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
    EXPECT_EQ(otherReport, Read("QQ8YY-ubn.txt"));
    EXPECT_EQ(cabrillo, Read("QQ9ZZ.cbr"));
    EXPECT_EQ(otherCabrillo, Read("QQ8YY.cbr"));
    // The dialog was cancelled, so the settings hold the score alone: the
    // one of whichever run came last, whole.
    const std::string settings = Read("Plugins/KESTA.ini");
    EXPECT_TRUE(settings == "[Settings]\r\nClaimed=50\r\n" ||
                settings == "[Settings]\r\nClaimed=" + otherScore + "\r\n")
        << settings;
  }
}

// zmtcup report shows a check report only when this run wrote it whole:
// otherwise it names the file and why, exits 1 and writes no page.
TEST_F(ZmtcupTest, ReportWithACheckReportNotThisRunsFails) {
  if (!Root()) GTEST_SKIP() << "the mounts need root";
  const std::string stale =
      "ZMT CUP UBN file QQ9ZZ\r\n\r\nQSO: 7010  CW  2026-11-01 0930  QQ9ZZ  "
      "599  29  QQ7XX  599  No RX number\r\n";
  const struct {
    const char* name;
    std::function<void(ZmtcupTest*)> prepare;
    std::string wrapper;
    std::string message;
  } kCases[] = {
      {"a stale report in a read-only folder",
       [&](ZmtcupTest* t) {
         t->Write("QQ9ZZ-ubn.txt", stale);
         t->Write("Plugins/zmtcup.lock", "");
       },
       InNamespace("mount --bind \"$PWD\" \"$PWD\" && "
                   "mount -o remount,bind,ro \"$PWD\"",
                   "true"),
       "zmtcup report: the check report QQ9ZZ-ubn.txt could not be written: "
       "Read-only file system\n"},
      {"a full folder", [](ZmtcupTest*) {},
       InNamespace("tar -cf ../full.tar . && "
                   "mount -t tmpfs -o size=64k tmpfs \"$PWD\" && cd \"$PWD\" "
                   "&& tar -xf ../full.tar && rm ../full.tar && "
                   "(dd if=/dev/zero of=filler bs=1k 2>/dev/null; true)",
                   "true"),
       "zmtcup report: the check report QQ9ZZ-ubn.txt holds 0 of 2 refused "
       "contacts: No space left on device\n"},
      // A FIFO would hold the run, and the folder, until someone wrote to
      // it; `timeout` turns such a hang into a failure of this test.
      {"a FIFO in its place",
       [](ZmtcupTest* t) {
         mkfifo((t->dir() + "/QQ9ZZ-ubn.txt").c_str(), 0666);
       },
       "timeout 60",
       "zmtcup report: the check report QQ9ZZ-ubn.txt could not be written: "
       "it names a device or a FIFO, not a file\n"},
  };
  const std::string page = dir() + ".page.html";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Remove("QQ9ZZ-ubn.txt");
    std::remove(page.c_str());
    c.prepare(this);
    const Outcome run = Zmtcup(
        "report log.adi -o '" + page + "'" + kOwnStation, "", c.wrapper);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(c.message, run.err);
    EXPECT_EQ("", run.out);
    EXPECT_EQ("<missing>", ReadFile(page));
  }
}

// Standard output closed at start: no file the run opens takes its place,
// and results that cannot be written fail the run.
TEST_F(ZmtcupTest, ClosedStandardOutputFailsTheRunAndTakesNoFile) {
  const struct {
    const char* name;
    std::string args;
    std::string message;
  } kCases[] = {
      {"score", std::string("score log.adi --raw") + kOwnStation,
       "zmtcup: the results could not be written to standard output: Bad "
       "file descriptor\n"},
      {"report", std::string("report log.adi") + kOwnStation,
       "zmtcup: the report could not be written to standard output: Bad "
       "file descriptor\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Remove("Plugins/zmtcup.lock");
    const Outcome run = Zmtcup(c.args, "", "sh -c '\"$0\" \"$@\" >&-'");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(c.message, run.err);
    EXPECT_EQ("", Read("Plugins/zmtcup.lock"));
    EXPECT_EQ(kCheckReport, Read("QQ9ZZ-ubn.txt"));
  }
}

// Memory that runs out ends the run with a message naming the record
// reached, not with an abort. The sanitizers' allocator has limits of its
// own, so this runs on the release build only.
TEST_F(ZmtcupTest, RunningOutOfMemoryNamesTheRecordReached) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the "
                  "limit allows";
#endif
  const std::size_t size = 120 * 1024 * 1024;
  {
    std::ofstream big(dir() + "/big.adi", std::ios::binary);
    big << "<CALL:5>QQ1AB<MODE:2>CW<STX:2>29<SRX:2>30<BAND:3>20m<EOR>\n"
        << "<CALL:" << size << ">" << std::string(size, 'Q') << "<EOR>\n";
  }
  const Outcome run = Zmtcup(
      "score big.adi --call QQ9ZZ --zone 29 --region MA", "",
      "ulimit -v 100000 &&");
  std::remove((dir() + "/big.adi").c_str());
  EXPECT_EQ(1, run.status);
  EXPECT_EQ(
      "zmtcup: out of memory after record 1 of big.adi; the run is "
      "abandoned\n",
      run.err);
  EXPECT_EQ("<missing>", Read("QQ9ZZ-ubn.txt"));
}

}  // namespace
}  // namespace zmtcup_test

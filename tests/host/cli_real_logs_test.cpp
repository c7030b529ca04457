// zmtcup on logs in the shapes other programs write: what each scores and
// what it is told, byte for byte; the zone from a country file; the
// surprises a run says aloud.

#include <string>

#include "zmtcup_fixture.h"

namespace zmtcup_test {
namespace {

// The credit line that ends the results text. SummaryOf relies on it appearing once and on the
// summary following it.
const char kCredit[] = "ZMT CUP contest module, Stats 1.0\n";

// What follows the results text's credit line.
std::string SummaryOf(const std::string& out) {
  const std::size_t at = out.find(kCredit);
  // A marker in place of an empty string makes a missing credit line show up plainly in the
  // comparison.
  if (at == std::string::npos) return "<no credit line>";
  // sizeof counts the closing NUL, so - 1 starts the summary right after the credit's newline.
  return out.substr(at + sizeof kCredit - 1);
}

// Reads a sample log from the test data's real-shaped directory. The test then writes it into the
// run's directory under the same name, so the messages name the file as given.
std::string Copied(const std::string& name) {
  return ReadFile(std::string(ZMT_HOST_TEST_DATA) + "/real-shaped/" + name);
}

// The no-country-file warning's advice.
const char kCtyAdvice[] =
    "; give --cty FILE, a cty.dat country file (Debian's tlf package "
    "installs one in /usr/share/tlf)\n";

// Each case runs score with --raw and its own options, and compares stderr and the summary byte
// for byte. Every run ends with status 0, even when every contact is refused. When a warning kind
// is folded into "(and N more like it)", the hint about --warnings all follows it; the fle case
// shows three distinct warnings and no hint.
TEST_F(ZmtcupTest, LogsOfOtherProgramsScoreWithWarningsThatHelp) {
  // err is a std::string so the cases can build it by concatenating kCtyAdvice onto the text.
  const struct {
    const char* name;
    const char* file;
    const char* args;
    std::string err;
    std::string summary;
  } kCases[] = {
      {"WSJT-X: no contest mode, no ITUZ", "wsjtx-ft8.adi",
       " --zone 29 --region MA",
       std::string("zmtcup: warning: 2 contacts have no ITUZ, and there is no "
                   "country file: handed over in ITU zone 0, the first "
                   "wsjtx-ft8.adi record 1 (QQ1AB)") +
           kCtyAdvice,
       "2 contacts: 0 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n"
       "refused: 2 No contest mode\n"
       "zone 0: 2 contacts without ITUZ handed over in ITU zone 0\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
      {"LoTW: MODE values that end in line breaks", "lotw-report.adi",
       " --zone 29 --region MA",
       std::string(
           "zmtcup: warning: lotw-report.adi: record 1 (line 21), field MODE: "
           "ends in a line break, which is dropped; the value handed over is "
           "'CW' (and 1 more like it)\n"
           "zmtcup: --warnings all lists every warning\n"
           "zmtcup: warning: 1 contact has no ITUZ, and there is no country "
           "file: handed over in ITU zone 0, the first lotw-report.adi record "
           "1 (QQ1AB)") +
           kCtyAdvice,
       "3 contacts: 0 accepted, 3 refused (check report: QQ9ZZ-ubn.txt)\n"
       "refused: 3 No RX number\n"
       "zone 0: 1 contact without ITUZ handed over in ITU zone 0\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
      {"eQSL: BAND without FREQ on every record", "eqsl-inbox.adi",
       " --call QQ9ZZ --zone 29 --region MA",
       std::string(
           "zmtcup: warning: eqsl-inbox.adi: record 1 (line 6), field FREQ: "
           "missing; the lower edge of the band 20M, 14000000 Hz, is handed "
           "over (and 2 more like it)\n"
           "zmtcup: --warnings all lists every warning\n"
           "zmtcup: warning: 3 contacts have no ITUZ, and there is no country "
           "file: handed over in ITU zone 0, the first eqsl-inbox.adi record "
           "1 (QQ1AB)") +
           kCtyAdvice,
       "3 contacts: 0 accepted, 3 refused (check report: QQ9ZZ-ubn.txt)\n"
       "refused: 3 No RX number\n"
       "zone 0: 3 contacts without ITUZ handed over in ITU zone 0\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
      {"QRZ: the same contact imported twice", "qrz-logbook.adi", "", "",
       "3 contacts: 3 accepted, 0 refused (check report: QQ9ZZ-ubn.txt)\n"
       "identical: 1 contact repeats an earlier one in every field and the "
       "module stores it once (the results count one contact fewer), the "
       "first qrz-logbook.adi record 3 as qrz-logbook.adi record 2\n"
       "repeats: 1 (same call, band and mode as an earlier contact; scored "
       "as the module scores them; --repeats lists them)\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
      {"Fast Log Entry: a slipped date, 30 m, a contradicted BAND",
       "fle-contest.adi", " --zone 29 --region MA",
       std::string(
           "zmtcup: warning: fle-contest.adi: record 3 (line 9), field BAND: "
           "the band 30 m is not a band of the contest (160, 80, 40, 20, 15 "
           "and 10 m); the module scores the contact on it all the same\n"
           "zmtcup: warning: fle-contest.adi: record 4 (line 10), field FREQ: "
           "'14.020' MHz lies in the 20 m band, not in BAND '40m'; the "
           "contact is scored on the BAND's band\n"
           "zmtcup: warning: 1 contact lies more than 48 hours from the "
           "middle of the log (2026-12-06 0910), the first fle-contest.adi: "
           "record 2 (line 8) on 2025-12-06 0907; such contacts are scored, "
           "but the contest date comes from the others\n"
           "zmtcup: warning: 5 contacts have no ITUZ, and there is no country "
           "file: handed over in ITU zone 0, the first fle-contest.adi record "
           "1 (QQ1AB)") +
           kCtyAdvice,
       "5 contacts: 5 accepted, 0 refused (check report: QQ9ZZ-ubn.txt)\n"
       "zone 0: 5 contacts without ITUZ handed over in ITU zone 0\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
      {"tlf: SSB lines that declare RST_RCVD one byte too long",
       "tlf-export.adi", " --call QQ9ZZ --zone 29 --region MA",
       std::string(
           "zmtcup: warning: tlf-export.adi: record 2 (line 6), field "
           "RST_RCVD: the value '59<' takes in '<', the start of the next "
           "tag: likely a length error in the log (the declared 3 is too long "
           "by 1), and the next field is lost (and 1 more like it)\n"
           "zmtcup: --warnings all lists every warning\n"
           "zmtcup: warning: 4 contacts have no ITUZ, and there is no country "
           "file: handed over in ITU zone 0, the first tlf-export.adi record "
           "1 (QQ1AB)") +
           kCtyAdvice,
       "4 contacts: 2 accepted, 2 refused (check report: QQ9ZZ-ubn.txt)\n"
       "refused: 2 No RX number\n"
       "zone 0: 4 contacts without ITUZ handed over in ITU zone 0\n"
       "written: QQ9ZZ-ubn.txt, Plugins/KESTA.ini\n"},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Write(c.file, Copied(c.file));
    const Outcome run =
        Zmtcup(std::string("score ") + c.file + " --raw" + c.args);
    EXPECT_EQ(0, run.status);
    EXPECT_EQ(c.err, run.err);
    EXPECT_EQ(c.summary, SummaryOf(run.out));
  }
}

// The results text begins with the contest date 06.12.2026, even though fle-contest.adi's record 2
// is dated 2025; the date is taken from the other contacts.
TEST_F(ZmtcupTest, OneStrayContactDoesNotMoveTheContestDate) {
  Write("fle.adi", Copied("fle-contest.adi"));
  const Outcome run = Zmtcup("score fle.adi --raw --zone 29 --region MA");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(0u, run.out.find("\t\tZMT CUP 06.12.2026 \r\n")) << run.out;
}

// --warnings all unfolds the FREQ warnings, one per record, each with its band's lower edge: 20M
// at 14000000 Hz, 40M at 7000000 Hz and 80M at 3500000 Hz. Because nothing is folded, the hint
// line does not appear.
TEST_F(ZmtcupTest, WarningsAllListsEveryOne) {
  Write("eqsl.adi", Copied("eqsl-inbox.adi"));
  const Outcome run = Zmtcup(
      "score eqsl.adi --warnings all --call QQ9ZZ --zone 29 --region MA");
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(
      std::string(
          "zmtcup: warning: eqsl.adi: record 1 (line 6), field FREQ: missing; "
          "the lower edge of the band 20M, 14000000 Hz, is handed over\n"
          "zmtcup: warning: eqsl.adi: record 2 (line 7), field FREQ: missing; "
          "the lower edge of the band 40M, 7000000 Hz, is handed over\n"
          "zmtcup: warning: eqsl.adi: record 3 (line 8), field FREQ: missing; "
          "the lower edge of the band 80M, 3500000 Hz, is handed over\n"
          "zmtcup: warning: 3 contacts have no ITUZ, and there is no country "
          "file: handed over in ITU zone 0, the first eqsl.adi record 1 "
          "(QQ1AB)") +
          kCtyAdvice,
      run.err);
  // A bad option value ends with status 2, apart from the status 1 of faults found while running.
  const Outcome wrong = Zmtcup("score eqsl.adi --warnings some");
  EXPECT_EQ(2, wrong.status);
  EXPECT_NE(std::string::npos,
            wrong.err.find("--warnings 'some' is neither kinds nor all"))
      << wrong.err;
}

// The operator's page groups the warnings as the run tells them and names
// the contacts that went to the module in zone 0; the run tells the same.
TEST_F(ZmtcupTest, ThePageShowsTheWarningsByKindAndTheContactsInZoneZero) {
  // report and score read the same log with the same station options, so both must print the same
  // stderr.
  Write("eqsl.adi", Copied("eqsl-inbox.adi"));
  const std::string station = " --call QQ9ZZ --zone 29 --region MA";
  const Outcome score = Zmtcup("score eqsl.adi" + station);
  const Outcome page = Zmtcup("report eqsl.adi" + station);
  EXPECT_EQ(0, page.status) << page.err;
  EXPECT_EQ(score.err, page.err);
  // The page folds the warnings the same way the run does, and heads the zone-0 list with its
  // count.
  EXPECT_NE(std::string::npos,
            page.out.find(
                "<ul id=\"warnings\">\n"
                "<li><bdi>eqsl.adi: record 1 (line 6), field FREQ: missing; "
                "the lower edge of the band 20M, 14000000 Hz, is handed over "
                "(and 2 more like it)</bdi></li>\n</ul>\n"
                "<h3>Contacts in ITU zone 0: 3</h3>\n"))
      << page.out;
  // Each contact handed over in zone 0 gets its own list entry, in record order.
  EXPECT_NE(std::string::npos,
            page.out.find("<ul id=\"zone-zero\">\n"
                          "<li><bdi>eqsl.adi record 1 (QQ1AB)</bdi></li>\n"
                          "<li><bdi>eqsl.adi record 2 (QQ2CD)</bdi></li>\n"
                          "<li><bdi>eqsl.adi record 3 (QQ3EF)</bdi></li>\n"
                          "</ul>\n"))
      << page.out;
}

// The demo log without its ITUZ fields, and a country file that knows each
// of its calls with the zone the demo gives it.
class DemoZonesTest : public ZmtcupTest {
 protected:
  // Builds three inputs from the demo log. demo.adi is an unchanged copy. demo-no-ituz.adi has
  // every ITUZ field cut out. demo-cty.dat lists each call as an exact-call entry, =CALL[zone],
  // carrying the zone that the demo record gave. The call history goes into Plugins as well.
  void SetUp() override {
    ZmtcupTest::SetUp();
    Write("Plugins/ZMT_CallHistory.txt",
          ReadFile(std::string(ZMT_EXAMPLES_DIR) +
                   "/Plugins/ZMT_CallHistory.txt"));
    demo_ = ReadFile(std::string(ZMT_EXAMPLES_DIR) + "/zmt-cup-demo.adi");
    Write("demo.adi", demo_);
    std::string withoutZones;
    std::string calls;
    std::size_t at = 0;
    // Each pass copies the text up to the next <ITUZ:n>value and then skips that field. Once no
    // tag is left, substr copies the rest of the log and the loop ends.
    for (;;) {
      const std::size_t tag = demo_.find("<ITUZ:", at);
      withoutZones += demo_.substr(at, tag - at);
      if (tag == std::string::npos) break;
      const std::size_t close = demo_.find('>', tag);
      // Worked example: for "<ITUZ:2>29" the digits start at tag + 6, size is 2, zone is "29", and
      // at moves past "29".
      const std::size_t size =
          std::stoul(demo_.substr(tag + 6, close - tag - 6));
      const std::string zone = demo_.substr(close + 1, size);
      // The record's call is the last CALL before the zone.
      const std::size_t call = demo_.rfind("<CALL:", tag);
      const std::size_t callClose = demo_.find('>', call);
      // The CALL length is read the same way. Entries are joined with ",\n", and the list is
      // closed with ";" when the file is written.
      const std::size_t callSize =
          std::stoul(demo_.substr(call + 6, callClose - call - 6));
      calls += (calls.empty() ? "    =" : ",\n    =") +
               demo_.substr(callClose + 1, callSize) + "[" + zone + "]";
      // One count per ITUZ field, which the test asserts is one per record.
      ++contacts_;
      at = close + 1 + size;
    }
    Write("demo-no-ituz.adi", withoutZones);
    // The entity line gives eight fields, each ended by ':', which is the shape bad-cty.dat is
    // refused for lacking.
    Write("demo-cty.dat",
          "Demo land:  14:  29:  EU:   51.00:   -10.00:    -1.0:  QQ:\n" +
              calls + ";\n");
  }

  // The demo log's text, kept for the loop that strips its zones.
  std::string demo_;
  // The number of ITUZ fields cut out, which is also the number of country-file entries.
  std::size_t contacts_ = 0;
};

// Checks the demo's score first: 69 + 63 = 132, and 737 × 132 = 97284.
TEST_F(DemoZonesTest, WithoutItuzTheCountryFileGivesTheDemosScore) {
  // Every record of the demo gives its zone.
  ASSERT_EQ(321u, contacts_);
  const Outcome demo = Zmtcup("score demo.adi --raw");
  ASSERT_EQ(0, demo.status) << demo.err;
  const std::string results = demo.out.substr(0, demo.out.find(kCredit));
  EXPECT_NE(std::string::npos,
            results.find("Score: 737*(69 + 63) = 97284\r\n"));

  // Given the country file, the zone-less log reproduces the same results text (find == 0) and the
  // same stderr.
  const Outcome zoned =
      Zmtcup("score demo-no-ituz.adi --raw --cty demo-cty.dat");
  EXPECT_EQ(0, zoned.status) << zoned.err;
  EXPECT_EQ(demo.err, zoned.err);
  EXPECT_EQ(0u, zoned.out.find(results));
  // The same summary, the log named as given, with the zones' line after
  // the refused contacts.
  std::string summary = SummaryOf(demo.out);
  // "demo.adi " with its space is searched, but only the 8 characters of the name are replaced. at
  // then moves past the 16 inserted characters so the new name is not scanned again.
  for (std::size_t at = 0;
       (at = summary.find("demo.adi ", at)) != std::string::npos;) {
    summary.replace(at, 8, "demo-no-ituz.adi");
    at += 16;
  }
  // The zones line goes right after the line that starts "refused: ", at the character following
  // that line's newline.
  const std::size_t refused = summary.find("\nrefused: ");
  ASSERT_NE(std::string::npos, refused);
  summary.insert(summary.find('\n', refused + 1) + 1,
                 "zones: " + std::to_string(contacts_) +
                     " contacts without ITUZ took the ITU zone from the "
                     "country file demo-cty.dat\n");
  EXPECT_EQ(summary, SummaryOf(zoned.out));

  // Without a country file every worked zone is 0, and the run says so.
  const Outcome bare = Zmtcup("score demo-no-ituz.adi --raw");
  // Every contact now counts in zone 0, so the score falls to 72975. stderr is the demo's plus one
  // zone warning, naming the first record's call.
  EXPECT_EQ(0, bare.status);
  EXPECT_NE(std::string::npos, bare.out.find("= 72975\r\n")) << bare.out;
  EXPECT_EQ(demo.err + "zmtcup: warning: " + std::to_string(contacts_) +
                " contacts have no ITUZ, and there is no country file: "
                "handed over in ITU zone 0, the first demo-no-ituz.adi "
                "record 1 (QQ1SVZ)" +
                kCtyAdvice,
            bare.err);
}

// An unreadable or malformed country file stops the run with status 1, prints nothing on stdout,
// and leaves the directory as it was.
TEST_F(DemoZonesTest, ACountryFileThatCannotBeReadStopsTheRun) {
  Write("bad-cty.dat", "not a country file\n");
  const struct {
    const char* name;
    const char* args;
    const char* err;
  } kCases[] = {
      {"missing", "score demo.adi --cty none.dat",
       "zmtcup: none.dat: cannot be read: "},
      {"no such format", "score demo.adi --cty bad-cty.dat",
       "zmtcup: bad-cty.dat: not a country file (cty.dat): line 1: an "
       "entity's line needs eight fields, each ended by ':'\n"},
  };
  // A snapshot of the directory before any case runs, so each case can show that it wrote nothing.
  const std::string before = Files();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Zmtcup(c.args);
    EXPECT_EQ(1, run.status);
    // Only the message's opening is compared, because the "cannot be read" text is followed by
    // more.
    EXPECT_EQ(0u, run.err.find(c.err)) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_EQ(before, Files());
  }
  // Giving both options is a usage error, status 2, raised before either country file is read.
  const Outcome both = Zmtcup("score demo.adi --cty bad-cty.dat --no-cty");
  EXPECT_EQ(2, both.status);
  EXPECT_NE(std::string::npos,
            both.err.find("--cty and --no-cty exclude each other"));
}

}  // namespace
}  // namespace zmtcup_test

#include "committee/cross_check.h"

#include <gtest/gtest.h>

#include "committee/one_edit_index.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

std::string Listing(const sim::Contest& contest,
                    const std::vector<sim::Expected>& items) {
  std::string text;
  for (const sim::Expected& e : items)
    text += "  " + sim::Describe(contest, e) + "\n";
  return text.empty() ? "  (none)\n" : text;
}

TEST(CrossCheckTest, SimulatedContestGivesExactlyTheInjectedFaults) {
  struct Case {
    const char* name;
    sim::Options options;
  };
  auto options = [](uint32_t seed, int stations, int silent, int contacts,
                    int faults) {
    sim::Options o;
    o.seed = seed;
    o.stations = stations;
    o.silentStations = silent;
    o.contacts = contacts;
    o.startSeconds = 46361LL * 86400 + 12 * 3600;  // 2026-12-05 12:00
    o.bustedCalls = o.droppedContacts = o.wrongExchanges = o.clocksOff =
        o.oneSided = faults;
    return o;
  };
  const Case cases[] = {
      {"one fault of each kind", options(1, 12, 2, 200, 1)},
      {"several of each in a busier contest", options(7, 40, 4, 3000, 6)},
      {"every station sends a log", options(11, 20, 0, 800, 3)},
      {"no faults: nothing but confirmations", options(5, 15, 3, 400, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::Contest contest = sim::Simulate(c.options);
    const int faults = 2 * c.options.bustedCalls + c.options.droppedContacts +
                       c.options.wrongExchanges + 2 * c.options.clocksOff +
                       c.options.oneSided;
    // The generator put in every fault asked for (a busted call and a clock
    // fault are seen from both sides).
    ASSERT_EQ(static_cast<std::size_t>(faults), contest.expected.size());

    const CrossCheck check = CrossCheckLogs(sim::CheckLogs(contest), {});
    const std::vector<sim::Expected> found = sim::FindingsOf(check);
    EXPECT_EQ(contest.expected, found)
        << "expected:\n"
        << Listing(contest, contest.expected) << "found:\n"
        << Listing(contest, found);

    // The two sides of a bust name each other, and the contact that holds
    // the wrong call is the miscopying side's.
    for (const sim::Expected& e : contest.expected) {
      if (e.finding != sim::Finding::kBustedByThisLog) continue;
      const ContactVerdict& v = check.verdicts[e.log][e.contact];
      ASSERT_GE(v.partnerContact, 0);
      const ContactVerdict& other =
          check.verdicts[v.partnerLog][v.partnerContact];
      EXPECT_EQ(Verdict::kBustedCall, other.verdict);
      EXPECT_EQ(Miscopied::kByOtherLog, other.miscopied);
      EXPECT_EQ(e.log, other.partnerLog);
      EXPECT_EQ(e.contact, other.partnerContact);
      const std::string& wrong = contest.logs[e.log].contacts[e.contact].call;
      const int station = contest.logs[v.partnerLog].station;
      EXPECT_TRUE(OneEditApart(wrong, contest.stations[station].call));
      EXPECT_NE(wrong, contest.stations[station].call);
    }
    // A clock fault names the 10 minutes on both sides, with opposite signs.
    for (const sim::Expected& e : contest.expected) {
      if (e.finding != sim::Finding::kTimeShift) continue;
      const ContactVerdict& v = check.verdicts[e.log][e.contact];
      EXPECT_EQ(600, v.shiftSeconds < 0 ? -v.shiftSeconds : v.shiftSeconds);
    }
  }
}

// Two stations' logs written by hand: A is "QQ1AAA", B is "QQ2BBB".
struct Side {
  std::string call, band, mode, exchSent, exchReceived;
  int minute = 0;  // -1: no time
};

CheckContact Make(const Side& s) {
  CheckContact c;
  c.call = s.call;
  c.band = s.band;
  c.mode = s.mode;
  c.exchSent = s.exchSent;
  c.exchReceived = s.exchReceived;
  c.hasTime = s.minute >= 0;
  c.time = 46361LL * 86400 + s.minute * 60;
  return c;
}

// "C" confirmed, "N" not in log, "B" busted call ("B<" miscopied by this
// log, "B>" by the other), "T" time shift, "U" unverifiable; "+X" an
// exchange mismatch beside it.
std::string Codes(const CrossCheck& check, std::size_t log) {
  std::string codes;
  for (const ContactVerdict& v : check.verdicts[log]) {
    if (!codes.empty()) codes += ' ';
    const char* names = "UCNBT";
    codes += names[static_cast<int>(v.verdict)];
    if (v.miscopied == Miscopied::kByThisLog) codes += '<';
    if (v.miscopied == Miscopied::kByOtherLog) codes += '>';
    if (v.exchangeMismatch) codes += "+X";
  }
  return codes;
}

TEST(CrossCheckTest, RulesOnTwoLogs) {
  struct Case {
    const char* name;
    std::vector<Side> a, b;
    const char* aCodes;
    const char* bCodes;
  };
  const Case cases[] = {
      {"same minute, exchanges as sent",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       "C",
       "C"},
      {"five minutes apart is inside the window",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 15}},
       "C",
       "C"},
      {"six minutes apart is a time shift on both sides",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 16}},
       "T",
       "T"},
      {"sixty minutes apart is still a time shift",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 70}},
       "T",
       "T"},
      {"sixty-one minutes apart is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 71}},
       "N",
       "N"},
      {"another band is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "40", "CW", "16", "29", 10}},
       "N",
       "N"},
      {"another mode is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 10}},
       "N",
       "N"},
      {"USB is phone like SSB, BPSK62 is PSK like BPSK63",
       {{"QQ2BBB", "20", "USB", "29", "16", 10},
        {"QQ2BBB", "15", "BPSK62", "29", "16", 20}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 10},
        {"QQ1AAA", "15", "BPSK63", "16", "29", 20}},
       "C C",
       "C C"},
      {"received exchange differs on the receiving side only",
       {{"QQ2BBB", "20", "CW", "29", "61", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       "C+X",
       "C"},
      {"029 and 29 are one exchange, case does not count",
       {{"QQ2BBB", "20", "CW", "029", "m7", 10}},
       {{"QQ1AAA", "20", "CW", "M7", "29", 10}},
       "C",
       "C"},
      {"A miscopied B's call: busted on both, A the miscopying side",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 11}},
       "B<",
       "B>"},
      {"B miscopied A's call (an extra letter): busted on both, B miscopied",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAAA", "20", "CW", "16", "29", 10}},
       "B>",
       "B<"},
      {"a letter dropped from A's call, five minutes apart",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AA", "20", "CW", "16", "29", 15}},
       "B>",
       "B<"},
      {"both sides of a bust get the exchange test",
       {{"QQ2BXB", "20", "CW", "29", "61", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       "B<+X",
       "B>"},
      {"a call one edit off on another mode is no bust",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 10}},
       "U",
       "N"},
      {"a call one edit off outside the window is no bust",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 30}},
       "U",
       "N"},
      {"a station that sent no log cannot be checked",
       {{"QQ9ZZZ", "20", "CW", "29", "16", 10}},
       {},
       "U",
       ""},
      {"a contact without a time cannot be checked",
       {{"QQ2BBB", "20", "CW", "29", "16", -1}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       "U",
       "N"},
      {"a repeat in one log pairs with the nearer, the other is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ2BBB", "20", "CW", "29", "16", 40}},
       {{"QQ1AAA", "20", "CW", "16", "29", 38}},
       "N C",
       "C"},
      {"the log's own call is not checked",
       {{"QQ1AAA", "20", "CW", "29", "29", 10}},
       {},
       "U",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CheckLog> logs(2);
    logs[0].call = "QQ1AAA";
    logs[1].call = "QQ2BBB";
    for (const Side& s : c.a) logs[0].contacts.push_back(Make(s));
    for (const Side& s : c.b) logs[1].contacts.push_back(Make(s));
    const CrossCheck check = CrossCheckLogs(logs, {});
    EXPECT_EQ(c.aCodes, Codes(check, 0));
    EXPECT_EQ(c.bCodes, Codes(check, 1));
  }
}

TEST(CrossCheckTest, WindowIsAnOption) {
  std::vector<CheckLog> logs(2);
  logs[0].call = "QQ1AAA";
  logs[1].call = "QQ2BBB";
  logs[0].contacts.push_back(Make({"QQ2BBB", "20", "CW", "29", "16", 10}));
  logs[1].contacts.push_back(Make({"QQ1AAA", "20", "CW", "16", "29", 18}));
  CrossCheckOptions wide;
  wide.windowSeconds = 10 * 60;
  EXPECT_EQ("C", Codes(CrossCheckLogs(logs, wide), 0));
  EXPECT_EQ("T", Codes(CrossCheckLogs(logs, {}), 0));
}

TEST(CrossCheckTest, SecondLogOfAStationIsCheckedButNotPairedWith) {
  std::vector<CheckLog> logs(3);
  logs[0].call = "QQ1AAA";
  logs[1].call = "QQ2BBB";
  logs[2].call = "QQ1AAA";  // the same station again
  logs[0].contacts.push_back(Make({"QQ2BBB", "20", "CW", "29", "16", 10}));
  logs[1].contacts.push_back(Make({"QQ1AAA", "20", "CW", "16", "29", 10}));
  logs[2].contacts.push_back(Make({"QQ2BBB", "20", "CW", "29", "16", 10}));
  const CrossCheck check = CrossCheckLogs(logs, {});
  EXPECT_EQ("C", Codes(check, 0));
  EXPECT_EQ("C", Codes(check, 1));
  EXPECT_EQ("C", Codes(check, 2));
  EXPECT_EQ(0, check.verdicts[1][0].partnerLog);
  EXPECT_EQ(0, check.primaryLog[2]);
}

TEST(CrossCheckTest, CountsOfOneLog) {
  std::vector<ContactVerdict> verdicts(6);
  verdicts[0].verdict = Verdict::kConfirmed;
  verdicts[1].verdict = Verdict::kConfirmed;
  verdicts[1].exchangeMismatch = true;
  verdicts[2].verdict = Verdict::kNotInLog;
  verdicts[3].verdict = Verdict::kBustedCall;
  verdicts[4].verdict = Verdict::kTimeShift;
  verdicts[4].exchangeMismatch = true;
  const CheckCounts counts = CountVerdicts(verdicts);
  EXPECT_EQ(1, counts.confirmed);
  EXPECT_EQ(1, counts.notInLog);
  EXPECT_EQ(1, counts.bustedCall);
  EXPECT_EQ(2, counts.exchangeMismatch);
  EXPECT_EQ(1, counts.timeShift);
  EXPECT_EQ(1, counts.unverifiable);
}

TEST(OneEditTest, Distances) {
  struct Case {
    const char* a;
    const char* b;
    bool oneEdit;
  };
  const Case cases[] = {
      {"QQ1ABC", "QQ1ABD", true},  {"QQ1ABC", "QQ1AB", true},
      {"QQ1ABC", "QQ1ABCD", true}, {"QQ1ABC", "Q1ABC", true},
      {"QQ1ABC", "QQ1ABC", false}, {"QQ1ABC", "QQ1BAC", false},
      {"QQ1ABC", "QQ2ABD", false}, {"", "Q", true},
      {"QQ1ABC", "QQ1A", false},
  };
  OneEditIndex index;
  index.Add("QQ1ABC", 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.oneEdit, OneEditApart(c.a, c.b));
    EXPECT_EQ(c.oneEdit, OneEditApart(c.b, c.a));
    if (std::string(c.a) == "QQ1ABC") {
      EXPECT_EQ(c.oneEdit ? std::vector<int32_t>{7} : std::vector<int32_t>{},
                index.Near(c.b));
    }
  }
}

TEST(SameExchangeTest, Forms) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"29", "29", true},  {"029", "29", true}, {" 29 ", "29", true},
      {"29", "28", false}, {"M7", "m7", true},  {"0", "000", true},
      {"", "", true},      {"", "0", false},    {"12A", "012A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.a + "' / '" + c.b + "'");
    EXPECT_EQ(c.same, SameExchange(c.a, c.b));
  }
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

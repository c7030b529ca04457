/*
 * Checks CrossCheckLogs in two ways: simulated contests must give exactly the faults the generator
 * put in, and hand-built logs pin each rule to an expected verdict string. For the simulated
 * contests, the two sides of each bust must point at each other, and each clock estimate must lie
 * within the clock spread of the true offset. Side, Make and Logs build CheckLogs for two or three
 * stations, and Codes turns each log's verdicts into one letter per contact with mismatch marks,
 * so each case reads as its expected codes. Further tests cover an hour-off clock in a round
 * robin, one-to-one pairing of dense contacts, the period and window options, repeated and
 * superseded logs of one station, and CountVerdicts. Tables then test the call-distance helpers
 * OneEditApart, OneSlipApart and OneEditIndex, and SameExchange.
 */
#include "committee/cross_check.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "committee/one_edit_index.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace report {
namespace {

// Empty lists print as (none), so a failure message shows both sides even when nothing was found
// or nothing was expected.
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
  // Every case gets `faults` of each of the five basic fault kinds; noisy raises the busts and
  // adds clock spread, clocks off by minutes and by hours, call suffixes and the remaining fault
  // kinds.
  auto options = [](uint32_t seed, int stations, int silent, int contacts,
                    int faults, bool noisy = false) {
    sim::Options o;
    o.seed = seed;
    o.stations = stations;
    o.silentStations = silent;
    o.contacts = contacts;
    o.startSeconds = 46361LL * 86400 + 12 * 3600;  // 2026-12-05 12:00
    o.bustedCalls = o.droppedContacts = o.wrongExchanges = o.clocksOff =
        o.oneSided = faults;
    if (noisy) {
      o.bustedCalls = 2 * 6 * faults;  // every kind, twice
      o.suffixPercent = 15;
      o.clockSpreadSeconds = 50;
      o.clocksMinutesOffPercent = 10;
      o.clocksHoursOffPercent = 5;
      o.bandSlips = o.modeSlips = o.doubleEntries = o.regionErrors =
          o.zoneErrors = o.memberErrors = o.uniqueCalls = faults;
    }
    return o;
  };
  const Case cases[] = {
      {"one fault of each kind", options(1, 12, 2, 200, 1)},
      {"several of each in a busier contest", options(7, 40, 4, 3000, 6)},
      {"every station sends a log", options(11, 20, 0, 800, 3)},
      {"no faults: nothing but confirmations", options(5, 15, 3, 400, 0)},
      {"clocks off by minutes and hours, every kind of fault",
       options(3, 80, 6, 8000, 3, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sim::Contest contest = sim::Simulate(c.options);
    const sim::Options& o = c.options;
    // Worked: the first case, faults = 1, expects 2 + 1 + 1 + 2 + 1 = 7 findings; the noisy case,
    // faults = 3, expects 72 from its 36 busts, 6 from clocks, 6 from member errors and 3 for each
    // of the nine other kinds, 111 in all.
    const int faults = 2 * o.bustedCalls + o.droppedContacts +
                       o.wrongExchanges + 2 * o.clocksOff + o.oneSided +
                       o.bandSlips + o.modeSlips + o.doubleEntries +
                       o.regionErrors + o.zoneErrors + 2 * o.memberErrors +
                       o.uniqueCalls;
    // The generator put in every fault asked for (a busted call and a clock
    // fault are seen from both sides, a member's number received wrong is
    // an exchange mismatch as well).
    ASSERT_EQ(static_cast<std::size_t>(faults), contest.expected.size());

    const CrossCheck check = CrossCheckLogs(sim::CheckLogs(contest), {});
    const std::vector<sim::Expected> found = sim::FindingsOf(check);
    // Compared as vectors, so the findings must match in order as well as in content.
    EXPECT_EQ(contest.expected, found)
        << "expected:\n"
        << Listing(contest, contest.expected) << "found:\n"
        << Listing(contest, found);

    // The two sides of a bust name each other, and the contact that holds
    // the wrong call is the miscopying side's.
    for (const sim::Expected& e : contest.expected) {
      // Only the miscopying side's findings are walked; each must name a partner contact, and that
      // partner must be marked busted by the other log and point straight back.
      if (e.finding != sim::Finding::kBustedByThisLog) continue;
      const ContactVerdict& v = check.verdicts[e.log][e.contact];
      ASSERT_GE(v.partnerContact, 0);
      const ContactVerdict& other =
          check.verdicts[v.partnerLog][v.partnerContact];
      EXPECT_EQ(Verdict::kBustedCall, other.verdict);
      EXPECT_EQ(Miscopied::kByOtherLog, other.miscopied);
      EXPECT_EQ(e.log, other.partnerLog);
      EXPECT_EQ(e.contact, other.partnerContact);
      // The call as logged must be one slip from the call of the station it was paired with, and
      // must not equal it.
      const std::string& wrong = contest.logs[e.log].contacts[e.contact].call;
      const int station = contest.logs[v.partnerLog].station;
      EXPECT_TRUE(OneSlipApart(wrong, contest.stations[station].call));
      EXPECT_NE(wrong, contest.stations[station].call);
    }
    // What is left of each log's clock error once corrected.
    auto left = [&](int log) {
      return contest.stations[contest.logs[log].station].clockOffsetSeconds -
             check.clockOffsetSeconds[log];
    };
    // A clock fault names the 10 minutes on both sides, with opposite signs.
    for (const sim::Expected& e : contest.expected) {
      if (e.finding != sim::Finding::kTimeShift) continue;
      const ContactVerdict& v = check.verdicts[e.log][e.contact];
      // Subtracting the difference of the two logs' residual clock errors leaves the injected
      // shift; when both clocks are estimated exactly, shiftSeconds itself must be plus or minus
      // 600.
      const int shift = v.shiftSeconds - (left(e.log) - left(v.partnerLog));
      EXPECT_EQ(600, shift < 0 ? -shift : shift);
    }
    // Every clock a minute or more off is found, as near as the other
    // clocks allow; one that is less may be taken as right.
    for (std::size_t l = 0; l < contest.logs.size(); ++l) {
      const int32_t offset =
          contest.stations[contest.logs[l].station].clockOffsetSeconds;
      const int32_t spread = c.options.clockSpreadSeconds;
      SCOPED_TRACE(contest.stations[contest.logs[l].station].call);
      // An estimate of zero means the clock was taken as right, which is allowed only when the
      // true offset is under 60 seconds plus the spread: under 110 in the noisy case and under 60
      // where the spread is 0. Any other estimate must lie within the spread of the true offset,
      // so it must be exact when the spread is 0.
      if (check.clockOffsetSeconds[l] == 0) {
        EXPECT_LT(std::abs(offset), 60 + spread);
      } else {
        EXPECT_LE(std::abs(offset - check.clockOffsetSeconds[l]), spread);
      }
    }
  }
}

// Stations' logs written by hand: A is "QQ1AAA" (zone 29, region MO), B
// is "QQ2BBB" (zone 16, region SP), C is "QQ3CCC" unless named.
struct Side {
  std::string call, band, mode, exchSent, exchReceived;
  int minute = 0;  // -1: no time
  // The worked station's region and zone as this log holds them.
  std::string region = "";
  int32_t zone = 0;
};

CheckContact Make(const Side& s) {
  CheckContact c;
  c.call = s.call;
  c.band = s.band;
  c.mode = s.mode;
  c.exchSent = s.exchSent;
  c.exchReceived = s.exchReceived;
  // A minute of -1 clears hasTime; time is still filled in, one minute before the day's start, and
  // such a contact is expected to come out unverifiable.
  c.hasTime = s.minute >= 0;
  c.time = 46361LL * 86400 + s.minute * 60;
  c.region = s.region;
  c.zone = s.zone;
  return c;
}

std::vector<CheckLog> Logs(const std::vector<Side>& a,
                           const std::vector<Side>& b,
                           const std::vector<Side>& c = {},
                           const char* cCall = "QQ3CCC") {
  // A third log is built only when it has contacts, and it gets a call but no own zone or region.
  std::vector<CheckLog> logs(c.empty() ? 2 : 3);
  logs[0].call = "QQ1AAA";
  logs[0].ownZone = 29;
  logs[0].ownRegion = "MO";
  logs[1].call = "QQ2BBB";
  logs[1].ownZone = 16;
  logs[1].ownRegion = "SP";
  for (const Side& s : a) logs[0].contacts.push_back(Make(s));
  for (const Side& s : b) logs[1].contacts.push_back(Make(s));
  if (!c.empty()) {
    logs[2].call = cCall;
    for (const Side& s : c) logs[2].contacts.push_back(Make(s));
  }
  return logs;
}

// "C" confirmed, "N" not in log, "B" busted call ("B<" miscopied by this
// log, "B>" by the other), "T" time shift, "W" wrong band, "M" wrong mode,
// "D" duplicate, "Q" unique, "O" out of period, "U" unverifiable; beside
// it "+X" an exchange mismatch, "+#" a member number mismatch, "+R" a
// region mismatch, "+Z" a zone mismatch.
std::string Codes(const CrossCheck& check, std::size_t log) {
  std::string codes;
  for (const ContactVerdict& v : check.verdicts[log]) {
    if (!codes.empty()) codes += ' ';
    // Indexed by the Verdict's integer value, so these letters must follow the enum's order,
    // starting with U for the value a default ContactVerdict holds.
    const char* names = "UCNBTWMDQO";
    codes += names[static_cast<int>(v.verdict)];
    if (v.miscopied == Miscopied::kByThisLog) codes += '<';
    if (v.miscopied == Miscopied::kByOtherLog) codes += '>';
    if (v.exchangeMismatch) codes += "+X";
    if (v.memberMismatch) codes += "+#";
    if (v.regionMismatch) codes += "+R";
    if (v.zoneMismatch) codes += "+Z";
  }
  return codes;
}

TEST(CrossCheckTest, RulesOnTwoLogs) {
  struct Case {
    const char* name;
    std::vector<Side> a, b, c;
    const char* aCodes;
    const char* bCodes;
    const char* cCodes;
    const char* cCall = "QQ3CCC";
  };
  // Read together, the timing cases set the rules: up to five minutes apart confirms, six to sixty
  // minutes is a time shift on both sides, and sixty-one is not in log. A band or mode slip is
  // charged only to the side whose neighbouring contacts disagree with it. A call one slip away is
  // taken as a bust only when the exchange agrees, the mode is the same and the time is inside the
  // window; otherwise it stays unique and the other side is not in log.
  const Case cases[] = {
      {"same minute, exchanges as sent",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       {},
       "C",
       "C",
       ""},
      {"five minutes apart is inside the window",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 15}},
       {},
       "C",
       "C",
       ""},
      {"six minutes apart is a time shift on both sides",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 16}},
       {},
       "T",
       "T",
       ""},
      {"sixty minutes apart is still a time shift",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 70}},
       {},
       "T",
       "T",
       ""},
      {"sixty-one minutes apart is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 71}},
       {},
       "N",
       "N",
       ""},
      {"another band with no neighbours to tell: neither is charged",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "40", "CW", "16", "29", 10}},
       {},
       "C",
       "C",
       ""},
      {"another band: B's own contacts around it were on 20 m",
       {{"QQ8ONE", "20", "CW", "29", "16", 8},
        {"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ8TWO", "20", "CW", "29", "16", 12}},
       {{"QQ9ONE", "20", "CW", "16", "29", 9},
        {"QQ1AAA", "40", "CW", "16", "29", 10},
        {"QQ9TWO", "20", "CW", "16", "29", 11}},
       {},
       "Q C Q",
       "Q W Q",
       ""},
      {"another mode: A's own contacts around it were in SSB",
       {{"QQ8ONE", "20", "SSB", "29", "16", 5},
        {"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ8TWO", "20", "USB", "29", "16", 14}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 11}},
       {},
       "Q M Q",
       "C",
       ""},
      {"another band and another mode is not in log",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "40", "SSB", "16", "29", 10}},
       {},
       "N",
       "N",
       ""},
      {"USB is phone like SSB, BPSK62 is PSK like BPSK63",
       {{"QQ2BBB", "20", "USB", "29", "16", 10},
        {"QQ2BBB", "15", "BPSK62", "29", "16", 20}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 10},
        {"QQ1AAA", "15", "BPSK63", "16", "29", 20}},
       {},
       "C C",
       "C C",
       ""},
      {"received exchange differs on the receiving side only",
       {{"QQ2BBB", "20", "CW", "29", "61", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       {},
       "C+X",
       "C",
       ""},
      {"an exchange other than the sender's zone is its member number",
       {{"QQ2BBB", "20", "CW", "29", "108", 10}},
       {{"QQ1AAA", "20", "CW", "107", "29", 10}},
       {},
       "C+X+#",
       "C",
       ""},
      {"029 and 29 are one exchange, case does not count",
       {{"QQ2BBB", "20", "CW", "029", "m7", 10}},
       {{"QQ1AAA", "20", "CW", "M7", "29", 10}},
       {},
       "C",
       "C",
       ""},
      {"region and zone against what the worked station's log says",
       {{"QQ2BBB", "20", "CW", "29", "16", 10, "SP", 16},
        {"QQ2BBB", "40", "CW", "29", "16", 20, "sp", 17}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10, "MA", 29},
        {"QQ1AAA", "40", "CW", "16", "29", 20, "", 0}},
       {},
       "C C+Z",
       "C+R C",
       ""},
      {"A miscopied B's call: busted on both, A the miscopying side",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 11}},
       {},
       "B<",
       "B>",
       ""},
      {"B miscopied A's call (an extra letter): busted on both, B miscopied",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAAA", "20", "CW", "16", "29", 10}},
       {},
       "B>",
       "B<",
       ""},
      {"a letter dropped from A's call, five minutes apart",
       {{"QQ2BBB", "20", "CW", "29", "16", 10}},
       {{"QQ1AA", "20", "CW", "16", "29", 15}},
       {},
       "B>",
       "B<",
       ""},
      {"two neighbouring characters swapped",
       {{"QQB2BB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 12}},
       {},
       "B<",
       "B>",
       ""},
      {"a portable suffix added, an area suffix added",
       {{"QQ2BBB/P", "20", "CW", "29", "16", 10},
        {"QQ2BBB", "40", "CW", "29", "16", 30}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10},
        {"QQ1AAA/3", "40", "CW", "16", "29", 30}},
       {},
       "B< B>",
       "B> B<",
       ""},
      {"a bust candidate whose exchange disagrees is not taken",
       {{"QQ2BXB", "20", "CW", "29", "61", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       {},
       "Q",
       "N",
       ""},
      {"of two candidates, the one whose exchange agrees",
       {{"QQ2BBD", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 11}},
       {{"QQ1AAA", "20", "CW", "44", "29", 10}},
       "B<",
       "B>",
       "N",
       "QQ2BBC"},
      {"a call one edit off on another mode is no bust",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "SSB", "16", "29", 10}},
       {},
       "Q",
       "N",
       ""},
      {"a call one edit off outside the window is no bust",
       {{"QQ2BXB", "20", "CW", "29", "16", 10}},
       {{"QQ1AAA", "20", "CW", "16", "29", 30}},
       {},
       "Q",
       "N",
       ""},
      {"a call in no other log that is no participant's is unique",
       {{"QQ9ZZZ", "20", "CW", "29", "16", 10}},
       {},
       {},
       "Q",
       "",
       ""},
      {"a station that sent no log but others worked cannot be checked",
       {{"QQ9ZZZ", "20", "CW", "29", "16", 10}},
       {{"QQ9ZZZ", "20", "CW", "16", "29", 12}},
       {},
       "U",
       "U",
       ""},
      {"a contact without a time cannot be checked",
       {{"QQ2BBB", "20", "CW", "29", "16", -1}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10}},
       {},
       "U",
       "N",
       ""},
      {"a second contact the other log has once is a duplicate",
       {{"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ2BBB", "20", "CW", "29", "16", 40}},
       {{"QQ1AAA", "20", "CW", "16", "29", 38}},
       {},
       "D C",
       "C",
       ""},
      {"a contact both logs hold twice is no duplicate",
       {{"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ2BBB", "20", "CW", "29", "16", 40}},
       {{"QQ1AAA", "20", "CW", "16", "29", 10},
        {"QQ1AAA", "20", "CW", "16", "29", 41}},
       {},
       "C C",
       "C C",
       ""},
      {"twice not in the other log: the second is a duplicate",
       {{"QQ2BBB", "20", "CW", "29", "16", 10},
        {"QQ2BBB", "20", "CW", "29", "16", 20}},
       {{"QQ1AAA", "40", "SSB", "16", "29", 100}},
       {},
       "N D",
       "N",
       ""},
      {"the log's own call is not checked",
       {{"QQ1AAA", "20", "CW", "29", "29", 10}},
       {},
       {},
       "U",
       "",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The optional third log's call comes from the case and defaults to QQ3CCC; its codes are
    // compared only when that log was built.
    const std::vector<CheckLog> logs = Logs(c.a, c.b, c.c, c.cCall);
    const CrossCheck check = CrossCheckLogs(logs, {});
    EXPECT_EQ(c.aCodes, Codes(check, 0));
    EXPECT_EQ(c.bCodes, Codes(check, 1));
    EXPECT_EQ(c.cCodes, logs.size() > 2 ? Codes(check, 2) : "");
  }
}

// Eight stations that all work each other on 20 m every ten minutes; one
// log's clock is `hoursOff` hours fast.
std::vector<CheckLog> RoundRobin(int hoursOff) {
  // Each of the 28 pairs works once, ten minutes after the previous pair starting from minute 360,
  // with both sides at the same minute. Each side sends its own index plus one and receives the
  // other's, so every log holds 7 contacts.
  const char* const calls[] = {"QQ1AAA", "QQ2BBB", "QQ3CCC", "QQ4DDD",
                               "QQ5EEE", "QQ6FFF", "QQ7GGG", "QQ8HHH"};
  std::vector<CheckLog> logs(8);
  for (int i = 0; i < 8; ++i) logs[i].call = calls[i];
  int minute = 6 * 60;
  for (int i = 0; i < 8; ++i) {
    for (int j = i + 1; j < 8; ++j, minute += 10) {
      for (int side = 0; side < 2; ++side) {
        const int self = side == 0 ? i : j, other = side == 0 ? j : i;
        Side s{calls[other], "20", "CW", std::to_string(self + 1),
               std::to_string(other + 1), minute};
        // Only the last station's times move, so log 7 disagrees with all seven partners by the
        // same amount; the check must take this as that station's clock and not as seven time
        // shifts.
        if (self == 7) s.minute += hoursOff * 60;
        logs[self].contacts.push_back(Make(s));
      }
    }
  }
  return logs;
}

TEST(CrossCheckTest, ClockHoursOffIsFoundAndCorrected) {
  for (int hours : {1, 3, -5}) {
    SCOPED_TRACE(hours);
    const CrossCheck check = CrossCheckLogs(RoundRobin(hours), {});
    for (std::size_t l = 0; l < 8; ++l) {
      SCOPED_TRACE(l);
      EXPECT_EQ("C C C C C C C", Codes(check, l));
      // With -5 the shifted times fall before the others; in every case the estimate must be the
      // whole offset for log 7 and zero for every other log.
      EXPECT_EQ(l == 7 ? hours * 3600 : 0, check.clockOffsetSeconds[l]);
    }
  }
}

// Each contact looks at a few counterparts only; two logs of 1,800
// contacts with each other in one hour, two seconds apart, B's odd ones a
// second late, still pair each contact with its own.
TEST(CrossCheckTest, ManyMutualContactsInAnHourPairOneToOne) {
  std::vector<CheckLog> logs = Logs({}, {});
  // Contact i of A is at 2i seconds and B's odd ones are a second late, so B's contact 1 at 3 s
  // lies 1 s from A's contact 1 and A's contact 2 alike, a tie the pairing must still settle to
  // its own.
  const int n = 1800;
  for (int i = 0; i < n; ++i) {
    CheckContact a = Make({"QQ2BBB", "20", "CW", "29", "16", 0});
    CheckContact b = Make({"QQ1AAA", "20", "CW", "16", "29", 0});
    a.time += 2 * i;
    b.time = a.time + i % 2;
    logs[0].contacts.push_back(a);
    logs[1].contacts.push_back(b);
  }
  const CrossCheck check = CrossCheckLogs(logs, {});
  int own = 0;
  for (int i = 0; i < n; ++i) {
    const ContactVerdict& a = check.verdicts[0][i];
    const ContactVerdict& b = check.verdicts[1][i];
    if (a.verdict == Verdict::kConfirmed && a.partnerContact == i &&
        b.verdict == Verdict::kConfirmed && b.partnerContact == i)
      ++own;
  }
  // All 1800 pairs must be confirmed on both sides and paired index to index.
  EXPECT_EQ(n, own);
}

TEST(CrossCheckTest, ContactsOutsideThePeriodAreLeftOut) {
  CrossCheckOptions period;
  period.hasPeriod = true;
  // Minute 20 is in and minute 40 is out: the start counts and the end does not, as the O C C O
  // codes show.
  period.periodStart = 46361LL * 86400 + 20 * 60;
  period.periodEnd = 46361LL * 86400 + 40 * 60;
  const std::vector<CheckLog> logs =
      Logs({{"QQ2BBB", "20", "CW", "29", "16", 19},
            {"QQ2BBB", "40", "CW", "29", "16", 20},
            {"QQ2BBB", "15", "CW", "29", "16", 39},
            {"QQ2BBB", "10", "CW", "29", "16", 40}},
           {{"QQ1AAA", "20", "CW", "16", "29", 19},
            {"QQ1AAA", "40", "CW", "16", "29", 20},
            {"QQ1AAA", "15", "CW", "16", "29", 39},
            {"QQ1AAA", "10", "CW", "16", "29", 40}});
  const CrossCheck check = CrossCheckLogs(logs, period);
  EXPECT_EQ("O C C O", Codes(check, 0));
  EXPECT_EQ("O C C O", Codes(check, 1));
  // Contacts left out are tallied as outOfPeriod, two per log here.
  EXPECT_EQ(2, CountVerdicts(check.verdicts[0]).outOfPeriod);
}

TEST(CrossCheckTest, WindowIsAnOption) {
  const std::vector<CheckLog> logs =
      Logs({{"QQ2BBB", "20", "CW", "29", "16", 10}},
           {{"QQ1AAA", "20", "CW", "16", "29", 18}});
  CrossCheckOptions wide;
  // Eight minutes apart: a time shift under the default options, confirmed once the window is 600
  // seconds.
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
  // B's contact pairs with the first log of the call, and the repeat log names log 0 as the
  // station's primary.
  EXPECT_EQ(0, check.verdicts[1][0].partnerLog);
  EXPECT_EQ(0, check.primaryLog[2]);
}

TEST(CrossCheckTest, ASupersededLogStepsAsideForTheStationsLaterLog) {
  std::vector<CheckLog> logs(3);
  logs[0].call = "QQ1AAA";  // sent first, then replaced by log 2
  logs[0].superseded = true;
  logs[1].call = "QQ2BBB";
  logs[2].call = "QQ1AAA";
  // The first log had the contact with QQ2BBB half an hour late; both of
  // QQ1AAA's logs hold a call that no other station worked.
  logs[0].contacts.push_back(Make({"QQ2BBB", "20", "CW", "29", "16", 40}));
  logs[0].contacts.push_back(Make({"QQ9ZZZ", "20", "CW", "29", "05", 20}));
  logs[1].contacts.push_back(Make({"QQ1AAA", "20", "CW", "16", "29", 10}));
  logs[2].contacts.push_back(Make({"QQ2BBB", "20", "CW", "29", "16", 10}));
  logs[2].contacts.push_back(Make({"QQ9ZZZ", "20", "CW", "29", "05", 20}));
  const CrossCheck check = CrossCheckLogs(logs, {});
  // Once log 0 is marked superseded, it yields the station to log 2: both logs name log 2 as
  // primary, and B's contact pairs with it.
  EXPECT_EQ(2, check.primaryLog[0]);
  EXPECT_EQ(2, check.primaryLog[2]);
  EXPECT_EQ("C", Codes(check, 1));
  EXPECT_EQ(2, check.verdicts[1][0].partnerLog);
  // One station worked QQ9ZZZ, however many logs it sent.
  EXPECT_EQ("C Q", Codes(check, 2));
  // The superseded log is still checked on its own: its contact with B lies 30 minutes off, which
  // is a time shift, and QQ9ZZZ stays unique.
  EXPECT_EQ("T Q", Codes(check, 0));

  // Without the mark the first log stands for the station.
  logs[0].superseded = false;
  const CrossCheck unmarked = CrossCheckLogs(logs, {});
  EXPECT_EQ(0, unmarked.primaryLog[2]);
  // Unmarked, log 0 comes first and stands for QQ1AAA, so B's contact at minute 10 meets it at
  // minute 40 and is a time shift.
  EXPECT_EQ("T", Codes(unmarked, 1));
}

TEST(CrossCheckTest, CountsOfOneLog) {
  // The sixth verdict is left at its default and is counted as unverifiable. Exchange mismatches
  // are tallied across verdicts, on a confirmed and a time-shifted contact alike, which gives 2.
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
    bool oneSlip;  // an edit, a swap of neighbours, a suffix added or dropped
  };
  // One edit is a single change, insertion or deletion, and never no change at all. A slip also
  // allows one swap of neighbours or an added suffix such as /P or /3, but not a longer suffix,
  // and not a suffix together with another change.
  const Case cases[] = {
      {"QQ1ABC", "QQ1ABD", true, true},
      {"QQ1ABC", "QQ1AB", true, true},
      {"QQ1ABC", "QQ1ABCD", true, true},
      {"QQ1ABC", "Q1ABC", true, true},
      {"QQ1ABC", "QQ1ABC", false, false},
      {"QQ1ABC", "QQ1BAC", false, true},
      {"QQ1ABC", "QQ1ACB", false, true},
      {"QQ1ABC", "QQA1BC", false, true},
      {"QQ1ABC", "QQ1CBA", false, false},
      {"QQ1ABC", "QQ2ABD", false, false},
      {"", "Q", true, true},
      {"QQ1ABC", "QQ1A", false, false},
      {"QQ1ABC", "QQ1ABC/P", false, true},
      {"QQ1ABC", "QQ1ABC/3", false, true},
      {"QQ1ABC", "QQ1ABC/QRP", false, false},
      {"QQ1ABC", "QQ1ABD/P", false, false},
      {"QQ1ABC", "QQ1AB/P", false, false},
      {"QQ1ABC/P", "QQ1ABC/M", true, true},
  };
  // Near returns the ids of indexed calls one slip from its argument, and the QQ1ABC rows check
  // that it agrees with OneSlipApart.
  OneEditIndex index;
  index.Add("QQ1ABC", 7);
  index.Add("QQ9XYZ/P", 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(c.oneEdit, OneEditApart(c.a, c.b));
    EXPECT_EQ(c.oneEdit, OneEditApart(c.b, c.a));
    EXPECT_EQ(c.oneSlip, OneSlipApart(c.a, c.b));
    EXPECT_EQ(c.oneSlip, OneSlipApart(c.b, c.a));
    if (std::string(c.a) == "QQ1ABC") {
      EXPECT_EQ(c.oneSlip ? std::vector<int32_t>{7} : std::vector<int32_t>{},
                index.Near(c.b));
    }
  }
  // The suffix works both ways: a lookup without /P finds QQ9XYZ/P, and so does a swap behind the
  // same suffix.
  EXPECT_EQ(std::vector<int32_t>{3}, index.Near("QQ9XYZ"));
  EXPECT_EQ(std::vector<int32_t>{3}, index.Near("QQ9XZY/P"));
}

// Calls far longer than any call sign are indexed and looked up like any
// other; the index keeps no copy per character.
TEST(OneEditTest, LongCalls) {
  std::string own(40 * 1024, 'A');
  std::string other(40 * 1024, 'B');
  OneEditIndex index;
  index.Add(own, 1);
  index.Add(other, 2);
  index.Add("QQ1ABC", 3);
  std::string worked = own;
  // One substitution deep in the call is still found.
  worked[20000] = 'Z';
  EXPECT_EQ(std::vector<int32_t>{1}, index.Near(worked));
  // Adding an insertion makes it two edits, so nothing is found.
  worked.insert(100, "Q");
  EXPECT_EQ(std::vector<int32_t>{}, index.Near(worked));
  // A suffix added to a long call counts as a slip too.
  EXPECT_EQ(std::vector<int32_t>{2}, index.Near(other + "/P"));
  // A call ten times the length is far more than one edit from either indexed call.
  EXPECT_EQ(std::vector<int32_t>{}, index.Near(std::string(400 * 1024, 'A')));
  // Dropping the first character is one deletion.
  EXPECT_EQ(std::vector<int32_t>{1}, index.Near(own.substr(1)));
}

TEST(SameExchangeTest, Forms) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Leading zeros, surrounding spaces and letter case do not count, but zeros are dropped only
  // from all-digit values: 12A and 012A differ, and an empty exchange is not 0.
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

/*
 * Builds, by hand, a committee report whose cross-check is already decided, so output tests can
 * compare each rendering with exact text without running the checker. At places each contact a
 * number of minutes after one fixed instant. Found builds a verdict naming its partner log and
 * contact. Entry and Band fill in the claimed and checked results. In HandCheckedReport each
 * verdict vector matches its log's contacts index for index, and partner indices point into
 * r.checkLogs. Changing a contact therefore means changing its verdict and its partner's verdict
 * too.
 */
#include "verdicts_fixture.h"

namespace zmtcup {
namespace testing_support {
namespace {

using report::CheckContact;
using report::ContactVerdict;
using report::Miscopied;
using report::Verdict;

// Every fixture time counts from this instant, so At(45, ...) is 10:45.
constexpr int64_t kTen = 46361LL * 86400 + 10 * 3600;  // 2026-12-05 10:00

// Region and zone keep their defaults here; the fixture sets them afterwards only on the contacts
// that test a region or zone mismatch.
CheckContact At(int minutes, const char* band, const char* mode,
                const char* call, const char* sent, const char* received) {
  CheckContact c;
  c.call = call;
  c.band = band;
  c.mode = mode;
  c.exchSent = sent;
  c.exchReceived = received;
  c.hasTime = true;
  c.time = kTen + minutes * 60;
  return c;
}

// A partner index of -1 means none. The unique and out-of-period contacts have no partner log; the
// not-in-log contact has a partner log but no contact in it.
ContactVerdict Found(Verdict verdict, int32_t log, int32_t contact) {
  ContactVerdict v;
  v.verdict = verdict;
  v.partnerLog = log;
  v.partnerContact = contact;
  return v;
}

ResultsRow Band(const char* band, int32_t zmt, int32_t itu) {
  ResultsRow row;
  row.band = band;
  row.zmtMults = zmt;
  row.ituMults = itu;
  return row;
}

// The checked score goes into checked.score and, narrowed to 32 bits, into checked.results.score;
// HandCheckedReport overrides the latter for the first log.
report::CommitteeLog Entry(const char* path, const char* call,
                           const char* category, int32_t log, int32_t claimed,
                           int64_t checked) {
  report::CommitteeLog entry;
  entry.path = path;
  entry.readable = true;
  entry.call = call;
  entry.category = category;
  entry.checkLog = log;
  entry.scored = true;
  entry.results.score = claimed;
  entry.checked.scored = true;
  entry.checked.results.score = static_cast<int32_t>(checked);
  entry.checked.score = checked;
  return entry;
}

}  // namespace

report::CommitteeReport HandCheckedReport() {
  report::CommitteeReport r;
  // One contact's worth is charged for each not-in-log contact and each busted call.
  r.policy.penaltyContacts = 1;
  r.checkLogs.resize(3);
  report::CheckLog& a = r.checkLogs[0];
  report::CheckLog& b = r.checkLogs[1];
  report::CheckLog& c = r.checkLogs[2];
  a.call = "QQ1AAA";
  a.ownRegion = "MO";
  a.ownZone = 29;
  b.call = "QQ2BBB";
  b.ownRegion = "KV";
  b.ownZone = 30;
  c.call = "QQ3CCC";
  c.ownRegion = "MO";
  c.ownZone = 29;
  a.contacts = {
      At(0, "20", "CW", "QQ2BBB", "29", "30"),
      At(5, "20", "CW", "QQ3CXC", "29", "29"),
      At(10, "40", "CW", "QQ2BBB", "29", "30"),
      At(15, "20", "SSB", "QQ3CCC", "29", "28"),
      At(20, "20", "CW", "QQ9ZZZ", "29", "25"),
      At(25, "40", "CW", "QQ3CCC", "29", "29"),
      At(30, "15", "CW", "QQ2BBB", "29", "30"),
      At(35, "20", "CW", "QQ2BBB", "29", "30"),
      At(40, "20", "CW", "QQ2BBB", "29", "30"),
      At(45, "20", "CW", "QQ2BBB", "29", "30"),
      At(180, "20", "CW", "QQ3CCC", "29", "29"),
  };
  // Contact #6 copied QQ3CCC's region as KV, though c's own region is MO; #7 copied QQ2BBB's zone
  // as 31, though b's own zone is 30.
  a.contacts[5].region = "KV";
  a.contacts[5].zone = 29;
  a.contacts[6].region = "KV";
  a.contacts[6].zone = 31;
  b.contacts = {
      At(0, "20", "CW", "QQ1AAA", "30", "29"),
      At(30, "15", "CW", "QQ1AAA", "30", "29"),
      At(35, "40", "CW", "QQ1AAA", "30", "29"),
      At(46, "20", "CW", "QQ1AXA", "30", "29"),
  };
  c.contacts = {
      At(6, "20", "CW", "QQ1AAA", "29", "29"),
      At(15, "20", "SSB", "QQ1AAA", "29", "29"),
      At(25, "40", "CW", "QQ1AAA", "29", "29"),
  };

  // Partners are (log, contact) pairs; Found(kBustedCall, 2, 0) ties #2 to c's 10:06 contact.
  std::vector<ContactVerdict> va = {
      Found(Verdict::kConfirmed, 1, 0),  Found(Verdict::kBustedCall, 2, 0),
      Found(Verdict::kNotInLog, 1, -1),  Found(Verdict::kConfirmed, 2, 1),
      Found(Verdict::kUnique, -1, -1),   Found(Verdict::kConfirmed, 2, 2),
      Found(Verdict::kConfirmed, 1, 1),  Found(Verdict::kWrongBand, 1, 2),
      Found(Verdict::kDuplicate, 1, 0),  Found(Verdict::kBustedCall, 1, 3),
      Found(Verdict::kOutOfPeriod, -1, -1),
  };
  // -60 because a logged 10:05 against c's 10:06; the same minute separates #10 at 10:45 from b's
  // 10:46.
  va[1].miscopied = Miscopied::kByThisLog;
  va[1].shiftSeconds = -60;
  // A mismatched exchange, region or zone stays kConfirmed with a flag set; the JSON test reads
  // these contacts as confirmed yet removed.
  va[3].exchangeMismatch = true;
  va[5].regionMismatch = true;
  va[6].zoneMismatch = true;
  va[9].miscopied = Miscopied::kByOtherLog;
  va[9].shiftSeconds = -60;
  // b's contacts pair back with a's #1, #7, #8 and #10; the last one is b's own bust of QQ1AAA.
  std::vector<ContactVerdict> vb = {
      Found(Verdict::kConfirmed, 0, 0), Found(Verdict::kConfirmed, 0, 6),
      Found(Verdict::kConfirmed, 0, 7), Found(Verdict::kBustedCall, 0, 9)};
  vb[3].miscopied = Miscopied::kByThisLog;
  std::vector<ContactVerdict> vc = {Found(Verdict::kBustedCall, 0, 1),
                                    Found(Verdict::kConfirmed, 0, 3),
                                    Found(Verdict::kConfirmed, 0, 5)};
  vc[0].miscopied = Miscopied::kByOtherLog;
  r.check.verdicts = {va, vb, vc};
  r.check.primaryLog = {0, 1, 2};
  // 3725 s is 1 h 2 min 5 s, the offset the text report prints for QQ1AAA.
  r.check.clockOffsetSeconds = {3725, 0, 0};

  report::CommitteeLog first =
      Entry("logs/a.adi", "QQ1AAA", "SINGLE-OP", 0, 55, 45);
  first.contactsRead = a.contacts.size();
  first.results.bands = {Band("20", 1, 3), Band("40", 0, 2)};
  first.checked.results.bands = {Band("20", 1, 2), Band("40", 0, 1)};
  // checked.results.score of 55 less the penalty of 10 matches the checked.score of 45 set by
  // Entry.
  first.checked.results.score = 55;
  // 8 of 11 contacts removed gives the 72.7 % error rate, and 2 penalized × 1 × a worth of 5 gives
  // the penalty of 10.
  first.checked.removed = 8;
  first.checked.penalized = 2;
  first.checked.contactWorth = 5;
  first.checked.penalty = 10;
  // Claimed 44 and checked 40 give the CSV's 9.1 % reduction; 1 removed of 4 read gives 25.0 %.
  report::CommitteeLog second =
      Entry("logs/b.adi", "QQ2BBB", "SINGLE-OP", 1, 44, 40);
  second.contactsRead = b.contacts.size();
  second.checked.removed = 1;
  report::CommitteeLog third =
      Entry("logs/c.adi", "QQ3CCC", "SINGLE-OP", 2, 40, 40);
  third.contactsRead = c.contacts.size();
  r.logs = {first, second, third};
  // Places 1, 2, 2: QQ2BBB and QQ3CCC share second place at 40.
  r.ranking = {report::RankGroup{"SINGLE-OP", {0, 1, 2}, {1, 2, 2}}};
  return r;
}

}  // namespace testing_support
}  // namespace zmtcup

// The committee's cross-check of every contact against the other stations'
// logs. The rules, in the order they are applied:
//
// - Matching key: a contact of log A with call W, band B and mode M is
//   looked for in the log of station W among its contacts with A's call on
//   band B in mode M (modes by contest class: CW; SSB, USB and LSB as phone;
//   BPSK63 and BPSK62 as PSK; any other mode by itself). Every contact is
//   held once in an array sorted by (log, worked call, band, mode, time),
//   so a key is a range found by binary search and nothing else is kept
//   per key.
// - Clocks: each log's offset is the median of its times minus its
//   partners' on keys that both logs hold the same small number of times.
//   The logs whose median lies near the median of all of them agree with
//   each other; every log's offset is then measured against those alone,
//   so one clock hours off cannot move the others. At least three such
//   contacts are needed, and an offset under a minute is taken as none.
//   Every time below is corrected by its log's offset.
// - Period: a contact outside the contest period is out of period and
//   takes no further part.
// - Pairing: within a key the two sides' contacts are paired one to one,
//   nearest in time first, each contact looking at no more than its
//   nearest few counterparts, up to 60 minutes apart; what is left is
//   paired in time order. A pair at most the
//   window apart is confirmed on both sides; a pair further apart is a
//   time shift on both, since one pair cannot tell whose clock was wrong.
// - Duplicates: a contact left unpaired beside a paired contact of the
//   same key is a duplicate: the other log has it once.
// - Band and mode slips: an unpaired contact whose counterpart, unpaired
//   and within the window, is in the other log on another band (same
//   mode) or in another mode (same band). The side at fault is the one
//   whose own neighbouring contacts were made on the other side's band or
//   mode; its contact is wrongBand or wrongMode, the other side's is
//   confirmed. When the neighbours do not tell, both are confirmed.
// - Busted call: an unpaired contact whose call is one slip (see
//   OneSlipApart) from the call of a station that sent a log, where that
//   log has an unpaired contact with this log's call on the same band and
//   mode within the window, and the exchange this log received is what
//   that station sent. Candidates are ranked by the exchange agreeing the
//   other way, the worked station's region and zone agreeing, nearness in
//   time, and how many logs worked the candidate. A call that is no
//   participant's but that several other logs worked is a real station and
//   never taken for a bust. Both contacts are busted calls, each saying
//   which side miscopied.
// - What is left unpaired: a second one of its key is a duplicate; a
//   contact whose worked station sent a log is not in log; a call that no
//   other log has and that is no participant's is unique; anything else
//   (a station that sent no log, no time, the log's own call) cannot be
//   checked.
// - Fields: every paired contact's received exchange is compared with what
//   the other side logged as sent (SameExchange), and the worked station's
//   region and zone as this log holds them with what its own log says of
//   itself; a difference is a flag beside the verdict. An exchange that is
//   not the sender's own zone is its member number, so a difference there
//   is a member number mismatch as well.
// - Two logs of one station: the first that is not superseded takes part
//   in the matching as that station's log; the others are checked against
//   the other stations' logs, but those are not paired with them, and they
//   count for no station in the tests of unique calls and busts.
#include "committee/cross_check.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "committee/one_edit_index.h"

namespace zmtcup {
namespace report {
namespace {

// How many counterparts on each side in time one contact looks at, and how
// many different bands and modes of one pair of logs a slip is looked for
// in: the bounds that keep a crafted log from making the work quadratic.
constexpr uint32_t kNearestInTime = 4;
constexpr int kMaxSlipKeys = 32;
constexpr int kNeighbours = 3;
constexpr int64_t kNeighbourSeconds = 60 * 60;
constexpr int kMinClockContacts = 3;
constexpr int64_t kAgreeingSeconds = 2 * 60;
constexpr int64_t kClockNoiseSeconds = 60;
constexpr int64_t kMaxClockSeconds = 24 * 60 * 60;

std::string ModeClass(const std::string& mode) {
  if (mode == "SSB" || mode == "USB" || mode == "LSB") return "PH";
  if (mode == "BPSK63" || mode == "BPSK62") return "PM";
  return mode;
}

class Interner {
 public:
  int32_t Id(const std::string& text) {
    const auto found = ids_.emplace(text, static_cast<int32_t>(ids_.size()));
    return found.first->second;
  }
  std::size_t size() const { return ids_.size(); }
  // The texts by id.
  std::vector<const std::string*> Texts() const {
    std::vector<const std::string*> texts(ids_.size());
    for (const auto& id : ids_)
      texts[static_cast<std::size_t>(id.second)] = &id.first;
    return texts;
  }

 private:
  std::unordered_map<std::string, int32_t> ids_;
};

struct Entry {
  int32_t log, worked, band, mode;
  int32_t contact;
  int64_t time;
};

struct Range {
  uint32_t begin = 0, end = 0;
  bool empty() const { return begin == end; }
  uint32_t size() const { return end - begin; }
};

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

int64_t Median(std::vector<int64_t>* values) {
  const auto middle = values->begin() + (values->size() - 1) / 2;
  std::nth_element(values->begin(), middle, values->end());
  return *middle;
}

std::string NormalExchange(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  const std::size_t end = text.find_last_not_of(" \t") + 1;
  std::string value = text.substr(begin, end - begin);
  bool digits = true;
  for (char& c : value) {
    if (c < '0' || c > '9') digits = false;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (digits) {
    const std::size_t nonZero = value.find_first_not_of('0');
    value = nonZero == std::string::npos ? "0" : value.substr(nonZero);
  }
  return value;
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// A station sends its member number, else its ITU zone (1 to 90).
bool IsMemberNumber(const std::string& sent, int32_t ownZone) {
  const std::string value = NormalExchange(sent);
  if (value.empty()) return false;
  if (ownZone > 0) return value != std::to_string(ownZone);
  if (value.size() > 2 || value.find_first_not_of("0123456789") !=
                              std::string::npos)
    return true;
  const int zone = std::stoi(value);
  return zone < 1 || zone > 90;
}

class Matcher {
 public:
  Matcher(const std::vector<CheckLog>& logs, const CrossCheckOptions& options)
      : logs_(logs), options_(options) {}

  CrossCheck Run() {
    IndexStations();
    IndexContacts();
    FindCounterparts();
    CorrectClocks();
    // Leaving contacts out moves the others in the array.
    if (LeaveOutOfPeriod()) FindCounterparts();
    CountWorkingLogs();
    PairWithinKeys();
    counterpart_.clear();
    counterpart_.shrink_to_fit();
    MarkPairedDuplicates();
    PairSlips();
    PairBusts();
    MarkTheRest();
    return std::move(result_);
  }

 private:
  void IndexStations() {
    result_.verdicts.resize(logs_.size());
    result_.primaryLog.resize(logs_.size());
    result_.clockOffsetSeconds.assign(logs_.size(), 0);
    stationId_.resize(logs_.size());
    for (std::size_t i = 0; i < logs_.size(); ++i) {
      result_.verdicts[i].resize(logs_[i].contacts.size());
      stationId_[i] = calls_.Id(logs_[i].call);
      result_.primaryLog[i] = static_cast<int32_t>(i);
    }
    // The logs that stand first, then the superseded ones for a station
    // that has no other.
    for (const bool superseded : {false, true}) {
      for (std::size_t i = 0; i < logs_.size(); ++i) {
        // A log that names no station cannot be anyone's counterpart.
        if (logs_[i].superseded != superseded || logs_[i].call.empty())
          continue;
        const auto first =
            logOfCall_.emplace(stationId_[i], static_cast<int32_t>(i));
        result_.primaryLog[i] = first.first->second;
        if (first.second) nearCalls_.Add(logs_[i].call, stationId_[i]);
      }
    }
  }

  void IndexContacts() {
    std::size_t total = 0;
    for (const CheckLog& log : logs_) total += log.contacts.size();
    entries_.reserve(total);
    for (std::size_t l = 0; l < logs_.size(); ++l) {
      const std::vector<CheckContact>& contacts = logs_[l].contacts;
      for (std::size_t c = 0; c < contacts.size(); ++c) {
        const CheckContact& contact = contacts[c];
        if (!contact.hasTime) continue;
        entries_.push_back(Entry{static_cast<int32_t>(l),
                                 calls_.Id(contact.call),
                                 bands_.Id(contact.band),
                                 modes_.Id(ModeClass(contact.mode)),
                                 static_cast<int32_t>(c), contact.time});
      }
    }
    // Entries come in log order: each log's are sorted apart.
    IndexLogs();
    for (std::size_t l = 0; l < logs_.size(); ++l) {
      std::sort(entries_.begin() + logBegin_[l],
                entries_.begin() + logBegin_[l + 1],
                [](const Entry& a, const Entry& b) {
                  return std::tie(a.worked, a.band, a.mode, a.time,
                                  a.contact) < std::tie(b.worked, b.band,
                                                        b.mode, b.time,
                                                        b.contact);
                });
    }
  }

  void IndexLogs() {
    logBegin_.assign(logs_.size() + 1, 0);
    for (const Entry& e : entries_)
      ++logBegin_[static_cast<std::size_t>(e.log) + 1];
    for (std::size_t l = 0; l < logs_.size(); ++l)
      logBegin_[l + 1] += logBegin_[l];
  }

  Range LogRange(int32_t log) const {
    return Range{logBegin_[static_cast<std::size_t>(log)],
                 logBegin_[static_cast<std::size_t>(log) + 1]};
  }

  // The contacts of `log` with `worked`, on one band and mode when `band`
  // is not negative.
  Range Find(int32_t log, int32_t worked, int32_t band, int32_t mode) const {
    const Range all = LogRange(log);
    const auto begin = entries_.begin() + all.begin;
    const auto end = entries_.begin() + all.end;
    auto before = [&](const Entry& e) {
      if (band < 0) return e.worked < worked;
      return std::tie(e.worked, e.band, e.mode) < std::tie(worked, band, mode);
    };
    auto after = [&](const Entry& e) {
      if (band < 0) return worked < e.worked;
      return std::tie(worked, band, mode) < std::tie(e.worked, e.band, e.mode);
    };
    const auto low = std::partition_point(begin, end, before);
    const auto high = std::partition_point(low, end, [&](const Entry& e) {
      return !after(e);
    });
    return Range{static_cast<uint32_t>(low - entries_.begin()),
                 static_cast<uint32_t>(high - entries_.begin())};
  }

  // The end of the key that starts at `i`, found by doubling steps and
  // then halving them, so that a long key costs its logarithm.
  uint32_t KeyEnd(uint32_t i, uint32_t end) const {
    uint32_t known = i, probe = i + 1, step = 1;
    while (probe < end && SameKey(entries_[i], entries_[probe])) {
      known = probe;
      step *= 2;
      probe = end - i > step ? i + step : end;
    }
    return static_cast<uint32_t>(
        std::partition_point(
            entries_.begin() + known + 1, entries_.begin() + probe,
            [&](const Entry& e) { return SameKey(entries_[i], e); }) -
        entries_.begin());
  }

  static bool SameKey(const Entry& a, const Entry& b) {
    return a.log == b.log && a.worked == b.worked && a.band == b.band &&
           a.mode == b.mode;
  }

  int32_t LogOf(int32_t callId) const {
    const auto found = logOfCall_.find(callId);
    return found == logOfCall_.end() ? -1 : found->second;
  }

  bool Primary(int32_t log) const { return result_.primaryLog[log] == log; }

  // The primary log of the worked station, when it is another station's.
  int32_t PartnerOf(const Entry& e) const {
    if (e.worked == stationId_[e.log]) return -1;
    return LogOf(e.worked);
  }

  ContactVerdict& VerdictOf(const Entry& e) {
    return result_.verdicts[static_cast<std::size_t>(e.log)]
                           [static_cast<std::size_t>(e.contact)];
  }
  const CheckContact& ContactOf(const Entry& e) const {
    return logs_[static_cast<std::size_t>(e.log)]
        .contacts[static_cast<std::size_t>(e.contact)];
  }
  bool Open(const Entry& e) {
    const ContactVerdict& v = VerdictOf(e);
    return v.verdict == Verdict::kUnverifiable && v.partnerContact < 0;
  }

  // For the first entry of each key that is paired from its side, the
  // range of its counterpart key in the other log: looked up once, for the
  // clocks and for the pairing.
  void FindCounterparts() {
    counterpart_.assign(entries_.size(), Range());
    for (int32_t a = 0; a < static_cast<int32_t>(logs_.size()); ++a) {
      const bool primary = Primary(a);
      const Range all = LogRange(a);
      for (uint32_t i = all.begin; i < all.end;) {
        const uint32_t end = KeyEnd(i, all.end);
        const Entry& x = entries_[i];
        const int32_t b = PartnerOf(x);
        // A pair of primary logs is paired once, from the lower log.
        if (b >= 0 && !(primary && b < a))
          counterpart_[i] = Find(b, stationId_[a], x.band, x.mode);
        i = end;
      }
    }
  }

  void CorrectClocks() {
    // Each log's own view: its times minus its partners' on keys both hold
    // alike. A pair of primary logs is looked at once, for both.
    struct Seen {
      int32_t log, partner;
      int64_t diff;
    };
    std::vector<Seen> seen;
    for (uint32_t i = 0; i < entries_.size();) {
      const uint32_t end = KeyEnd(i, static_cast<uint32_t>(entries_.size()));
      const Range ys = counterpart_[i];
      if (!ys.empty() && ys.size() == end - i && end - i <= 3) {
        const int32_t a = entries_[i].log, b = entries_[ys.begin].log;
        for (uint32_t k = 0; k < ys.size(); ++k) {
          const int64_t diff =
              entries_[i + k].time - entries_[ys.begin + k].time;
          if (Abs(diff) > kMaxClockSeconds) continue;
          seen.push_back(Seen{a, b, diff});
          if (Primary(a)) seen.push_back(Seen{b, a, -diff});
        }
      }
      i = end;
    }
    std::vector<uint32_t> seenBegin(logs_.size() + 1, 0);
    for (const Seen& x : seen) ++seenBegin[static_cast<std::size_t>(x.log) + 1];
    for (std::size_t l = 0; l < logs_.size(); ++l)
      seenBegin[l + 1] += seenBegin[l];
    std::vector<int32_t> seenLog(seen.size());
    std::vector<int64_t> seenDiff(seen.size());
    {
      std::vector<uint32_t> next(seenBegin.begin(), seenBegin.end() - 1);
      for (const Seen& x : seen) {
        const uint32_t at = next[static_cast<std::size_t>(x.log)]++;
        seenLog[at] = x.partner;
        seenDiff[at] = x.diff;
      }
    }
    seen.clear();
    seen.shrink_to_fit();

    const std::size_t n = logs_.size();
    std::vector<int64_t> median(n, 0);
    std::vector<bool> measured(n, false);
    std::vector<int64_t> values, medians;
    for (std::size_t a = 0; a < n; ++a) {
      if (seenBegin[a + 1] - seenBegin[a] < kMinClockContacts) continue;
      values.assign(seenDiff.begin() + seenBegin[a],
                    seenDiff.begin() + seenBegin[a + 1]);
      median[a] = Median(&values);
      measured[a] = true;
      medians.push_back(median[a]);
    }
    if (medians.empty()) return;
    const int64_t consensus = Median(&medians);
    std::vector<bool> agrees(n);
    for (std::size_t a = 0; a < n; ++a)
      agrees[a] = measured[a] && Abs(median[a] - consensus) <= kAgreeingSeconds;
    for (std::size_t a = 0; a < n; ++a) {
      values.clear();
      for (uint32_t k = seenBegin[a]; k < seenBegin[a + 1]; ++k) {
        const std::size_t b = static_cast<std::size_t>(seenLog[k]);
        if (agrees[b]) values.push_back(seenDiff[k] + median[b] - consensus);
      }
      if (values.size() < static_cast<std::size_t>(kMinClockContacts)) continue;
      const int64_t offset = Median(&values);
      if (Abs(offset) < kClockNoiseSeconds) continue;
      result_.clockOffsetSeconds[a] = static_cast<int32_t>(offset);
    }
    for (Entry& e : entries_)
      e.time -= result_.clockOffsetSeconds[static_cast<std::size_t>(e.log)];
  }

  // True when a contact was left out.
  bool LeaveOutOfPeriod() {
    if (!options_.hasPeriod) return false;
    std::size_t kept = 0;
    for (const Entry& e : entries_) {
      if (e.time < options_.periodStart || e.time >= options_.periodEnd) {
        VerdictOf(e).verdict = Verdict::kOutOfPeriod;
        continue;
      }
      entries_[kept++] = e;
    }
    const bool leftOut = kept != entries_.size();
    entries_.resize(kept);
    IndexLogs();
    return leftOut;
  }

  // How many stations' logs worked each call: a station's second log adds
  // nothing.
  void CountWorkingLogs() {
    workingLogs_.assign(calls_.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (!Primary(e.log)) continue;
      if (i > 0 && entries_[i - 1].log == e.log &&
          entries_[i - 1].worked == e.worked)
        continue;
      ++workingLogs_[static_cast<std::size_t>(e.worked)];
    }
  }

  // Whether no other station's log worked the call of `x`.
  bool OnlyThisStationWorked(const Entry& x) const {
    const int32_t own = result_.primaryLog[static_cast<std::size_t>(x.log)];
    const int32_t others =
        workingLogs_[static_cast<std::size_t>(x.worked)] -
        (Find(own, x.worked, -1, -1).empty() ? 0 : 1);
    return others == 0;
  }

  // Records `x` as paired with `y`, with the field tests of x's side.
  void Record(const Entry& x, const Entry& y, Verdict verdict,
              Miscopied miscopied) {
    ContactVerdict& v = VerdictOf(x);
    v.verdict = verdict;
    v.partnerLog = y.log;
    v.partnerContact = y.contact;
    v.shiftSeconds = static_cast<int32_t>(x.time - y.time);
    v.miscopied = miscopied;
    const CheckContact& mine = ContactOf(x);
    const CheckContact& theirs = ContactOf(y);
    const CheckLog& them = logs_[static_cast<std::size_t>(y.log)];
    v.exchangeMismatch = !SameExchange(mine.exchReceived, theirs.exchSent);
    v.memberMismatch =
        v.exchangeMismatch && IsMemberNumber(theirs.exchSent, them.ownZone);
    v.regionMismatch = !mine.region.empty() && !them.ownRegion.empty() &&
                       !SameText(mine.region, them.ownRegion);
    v.zoneMismatch =
        mine.zone != 0 && them.ownZone != 0 && mine.zone != them.ownZone;
  }

  void PairWithinKeys() {
    for (uint32_t i = 0; i < entries_.size();) {
      const uint32_t end = KeyEnd(i, static_cast<uint32_t>(entries_.size()));
      const Range ys = counterpart_[i];
      if (!ys.empty()) Pair(Range{i, end}, ys, Primary(entries_[i].log));
      i = end;
    }
  }

  // The first of the entries in `ys` (time order) not before `time`.
  uint32_t FirstAt(const Range& ys, int64_t time) const {
    return static_cast<uint32_t>(
        std::partition_point(entries_.begin() + ys.begin,
                             entries_.begin() + ys.end,
                             [&](const Entry& e) { return e.time < time; }) -
        entries_.begin());
  }

  // Calls `take(y)` for the entries of `ys` nearest `time` in turn, a few
  // on each side, as long as they are within `reach`.
  template <typename Take>
  void Nearest(const Range& ys, int64_t time, int64_t reach, Take take) const {
    const uint32_t at = FirstAt(ys, time);
    uint32_t up = at, down = at, looked = 0;
    while (looked < 2 * kNearestInTime) {
      const bool upOk = up < ys.end && entries_[up].time - time <= reach;
      const bool downOk =
          down > ys.begin && time - entries_[down - 1].time <= reach;
      if (!upOk && !downOk) break;
      if (upOk && (!downOk || entries_[up].time - time <=
                                  time - entries_[down - 1].time)) {
        take(up++);
      } else {
        take(--down);
      }
      ++looked;
    }
  }

  void Pair(const Range& xs, const Range& ys, bool recordOther) {
    candidates_.clear();
    for (uint32_t x = xs.begin; x < xs.end; ++x) {
      const int64_t t = entries_[x].time;
      Nearest(ys, t, options_.maxShiftSeconds, [&](uint32_t y) {
        candidates_.push_back(Candidate{Abs(t - entries_[y].time), x, y});
      });
    }
    // Entries are in time order within a key, so their positions break
    // ties by time.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) {
                return std::tie(a.distance, a.x, a.y) <
                       std::tie(b.distance, b.x, b.y);
              });
    // A second log of a station pairs with contacts the first one took.
    yTaken_.assign(ys.size(), false);
    auto take = [&](uint32_t xi, uint32_t yi) {
      const Entry& x = entries_[xi];
      const Entry& y = entries_[yi];
      const Verdict verdict = Abs(x.time - y.time) <= options_.windowSeconds
                                  ? Verdict::kConfirmed
                                  : Verdict::kTimeShift;
      Record(x, y, verdict, Miscopied::kNone);
      if (recordOther) Record(y, x, verdict, Miscopied::kNone);
      yTaken_[yi - ys.begin] = true;
    };
    for (const Candidate& c : candidates_) {
      if (!Open(entries_[c.x]) || yTaken_[c.y - ys.begin]) continue;
      if (recordOther && !Open(entries_[c.y])) continue;
      take(c.x, c.y);
    }
    // A contact whose few nearest counterparts all went to others (a crowd
    // of contacts in a few minutes) takes the free ones left in time
    // order, in one sweep.
    uint32_t y = ys.begin;
    for (uint32_t x = xs.begin; x < xs.end; ++x) {
      if (!Open(entries_[x])) continue;
      const int64_t t = entries_[x].time;
      while (y < ys.end &&
             (yTaken_[y - ys.begin] || (recordOther && !Open(entries_[y])) ||
              entries_[y].time < t - options_.maxShiftSeconds))
        ++y;
      if (y == ys.end) break;
      if (entries_[y].time - t > options_.maxShiftSeconds) continue;
      take(x, y++);
    }
  }

  void MarkPairedDuplicates() {
    for (uint32_t i = 0; i < entries_.size();) {
      const uint32_t end = KeyEnd(i, static_cast<uint32_t>(entries_.size()));
      int32_t pairedLog = -1, pairedContact = -1;
      for (uint32_t k = i; k < end; ++k) {
        const ContactVerdict& v = VerdictOf(entries_[k]);
        if (v.partnerContact >= 0) {
          pairedLog = v.partnerLog;
          pairedContact = v.partnerContact;
          break;
        }
      }
      if (pairedContact >= 0) {
        for (uint32_t k = i; k < end; ++k) {
          if (!Open(entries_[k])) continue;
          ContactVerdict& v = VerdictOf(entries_[k]);
          v.verdict = Verdict::kDuplicate;
          v.partnerLog = pairedLog;
          v.partnerContact = pairedContact;
        }
      }
      i = end;
    }
  }

  // Entries in each log's time order, and each entry's place there.
  void IndexTimes() {
    // Entries are in log order already: each log's are sorted apart, by
    // (time, place) pairs that sit side by side in memory.
    byTime_.resize(entries_.size());
    std::vector<std::pair<int64_t, uint32_t>> times;
    for (int32_t log = 0; log < static_cast<int32_t>(logs_.size()); ++log) {
      const Range all = LogRange(log);
      times.clear();
      for (uint32_t i = all.begin; i < all.end; ++i)
        times.emplace_back(entries_[i].time, i);
      std::sort(times.begin(), times.end());
      for (uint32_t k = 0; k < times.size(); ++k)
        byTime_[all.begin + k] = times[k].second;
    }
    placeInTime_.resize(entries_.size());
    for (uint32_t p = 0; p < byTime_.size(); ++p) placeInTime_[byTime_[p]] = p;
  }

  // How strongly the log's own contacts around entry `i` say it was made on
  // `other` (a band, or a mode when `byMode`) rather than on its own: the
  // neighbours on `other` less those on its own.
  int Blame(uint32_t i, bool byMode, int32_t other) const {
    const Entry& e = entries_[i];
    const int32_t own = byMode ? e.mode : e.band;
    const Range all = LogRange(e.log);
    int score = 0;
    for (int step : {-1, 1}) {
      int64_t p = static_cast<int64_t>(placeInTime_[i]);
      for (int seen = 0; seen < kNeighbours;) {
        p += step;
        if (p < static_cast<int64_t>(all.begin) ||
            p >= static_cast<int64_t>(all.end))
          break;
        const Entry& n = entries_[byTime_[static_cast<std::size_t>(p)]];
        if (Abs(n.time - e.time) > kNeighbourSeconds) break;
        const int32_t value = byMode ? n.mode : n.band;
        if (value == other) ++score;
        if (value == own) --score;
        ++seen;
      }
    }
    return score;
  }

  void PairSlips() {
    IndexTimes();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      const Entry& x = entries_[i];
      if (!Open(x) || !Primary(x.log)) continue;
      const int32_t b = PartnerOf(x);
      if (b < 0) continue;
      const Range pair = Find(b, stationId_[x.log], -1, -1);
      uint32_t best = UINT32_MAX;
      int64_t bestDistance = 0;
      int keys = 0;
      for (uint32_t k = pair.begin; k < pair.end && keys < kMaxSlipKeys;
           ++keys) {
        const uint32_t end = KeyEnd(k, pair.end);
        const Entry& key = entries_[k];
        if ((key.band != x.band) != (key.mode != x.mode)) {
          Nearest(Range{k, end}, x.time, options_.windowSeconds,
                  [&](uint32_t y) {
                    const int64_t d = Abs(entries_[y].time - x.time);
                    if (!Open(entries_[y])) return;
                    if (best == UINT32_MAX || d < bestDistance) {
                      best = y;
                      bestDistance = d;
                    }
                  });
        }
        k = end;
      }
      if (best == UINT32_MAX) continue;
      const Entry& y = entries_[best];
      const bool byMode = y.band == x.band;
      const int blameX = Blame(i, byMode, byMode ? y.mode : y.band);
      const int blameY = Blame(best, byMode, byMode ? x.mode : x.band);
      const Verdict wrong = byMode ? Verdict::kWrongMode : Verdict::kWrongBand;
      Record(x, y, blameX > blameY ? wrong : Verdict::kConfirmed,
             Miscopied::kNone);
      Record(y, x, blameY > blameX ? wrong : Verdict::kConfirmed,
             Miscopied::kNone);
    }
  }

  // The stations that sent a log one slip from a worked call, looked up
  // once per distinct call.
  const std::vector<int32_t>& NearStations(int32_t callId) {
    const auto cached = near_.find(callId);
    if (cached != near_.end()) return cached->second;
    if (callTexts_.empty()) callTexts_ = calls_.Texts();
    return near_
        .emplace(callId,
                 nearCalls_.Near(*callTexts_[static_cast<std::size_t>(callId)]))
        .first->second;
  }

  struct BustCandidate {
    uint32_t y = UINT32_MAX;
    bool sentAgrees = false;
    int fieldsAgree = 0;
    int64_t distance = 0;
    int32_t activity = 0;
    // Better: the exchange agreeing the other way, then the worked
    // station's fields, then nearer in time, then the busier call.
    bool BetterThan(const BustCandidate& o) const {
      if (o.y == UINT32_MAX) return true;
      return std::make_tuple(sentAgrees, fieldsAgree, -distance, activity) >
             std::make_tuple(o.sentAgrees, o.fieldsAgree, -o.distance,
                             o.activity);
    }
  };

  // In each log's time order: one contact's candidates lie near the last
  // one's.
  void PairBusts() {
    for (uint32_t i : byTime_) {
      const Entry& x = entries_[i];
      if (!Open(x) || x.worked == stationId_[x.log]) continue;
      const CheckContact& mine = ContactOf(x);
      BustCandidate best;
      for (int32_t near : NearStations(x.worked)) {
        if (near == stationId_[x.log]) continue;
        const int32_t partner = LogOf(near);
        if (partner == x.log) continue;
        const CheckLog& them = logs_[static_cast<std::size_t>(partner)];
        const Range ys = Find(partner, stationId_[x.log], x.band, x.mode);
        if (ys.empty()) continue;
        Nearest(ys, x.time, options_.windowSeconds, [&](uint32_t y) {
          const Entry& other = entries_[y];
          if (!Open(other)) return;
          const CheckContact& theirs = ContactOf(other);
          if (!SameExchange(mine.exchReceived, theirs.exchSent)) return;
          BustCandidate c;
          c.y = y;
          c.sentAgrees = SameExchange(theirs.exchReceived, mine.exchSent);
          c.fieldsAgree =
              (!mine.region.empty() && SameText(mine.region, them.ownRegion)) +
              (mine.zone != 0 && mine.zone == them.ownZone);
          c.distance = Abs(other.time - x.time);
          c.activity = workingLogs_[static_cast<std::size_t>(near)];
          if (c.BetterThan(best)) best = c;
        });
      }
      if (best.y == UINT32_MAX) continue;
      const Entry& y = entries_[best.y];
      Record(x, y, Verdict::kBustedCall, Miscopied::kByThisLog);
      if (Primary(x.log))
        Record(y, x, Verdict::kBustedCall, Miscopied::kByOtherLog);
    }
  }

  void MarkTheRest() {
    for (uint32_t i = 0; i < entries_.size();) {
      const uint32_t end = KeyEnd(i, static_cast<uint32_t>(entries_.size()));
      bool first = true;
      for (uint32_t k = i; k < end; ++k) {
        const Entry& x = entries_[k];
        if (!Open(x) || x.worked == stationId_[x.log]) continue;
        ContactVerdict& v = VerdictOf(x);
        const int32_t partner = PartnerOf(x);
        if (!first) {
          v.verdict = Verdict::kDuplicate;
        } else if (partner >= 0) {
          v.verdict = Verdict::kNotInLog;
          v.partnerLog = partner;
        } else if (OnlyThisStationWorked(x)) {
          v.verdict = Verdict::kUnique;
        }
        first = false;
      }
      i = end;
    }
  }

  struct Candidate {
    int64_t distance;
    uint32_t x, y;
  };

  const std::vector<CheckLog>& logs_;
  CrossCheckOptions options_;
  CrossCheck result_;
  Interner calls_, bands_, modes_;
  std::vector<int32_t> stationId_;
  std::unordered_map<int32_t, int32_t> logOfCall_;
  OneEditIndex nearCalls_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> logBegin_;
  std::vector<int32_t> workingLogs_;
  std::vector<Range> counterpart_;
  std::vector<uint32_t> byTime_, placeInTime_;
  std::vector<Candidate> candidates_;
  std::vector<bool> yTaken_;
  std::unordered_map<int32_t, std::vector<int32_t>> near_;
  std::vector<const std::string*> callTexts_;
};

}  // namespace

bool SameExchange(const std::string& a, const std::string& b) {
  return a == b || NormalExchange(a) == NormalExchange(b);
}

CrossCheck CrossCheckLogs(const std::vector<CheckLog>& logs,
                          const CrossCheckOptions& options) {
  return Matcher(logs, options).Run();
}

CheckCounts CountVerdicts(const std::vector<ContactVerdict>& verdicts) {
  CheckCounts counts;
  for (const ContactVerdict& v : verdicts) {
    switch (v.verdict) {
      case Verdict::kConfirmed:
        if (!v.exchangeMismatch) ++counts.confirmed;
        break;
      case Verdict::kNotInLog:
        ++counts.notInLog;
        break;
      case Verdict::kBustedCall:
        ++counts.bustedCall;
        break;
      case Verdict::kTimeShift:
        ++counts.timeShift;
        break;
      case Verdict::kUnverifiable:
        ++counts.unverifiable;
        break;
      case Verdict::kWrongBand:
        ++counts.wrongBand;
        break;
      case Verdict::kWrongMode:
        ++counts.wrongMode;
        break;
      case Verdict::kDuplicate:
        ++counts.duplicate;
        break;
      case Verdict::kUnique:
        ++counts.unique;
        break;
      case Verdict::kOutOfPeriod:
        ++counts.outOfPeriod;
        break;
    }
    if (v.exchangeMismatch) ++counts.exchangeMismatch;
    if (v.regionMismatch) ++counts.regionMismatch;
    if (v.zoneMismatch) ++counts.zoneMismatch;
    if (v.memberMismatch) ++counts.memberMismatch;
  }
  return counts;
}

}  // namespace report
}  // namespace zmtcup

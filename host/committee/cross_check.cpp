// The committee's cross-check of every contact against the other stations'
// logs. The rules:
//
// - Matching key: a contact of log A with call W, band B and mode M is
//   looked for in the log of station W among its contacts with A's call on
//   band B in mode M (modes by contest class: CW; SSB, USB and LSB as phone;
//   BPSK63 and BPSK62 as PSK; any other mode by itself). Logs are indexed by
//   a hash of (log, worked call, band, mode); no pair of contacts is
//   compared outside one such key.
// - Pairing: within a key the two sides' contacts are paired one to one,
//   nearest in time first (ties: earlier contacts first), up to 60 minutes
//   apart. A pair at most the window apart (default 5 minutes) is
//   confirmed on both sides; a pair further apart is a time shift on both
//   sides, each naming its offset against the other, since one pair cannot
//   tell whose clock was wrong.
// - Exchange mismatch: for every pair, each side's exchange received is
//   compared with what the other side logged as sent (SameExchange); a
//   difference is a finding on the receiving side, beside its verdict.
// - Busted call: a contact left unpaired whose call is one edit
//   (substitution, insertion, deletion) from the call of a station that
//   sent a log, where that log has an unpaired contact with this log's call
//   on the same band and mode within the window. Both contacts are busted
//   calls, each saying which side miscopied: on the contact that holds the
//   wrong call, this log miscopied the worked station's call; on the other,
//   the worked station miscopied this log's call (its log has a contact at
//   that time with a call one edit from this log's). Both get the exchange
//   test.
// - Not in log: a contact still unpaired whose worked station sent a log.
// - Unverifiable (not a finding): the worked station sent no log and no
//   bust explains the contact, the contact has no time, or it names the
//   log's own station.
// - Two logs of one station: the first takes part in the matching as that
//   station's log; the later ones are checked against the others, but the
//   others' contacts are not paired with them.
#include "committee/cross_check.h"

#include <algorithm>
#include <unordered_map>

#include "committee/one_edit_index.h"

namespace zmtcup {
namespace report {
namespace {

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
  int32_t Find(const std::string& text) const {
    const auto found = ids_.find(text);
    return found == ids_.end() ? -1 : found->second;
  }
  std::size_t size() const { return ids_.size(); }

 private:
  std::unordered_map<std::string, int32_t> ids_;
};

struct Entry {
  int32_t log, worked, band, mode;
  int64_t time;
  int32_t contact;
};

struct GroupKey {
  int32_t log, worked, band, mode;
  bool operator==(const GroupKey& o) const {
    return log == o.log && worked == o.worked && band == o.band &&
           mode == o.mode;
  }
};

struct GroupKeyHash {
  std::size_t operator()(const GroupKey& k) const {
    uint64_t h = static_cast<uint32_t>(k.log);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(k.worked);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(k.band);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(k.mode);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

struct Range {
  uint32_t begin, end;
};

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

class Matcher {
 public:
  Matcher(const std::vector<CheckLog>& logs, const CrossCheckOptions& options)
      : logs_(logs), options_(options) {}

  CrossCheck Run() {
    IndexStations();
    IndexContacts();
    PairWithinKeys();
    PairBusts();
    MarkNotInLog();
    return std::move(result_);
  }

 private:
  void IndexStations() {
    result_.verdicts.resize(logs_.size());
    result_.primaryLog.resize(logs_.size());
    stationId_.resize(logs_.size());
    for (std::size_t i = 0; i < logs_.size(); ++i) {
      result_.verdicts[i].resize(logs_[i].contacts.size());
      stationId_[i] = calls_.Id(logs_[i].call);
      result_.primaryLog[i] = static_cast<int32_t>(i);
      // A log that names no station cannot be anyone's counterpart.
      if (logs_[i].call.empty()) continue;
      const auto first =
          logOfCall_.emplace(stationId_[i], static_cast<int32_t>(i));
      result_.primaryLog[i] = first.first->second;
      if (first.second) nearCalls_.Add(logs_[i].call, stationId_[i]);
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
        entries_.push_back(
            Entry{static_cast<int32_t>(l), calls_.Id(contact.call),
                  bands_.Id(contact.band), modes_.Id(ModeClass(contact.mode)),
                  contact.time, static_cast<int32_t>(c)});
      }
    }
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) {
                if (a.log != b.log) return a.log < b.log;
                if (a.worked != b.worked) return a.worked < b.worked;
                if (a.band != b.band) return a.band < b.band;
                if (a.mode != b.mode) return a.mode < b.mode;
                if (a.time != b.time) return a.time < b.time;
                return a.contact < b.contact;
              });
    groups_.reserve(entries_.size());
    for (uint32_t i = 0; i < entries_.size();) {
      uint32_t end = i + 1;
      while (end < entries_.size() && SameKey(entries_[i], entries_[end]))
        ++end;
      groups_.emplace(KeyOf(entries_[i]), Range{i, end});
      i = end;
    }
  }

  static bool SameKey(const Entry& a, const Entry& b) {
    return a.log == b.log && a.worked == b.worked && a.band == b.band &&
           a.mode == b.mode;
  }
  static GroupKey KeyOf(const Entry& e) {
    return GroupKey{e.log, e.worked, e.band, e.mode};
  }

  int32_t LogOf(int32_t callId) const {
    const auto found = logOfCall_.find(callId);
    return found == logOfCall_.end() ? -1 : found->second;
  }

  const Range* Group(const GroupKey& key) const {
    const auto found = groups_.find(key);
    return found == groups_.end() ? nullptr : &found->second;
  }

  ContactVerdict& VerdictOf(const Entry& e) {
    return result_.verdicts[static_cast<std::size_t>(e.log)]
                           [static_cast<std::size_t>(e.contact)];
  }
  const CheckContact& ContactOf(const Entry& e) const {
    return logs_[static_cast<std::size_t>(e.log)]
        .contacts[static_cast<std::size_t>(e.contact)];
  }

  // Records `x` as paired with `y`, with the exchange test of x's side.
  void Record(const Entry& x, const Entry& y, Verdict verdict,
              Miscopied miscopied) {
    ContactVerdict& v = VerdictOf(x);
    v.verdict = verdict;
    v.partnerLog = y.log;
    v.partnerContact = y.contact;
    v.shiftSeconds = static_cast<int32_t>(x.time - y.time);
    v.miscopied = miscopied;
    v.exchangeMismatch =
        !SameExchange(ContactOf(x).exchReceived, ContactOf(y).exchSent);
  }

  void PairWithinKeys() {
    for (const auto& group : groups_) {
      const GroupKey& key = group.first;
      const int32_t partner = LogOf(key.worked);
      if (partner < 0 || key.worked == stationId_[key.log]) continue;
      const bool primary = result_.primaryLog[key.log] == key.log;
      const GroupKey other{partner, stationId_[key.log], key.band, key.mode};
      const Range* counterpart = Group(other);
      if (counterpart == nullptr) continue;
      // A pair of primary logs is paired once, from the lower log.
      if (primary && partner < key.log) continue;
      Pair(group.second, *counterpart, primary);
    }
  }

  void Pair(const Range& xs, const Range& ys, bool recordOther) {
    struct Candidate {
      int64_t distance;
      uint32_t x, y;
    };
    std::vector<Candidate> candidates;
    uint32_t low = ys.begin;
    for (uint32_t x = xs.begin; x < xs.end; ++x) {
      const int64_t t = entries_[x].time;
      while (low < ys.end && entries_[low].time < t - options_.maxShiftSeconds)
        ++low;
      for (uint32_t y = low;
           y < ys.end && entries_[y].time <= t + options_.maxShiftSeconds; ++y)
        candidates.push_back(Candidate{Abs(t - entries_[y].time), x, y});
    }
    // Entries are in time order within a key, so their positions break
    // ties by time.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) {
                if (a.distance != b.distance) return a.distance < b.distance;
                if (a.x != b.x) return a.x < b.x;
                return a.y < b.y;
              });
    std::vector<bool> xUsed(xs.end - xs.begin), yUsed(ys.end - ys.begin);
    for (const Candidate& c : candidates) {
      if (xUsed[c.x - xs.begin] || yUsed[c.y - ys.begin]) continue;
      xUsed[c.x - xs.begin] = yUsed[c.y - ys.begin] = true;
      const Verdict verdict = c.distance <= options_.windowSeconds
                                  ? Verdict::kConfirmed
                                  : Verdict::kTimeShift;
      Record(entries_[c.x], entries_[c.y], verdict, Miscopied::kNone);
      if (recordOther)
        Record(entries_[c.y], entries_[c.x], verdict, Miscopied::kNone);
    }
  }

  void PairBusts() {
    for (const Entry& x : entries_) {
      if (VerdictOf(x).partnerContact >= 0) continue;
      if (x.worked == stationId_[x.log]) continue;
      const Entry* best = nullptr;
      for (int32_t near : NearStations(x.worked)) {
        if (near == stationId_[x.log]) continue;
        const int32_t partner = LogOf(near);
        const Range* ys =
            Group(GroupKey{partner, stationId_[x.log], x.band, x.mode});
        if (ys == nullptr) continue;
        for (uint32_t y = ys->begin; y < ys->end; ++y) {
          const Entry& candidate = entries_[y];
          if (VerdictOf(candidate).partnerContact >= 0) continue;
          const int64_t distance = Abs(candidate.time - x.time);
          if (distance > options_.windowSeconds) continue;
          if (best == nullptr || distance < Abs(best->time - x.time))
            best = &candidate;
        }
      }
      if (best == nullptr) continue;
      Record(x, *best, Verdict::kBustedCall, Miscopied::kByThisLog);
      if (result_.primaryLog[x.log] == x.log)
        Record(*best, x, Verdict::kBustedCall, Miscopied::kByOtherLog);
    }
  }

  // The stations that sent a log one edit from a worked call, looked up
  // once per distinct call.
  const std::vector<int32_t>& NearStations(int32_t callId) {
    const auto cached = near_.find(callId);
    if (cached != near_.end()) return cached->second;
    return near_.emplace(callId, nearCalls_.Near(CallText(callId)))
        .first->second;
  }

  const std::string& CallText(int32_t callId) {
    if (callTexts_.empty()) {
      callTexts_.resize(calls_.size());
      for (std::size_t l = 0; l < logs_.size(); ++l) {
        callTexts_[static_cast<std::size_t>(stationId_[l])] = logs_[l].call;
        for (const CheckContact& c : logs_[l].contacts) {
          const int32_t id = calls_.Find(c.call);
          if (id >= 0) callTexts_[static_cast<std::size_t>(id)] = c.call;
        }
      }
    }
    return callTexts_[static_cast<std::size_t>(callId)];
  }

  void MarkNotInLog() {
    for (const Entry& x : entries_) {
      ContactVerdict& v = VerdictOf(x);
      if (v.partnerContact >= 0) continue;
      const int32_t partner = LogOf(x.worked);
      if (partner >= 0 && x.worked != stationId_[x.log]) {
        v.verdict = Verdict::kNotInLog;
        v.partnerLog = partner;
      }
    }
  }

  const std::vector<CheckLog>& logs_;
  CrossCheckOptions options_;
  CrossCheck result_;
  Interner calls_, bands_, modes_;
  std::vector<int32_t> stationId_;
  std::unordered_map<int32_t, int32_t> logOfCall_;
  OneEditIndex nearCalls_;
  std::vector<Entry> entries_;
  std::unordered_map<GroupKey, Range, GroupKeyHash> groups_;
  std::unordered_map<int32_t, std::vector<int32_t>> near_;
  std::vector<std::string> callTexts_;
};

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

}  // namespace

bool SameExchange(const std::string& a, const std::string& b) {
  return NormalExchange(a) == NormalExchange(b);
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
  }
  return counts;
}

}  // namespace report
}  // namespace zmtcup

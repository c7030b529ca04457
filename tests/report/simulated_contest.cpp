/*
 * Builds a reproducible simulated contest from Options and a seed. It makes stations, an hourly
 * band and mode schedule and two-sided contacts, then injects faults and records, for each one,
 * the finding the cross-check should report. Simulate runs the Builder steps in a fixed order
 * (MakeStations, MakeSchedule, Work, InjectFaults, Finish), because each step reads the entries,
 * schedule and lookup tables the earlier ones filled. While logs are built, findings are held as
 * (station, entry) pairs in pending and pendingBusts, and Finish turns them into (log, contact)
 * places once each log is sorted. CheckLogs hands the logs to the checker in the same order, and
 * FindingsOf turns its verdicts into the same sorted Expected form, so the two lists compare
 * element by element.
 */
#include "simulated_contest.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "common/split_mix.h"
#include "report/civil_time.h"

namespace zmtcup {
namespace sim {
namespace {

// The same numbers from the same seed on every compiler.
class Random {
 public:
  explicit Random(uint64_t seed) : numbers_(seed) {}
  uint64_t Next() { return numbers_.Next(); }
  // n must be positive; the result lies in 0..n-1, so Below(10) gives a digit.
  int Below(int n) {
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
  }

 private:
  stats::SplitMix64 numbers_;
};

// A frequency on the band is drawn from lowKhz up to, but not including, lowKhz + widthKhz.
struct Band {
  const char* name;
  uint32_t lowKhz, widthKhz;
};
const Band kBands[] = {{"160", 1810, 180}, {"80", 3500, 300},
                       {"40", 7000, 200},  {"20", 14000, 350},
                       {"15", 21000, 450}, {"10", 28000, 1700}};
// Must match the lengths of the arrays; slots are band * kModeCount + mode, so the largest slot is
// 17 and fits the uint8_t schedule.
const int kBandCount = 6;
// Index 1, SSB, is the only mode whose reports have two digits.
const char* const kModes[] = {"CW", "SSB", "BPSK63"};
const int kModeCount = 3;
const char* const kRegions[] = {"MO", "SP", "LO", "NO", "KR",
                                "TA", "BA", "PE", "SV", "VO"};
const char* const kCategories[] = {"SINGLE-OP", "MULTI-OP", ""};
const char kCallChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const char* const kSuffixes[] = {"/P", "/M", "/3", "/7"};

// Rolls 0..49 give CW, 50..84 SSB and 85..99 BPSK63, that is 50, 35 and 15 in a hundred.
int ModeOf(Random* random) {
  const int roll = random->Below(100);
  return roll < 50 ? 0 : roll < 85 ? 1 : 2;
}

// The call without a suffix of one character after '/', and the suffix.
std::size_t SuffixAt(const std::string& call) {
  // Returns the position of '/' when the call ends in '/' and one character, else the call's
  // length: "QQ1ABC/P" and "QQ1ABC" both give 6, so substr(0, result) is the bare call either way.
  return call.size() >= 3 && call[call.size() - 2] == '/' ? call.size() - 2
                                                           : call.size();
}

// One side's copy of a contact while the contest is built.
struct Entry {
  Contact contact;
  int64_t minute = 0;  // true time, minutes from the start
  // Index of the Work iteration that made the contact, shared by both sides' copies; negative for
  // duplicates and for one-sided or unique entries, which PickClean never picks.
  int pair = 0;
  // A dropped contact stays in the list so that build indexes stay valid; Finish skips it.
  bool removed = false;
};

struct Builder {
  const Options& options;
  Random random;
  Contest contest;
  std::vector<std::vector<Entry>> entries;  // by station
  // Keys from FirstTime, one per unordered station pair on a band and mode.
  std::unordered_set<uint64_t> used;        // stations, band, mode
  // Maps each station's call to its index; busted and unique calls are never entered, so lookups
  // of those fail.
  std::unordered_map<std::string, int> stationOfCall;
  // Band and mode (band * kModeCount + mode) of each station in each hour.
  std::vector<std::vector<uint8_t>> schedule;
  // Expected findings by station and entry, resolved once logs are final.
  std::vector<std::tuple<int, int, Finding>> pending;
  // Holds station, entry, kind of bust, the other station and its entry for each bust made; Finish
  // turns these into Bust records.
  std::vector<std::tuple<int, int, BustKind, int, int>> pendingBusts;

  // The seed is mixed before use, but the same options.seed always yields the same contest.
  explicit Builder(const Options& o)
      : options(o), random(o.seed * 2654435761u + 17) {}

  bool Taken(const std::string& call) const {
    return stationOfCall.count(call) != 0;
  }

  // No call one slip from `call` is a station's, but `except`.
  bool Apart(const std::string& call, const std::string& except) const {
    // Slips lists every text one edit away; with an empty `except`, any taken neighbour rejects
    // the call, since no station call is empty.
    for (const std::string& near : Slips(call))
      if (near != except && Taken(near)) return false;
    return true;
  }

  void MakeStations() {
    int members = 0;
    for (int i = 0; i < options.stations; ++i) {
      Station s;
      // Calls are redrawn until they are new and more than one slip from every existing call, so a
      // single miscopy of one station's call never lands on or beside another's.
      do {
        s.call =
            "QQ" + std::string(1, static_cast<char>('0' + random.Below(10)));
        for (int k = 0; k < 3; ++k)
          s.call += static_cast<char>('A' + random.Below(26));
        if (random.Below(100) < options.suffixPercent)
          s.call += kSuffixes[random.Below(4)];
      } while (Taken(s.call) || !Apart(s.call, ""));
      stationOfCall.emplace(s.call, i);
      s.zone = 1 + random.Below(75);
      s.region = kRegions[random.Below(10)];
      // Member numbers are handed out in order as 107, 114, 121 and so on.
      if (random.Below(100) < options.memberPercent)
        s.member = std::to_string(100 + ++members * 7);
      // The last silentStations stations send no log, yet others still work them.
      s.sendsLog = i < options.stations - options.silentStations;
      s.category = kCategories[i % 3];
      contest.stations.push_back(s);
    }
    entries.resize(contest.stations.size());
    // Only logging stations get a clock error. It is 1..6 whole hours, or 6..30 minutes, or
    // otherwise 0..spread seconds, and its sign is then drawn at random.
    for (Station& s : contest.stations) {
      if (!s.sendsLog) continue;
      const int roll = random.Below(100);
      const int spread = options.clockSpreadSeconds;
      if (roll < options.clocksHoursOffPercent) {
        s.clockOffsetSeconds = (1 + random.Below(6)) * 3600;
      } else if (roll <
                 options.clocksHoursOffPercent +
                     options.clocksMinutesOffPercent) {
        s.clockOffsetSeconds = (6 + random.Below(25)) * 60;
      } else if (spread > 0) {
        s.clockOffsetSeconds = random.Below(spread + 1);
      }
      if (random.Below(2) == 0) s.clockOffsetSeconds = -s.clockOffsetSeconds;
    }
  }

  // Operators stay on a band and mode for a while: each hour a station
  // keeps the last hour's with a chance of two in three.
  void MakeSchedule() {
    schedule.resize(contest.stations.size());
    for (auto& hours : schedule) {
      hours.resize(static_cast<std::size_t>(options.hours));
      for (int h = 0; h < options.hours; ++h) {
        // Hour 0 always draws a slot; a later hour keeps the previous one unless Below(3) returns
        // 0.
        if (h > 0 && random.Below(3) != 0) {
          hours[h] = hours[h - 1];
        } else {
          hours[h] = static_cast<uint8_t>(random.Below(kBandCount) * kModeCount +
                                          ModeOf(&random));
        }
      }
    }
  }

  // Adds the start and divides by the seconds in a day, so 90 seconds after the start is
  // startSeconds/86400 plus 90/86400 days.
  double Days(int64_t seconds) const {
    return static_cast<double>(options.startSeconds + seconds) / 86400.0;
  }

  // Builds the contact as `self` would log it: the other station's call, zone and region, self's
  // exchange sent and the other's received, with reports of 59 on SSB and 599 otherwise.
  Contact Copy(int self, int other, int band, int mode, int64_t minute,
               uint32_t khz) const {
    const Station& me = contest.stations[static_cast<std::size_t>(self)];
    const Station& them = contest.stations[static_cast<std::size_t>(other)];
    Contact c;
    c.call = them.call;
    c.hasTime = true;
    c.days = Days(minute * 60);
    c.frequencyHz = khz * 1000u;
    c.mode = kModes[mode];
    c.rstSent = c.rstReceived = mode == 1 ? "59" : "599";
    c.exchSent = me.Exchange();
    c.exchReceived = them.Exchange();
    c.ituZone = them.zone;
    c.region = them.region;
    c.band = kBands[band].name;
    return c;
  }

  const Station& StationAt(int station) const {
    return contest.stations[static_cast<std::size_t>(station)];
  }
  bool Logs(int station) const { return StationAt(station).sendsLog; }

  bool FirstTime(int a, int b, int band, int mode) {
    // The smaller index goes in the high word and the larger in the low, then the value is scaled
    // by 32 and the slot added; the slot stays below 32, so a and b in either order give one key
    // per band and mode.
    const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32 |
                          static_cast<uint64_t>(std::max(a, b))) *
                             32 +
                         static_cast<uint64_t>(band * kModeCount + mode);
    return used.insert(key).second;
  }

  uint32_t Khz(int band) {
    return kBands[band].lowKhz +
           static_cast<uint32_t>(
               random.Below(static_cast<int>(kBands[band].widthKhz)));
  }

  // Two stations that are on one band and mode in one hour work each
  // other once per band and mode.
  void Work() {
    // on[hour][slot] lists the stations on each band and mode in each hour, so a partner is always
    // drawn from a's own slot.
    const int n = options.stations;
    std::vector<std::vector<std::vector<int>>> on(
        static_cast<std::size_t>(options.hours),
        std::vector<std::vector<int>>(kBandCount * kModeCount));
    for (int s = 0; s < n; ++s)
      for (int h = 0; h < options.hours; ++h)
        on[h][schedule[s][h]].push_back(s);
    for (int i = 0; i < options.contacts; ++i) {
      // Up to 20 draws per wanted contact; when all fail, contact i is simply not made, so the
      // contest may hold fewer than options.contacts.
      for (int tries = 0; tries < 20; ++tries) {
        const int hour = random.Below(options.hours);
        const int a = random.Below(n);
        const int slot = schedule[a][hour];
        const std::vector<int>& there = on[hour][slot];
        // b is drawn from the whole list and may turn out to be a, in which case the draw is
        // retried.
        if (there.size() < 2) continue;
        const int b = there[random.Below(static_cast<int>(there.size()))];
        // A contact that neither side logs would leave no trace, so it is skipped.
        if (b == a || (!Logs(a) && !Logs(b))) continue;
        const int band = slot / kModeCount, mode = slot % kModeCount;
        if (!FirstTime(a, b, band, mode)) continue;
        const int64_t minute = hour * 60 + random.Below(60);
        const uint32_t khz = Khz(band);
        // Both copies share the minute, the frequency and pair = i; a silent side gets no entry.
        for (int side = 0; side < 2; ++side) {
          const int self = side == 0 ? a : b, other = side == 0 ? b : a;
          if (!Logs(self)) continue;
          Entry e;
          e.contact = Copy(self, other, band, mode, minute, khz);
          e.minute = minute;
          e.pair = i;
          entries[static_cast<std::size_t>(self)].push_back(e);
        }
        break;
      }
    }
  }

  // The entry of `pair` in a station's log.
  int Find(int station, int pair) const {
    // Linear scan; returns -1 when the station holds no entry of that pair.
    const auto& list = entries[static_cast<std::size_t>(station)];
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].pair == pair) return static_cast<int>(i);
    return -1;
  }

  Entry& At(int station, int index) {
    return entries[static_cast<std::size_t>(station)]
                  [static_cast<std::size_t>(index)];
  }

  // A contact between two logging stations that no fault has touched yet
  // and that `fits`: (one side, its entry, the other, its entry).
  template <typename Fits>
  bool PickClean(std::set<int>* touched, int* f, int* fi, int* o, int* oi,
                 Fits fits) {
    // Up to 1000 random draws; returns false when none fits, which ends the calling loops early.
    for (int tries = 0; tries < 1000; ++tries) {
      const int station = random.Below(options.stations);
      if (!Logs(station)) continue;
      const auto& list = entries[static_cast<std::size_t>(station)];
      if (list.empty()) continue;
      const int index = random.Below(static_cast<int>(list.size()));
      const Entry& e = list[static_cast<std::size_t>(index)];
      // This touched check must come before the call lookup below: a busted entry's pair is
      // already touched, so stationOfCall.at never sees a miscopied call.
      if (e.pair < 0 || touched->count(e.pair)) continue;
      const int other = stationOfCall.at(e.contact.call);
      if (!Logs(other) || !fits(StationAt(other), e)) continue;
      // Marking the pair as touched limits each contact to one fault, so the expected findings of
      // different faults never mix on it.
      touched->insert(e.pair);
      *f = station;
      *fi = index;
      *o = other;
      *oi = Find(other, e.pair);
      return true;
    }
    return false;
  }
  bool PickClean(std::set<int>* touched, int* f, int* fi, int* o, int* oi) {
    return PickClean(touched, f, fi, o, oi,
                     [](const Station&, const Entry&) { return true; });
  }

  // `call` miscopied the given way, into a text that is no station's and
  // one slip from no station but `call`; empty when none is found.
  std::string Miscopy(const std::string& call, BustKind kind) {
    // Edits fall at positions from 2 up to the suffix start, so only the suffix kinds ever change
    // a suffix; this needs more than two characters before the suffix, which every station call
    // has.
    const std::size_t base = SuffixAt(call);
    for (int tries = 0; tries < 200; ++tries) {
      std::string busted = call;
      // The prefix "QQ" stays: it is the part an operator never misses.
      const std::size_t at =
          2 + static_cast<std::size_t>(random.Below(static_cast<int>(base) - 2));
      const char any = kCallChars[random.Below(36)];
      switch (kind) {
        case BustKind::kSubstitution:
          busted[at] = any;
          break;
        case BustKind::kDeletion:
          busted.erase(at, 1);
          break;
        case BustKind::kInsertion:
          busted.insert(at, 1, any);
          break;
        case BustKind::kSwap:
          // A swap at the last character before the suffix would reach into the suffix or past the
          // end, so the draw is retried.
          if (at + 1 >= base) continue;
          std::swap(busted[at], busted[at + 1]);
          break;
        case BustKind::kSuffixAdded:
          // Adding needs a call without a suffix and dropping needs one with a suffix; when that
          // does not hold no try can succeed, so it gives up at once.
          if (base != call.size()) return std::string();
          busted += kSuffixes[random.Below(4)];
          break;
        case BustKind::kSuffixDropped:
          if (base == call.size()) return std::string();
          busted.erase(base);
          break;
      }
      // Rejects edits that change nothing, such as a substitution by the same character, and any
      // result that is a station's call or one slip from a station other than `call`, so the bust
      // traces back to exactly one station.
      if (busted != call && !Taken(busted) && Apart(busted, call))
        return busted;
    }
    return std::string();
  }

  static std::string OtherExchange(const std::string& exchange, int step) {
    // Exchanges here are zone or member numbers, all digits, so stoi succeeds; "29" with step 3
    // gives "32".
    return std::to_string(std::stoi(exchange) + step);
  }

  void InjectBusts(std::set<int>* touched) {
    int f, fi, o, oi;
    for (int k = 0; k < options.bustedCalls; ++k) {
      // k % 6 cycles through the enumerator values 0..5 in turn.
      const BustKind kind = static_cast<BustKind>(k % 6);
      const bool needsSuffix = kind == BustKind::kSuffixDropped;
      // True when a contact was found whose other station has a suffix exactly when the kind is
      // kSuffixDropped, so every other kind works on a suffix-free call, which kSuffixAdded needs.
      const bool hasSuffix = [&] {
        return PickClean(touched, &f, &fi, &o, &oi,
                         [&](const Station& them, const Entry&) {
                           return (SuffixAt(them.call) != them.call.size()) ==
                                  needsSuffix;
                         });
      }();
      // Falls back to any contact and a substitution; if even that finds nothing, no further busts
      // are made.
      if (!hasSuffix) {
        // No station with a suffix to drop: a substitution instead.
        if (!PickClean(touched, &f, &fi, &o, &oi)) return;
      }
      Entry& e = At(f, fi);
      BustKind done = hasSuffix ? kind : BustKind::kSubstitution;
      std::string busted = Miscopy(e.contact.call, done);
      if (busted.empty()) {
        done = BustKind::kSubstitution;
        busted = Miscopy(e.contact.call, done);
      }
      // Nothing usable was found; the contact stays touched and unchanged.
      if (busted.empty()) continue;
      e.contact.call = busted;
      // Only this side's copy changes; the other side's correct copy is flagged as miscopied by
      // the other log.
      pending.emplace_back(f, fi, Finding::kBustedByThisLog);
      pending.emplace_back(o, oi, Finding::kBustedByOtherLog);
      pendingBusts.emplace_back(f, fi, done, o, oi);
    }
  }

  // One side of a clean contact, either, and the other.
  void EitherSide(int* f, int* fi, int* o, int* oi) {
    // A coin flip swaps the roles, so slips fall on either side of a contact.
    if (random.Below(2) == 0) {
      std::swap(*f, *o);
      std::swap(*fi, *oi);
    }
  }

  void InjectSlips(std::set<int>* touched) {
    int f, fi, o, oi;
    for (int k = 0;
         k < options.bandSlips && PickClean(touched, &f, &fi, &o, &oi); ++k) {
      EitherSide(&f, &fi, &o, &oi);
      Entry& e = At(f, fi);
      // Finds the current band's index, then adds 1..5 modulo 6, which always lands on another
      // band: from 40 at index 2, a draw of 0 gives index 3, the 20 band.
      int band = 0;
      while (kBands[band].name == e.contact.band) ++band;
      band = (band + 1 + random.Below(kBandCount - 1)) % kBandCount;
      while (kBands[band].name == e.contact.band) band = (band + 1) % kBandCount;
      e.contact.band = kBands[band].name;
      // A fresh frequency inside the new band keeps band and frequency consistent within the
      // entry.
      e.contact.frequencyHz = Khz(band) * 1000u;
      pending.emplace_back(f, fi, Finding::kWrongBand);
    }
    for (int k = 0;
         k < options.modeSlips && PickClean(touched, &f, &fi, &o, &oi); ++k) {
      EitherSide(&f, &fi, &o, &oi);
      Entry& e = At(f, fi);
      // Same scheme as for bands: adding 1..2 modulo 3 always changes the mode, and the reports
      // are reset to suit the new mode.
      int mode = 0;
      while (kModes[mode] != e.contact.mode) ++mode;
      mode = (mode + 1 + random.Below(kModeCount - 1)) % kModeCount;
      e.contact.mode = kModes[mode];
      e.contact.rstSent = e.contact.rstReceived = mode == 1 ? "59" : "599";
      pending.emplace_back(f, fi, Finding::kWrongMode);
    }
    for (int k = 0; k < options.doubleEntries &&
                    PickClean(touched, &f, &fi, &o, &oi);
         ++k) {
      // Copied by value before push_back, which may reallocate the list and invalidate any
      // reference into it.
      Entry again = At(f, fi);
      // The repeat sits 1..10 minutes later with pair -1, so PickClean never picks it, and the
      // repeat rather than the original gets kDuplicate.
      again.minute += 1 + random.Below(10);
      again.contact.days = Days(again.minute * 60);
      again.pair = -1;
      entries[static_cast<std::size_t>(f)].push_back(again);
      pending.emplace_back(
          f, static_cast<int>(entries[static_cast<std::size_t>(f)].size()) - 1,
          Finding::kDuplicate);
    }
  }

  void InjectFieldErrors(std::set<int>* touched) {
    int f, fi, o, oi;
    // Wrong exchanges go only to contacts with non-members, whose exchange is a zone; changing a
    // member's number is a separate fault that yields both mismatches.
    auto nonMember = [](const Station& them, const Entry&) {
      return them.member.empty();
    };
    auto member = [](const Station& them, const Entry&) {
      return !them.member.empty();
    };
    for (int k = 0; k < options.wrongExchanges &&
                    PickClean(touched, &f, &fi, &o, &oi, nonMember);
         ++k) {
      Entry& e = At(f, fi);
      e.contact.exchReceived =
          OtherExchange(e.contact.exchReceived, 1 + random.Below(8));
      pending.emplace_back(f, fi, Finding::kExchangeMismatch);
    }
    for (int k = 0; k < options.memberErrors &&
                    PickClean(touched, &f, &fi, &o, &oi, member);
         ++k) {
      Entry& e = At(f, fi);
      e.contact.exchReceived =
          OtherExchange(e.contact.exchReceived, 1 + random.Below(8));
      pending.emplace_back(f, fi, Finding::kExchangeMismatch);
      pending.emplace_back(f, fi, Finding::kMemberMismatch);
    }
    for (int k = 0;
         k < options.regionErrors && PickClean(touched, &f, &fi, &o, &oi);
         ++k) {
      Entry& e = At(f, fi);
      // The region is redrawn until it differs from the true one.
      const std::string right = e.contact.region;
      while (e.contact.region == right) e.contact.region = kRegions[random.Below(10)];
      pending.emplace_back(f, fi, Finding::kRegionMismatch);
    }
    for (int k = 0;
         k < options.zoneErrors && PickClean(touched, &f, &fi, &o, &oi); ++k) {
      Entry& e = At(f, fi);
      // Maps zone z to z plus 1..74, wrapped into 1..75, so never to z itself: zone 29 with a draw
      // of 10 becomes 40, and zone 75 with a draw of 0 becomes 1.
      e.contact.ituZone = 1 + (e.contact.ituZone + random.Below(74)) % 75;
      pending.emplace_back(f, fi, Finding::kZoneMismatch);
    }
  }

  // A contact only station a logged, in its band and mode of that hour,
  // with `call` and the exchange b would send.
  void LogOneSided(int a, int b, int hour, const std::string& call, int pair,
                   Finding finding) {
    // Uses a's own slot in that hour, so the entry sits where a really was; b only supplies the
    // exchange, zone and region.
    const int slot = schedule[a][hour];
    const int band = slot / kModeCount, mode = slot % kModeCount;
    Entry e;
    e.minute = hour * 60 + random.Below(60);
    e.contact = Copy(a, b, band, mode, e.minute, Khz(band));
    e.contact.call = call;
    // Callers pass negative pairs, distinct from Work's, so PickClean never picks these entries.
    e.pair = pair;
    entries[static_cast<std::size_t>(a)].push_back(e);
    pending.emplace_back(
        a, static_cast<int>(entries[static_cast<std::size_t>(a)].size()) - 1,
        finding);
  }

  void InjectFaults() {
    std::set<int> touched;
    int f, fi, o, oi;
    // Busts run first, so any pair they touch is off limits to every later fault.
    InjectBusts(&touched);
    for (int k = 0;
         k < options.droppedContacts && PickClean(&touched, &f, &fi, &o, &oi);
         ++k) {
      // The other side dropped it; the side that kept it gets the finding.
      At(o, oi).removed = true;
      // The other copy is flagged rather than erased, so every build index stays valid; Finish
      // leaves it out of its log.
      pending.emplace_back(f, fi, Finding::kNotInLog);
    }
    InjectFieldErrors(&touched);
    for (int k = 0;
         k < options.clocksOff && PickClean(&touched, &f, &fi, &o, &oi); ++k) {
      Entry& e = At(f, fi);
      // Only one side's true minute moves, by 10, yet both copies are expected to be reported as a
      // time shift.
      e.minute += 10;
      e.contact.days = Days(e.minute * 60);
      pending.emplace_back(f, fi, Finding::kTimeShift);
      pending.emplace_back(o, oi, Finding::kTimeShift);
    }
    InjectSlips(&touched);
    for (int k = 0; k < options.oneSided; ++k) {
      for (int tries = 0; tries < 1000; ++tries) {
        const int a = random.Below(options.stations);
        const int b = random.Below(options.stations);
        const int hour = random.Below(options.hours);
        if (a == b || !Logs(a) || !Logs(b)) continue;
        const int slot = schedule[a][hour];
        // Accepts only a pair not yet worked on a's band and mode, so b's log holds no matching
        // contact.
        if (!FirstTime(a, b, slot / kModeCount, slot % kModeCount)) continue;
        // Pairs -1 - k keep these entries distinct from one another and from the unique entries
        // below.
        LogOneSided(a, b, hour, StationAt(b).call, -1 - k, Finding::kNotInLog);
        break;
      }
    }
    for (int k = 0; k < options.uniqueCalls; ++k) {
      // Steps on to the next logging station.
      int a = random.Below(options.stations);
      while (!Logs(a)) a = (a + 1) % options.stations;
      std::string call;
      do {
        // Four letters make seven characters, a length no station call has, and the retry keeps
        // the call more than one slip from every station.
        call = "QQ" + std::string(1, static_cast<char>('0' + random.Below(10)));
        for (int i = 0; i < 4; ++i)
          call += static_cast<char>('A' + random.Below(26));
      } while (Taken(call) || !Apart(call, ""));
      // Station 0 or 1 only lends the exchange, zone and region; the call is replaced.
      LogOneSided(a, a == 0 ? 1 : 0, random.Below(options.hours), call,
                  -1 - options.oneSided - k, Finding::kUnique);
    }
  }

  // Each log in the order of its clock without its dropped contacts; the
  // expected findings follow their contacts to their final places.
  void Finish() {
    // Maps (station, build index) to (log index, position in that log).
    std::map<std::pair<int, int>, std::pair<int, int>> place;
    for (std::size_t s = 0; s < contest.stations.size(); ++s) {
      if (!contest.stations[s].sendsLog) continue;
      const int64_t offset = contest.stations[s].clockOffsetSeconds;
      std::vector<int> order(entries[s].size());
      for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
      // Sorting by true minute is the same as sorting by logged time, since one log's clock offset
      // applies to all its contacts; the stable sort keeps build order for equal minutes.
      std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return entries[s][static_cast<std::size_t>(x)].minute <
               entries[s][static_cast<std::size_t>(y)].minute;
      });
      SimLog log;
      log.station = static_cast<int>(s);
      // Silent stations get no log, so log indexes differ from station indexes.
      const int logIndex = static_cast<int>(contest.logs.size());
      for (int i : order) {
        const Entry& e = entries[s][static_cast<std::size_t>(i)];
        if (e.removed) continue;
        place[{static_cast<int>(s), i}] = {
            logIndex, static_cast<int>(log.contacts.size())};
        log.contacts.push_back(e.contact);
        // The logged time is the true minute shifted by this station's clock error.
        log.contacts.back().days = Days(e.minute * 60 + offset);
      }
      contest.logs.push_back(std::move(log));
    }
    for (const auto& p : pending) {
      // No pending finding points at a removed entry, because a drop flags the kept side and
      // touches the pair; such an entry would be missing from place.
      const auto at = place.at({std::get<0>(p), std::get<1>(p)});
      contest.expected.push_back(Expected{at.first, at.second, std::get<2>(p)});
    }
    // Sorted by log, contact and finding, the same order FindingsOf returns.
    std::sort(contest.expected.begin(), contest.expected.end());
    for (const auto& b : pendingBusts) {
      const auto at = place.at({std::get<0>(b), std::get<1>(b)});
      const auto other = place.at({std::get<3>(b), std::get<4>(b)});
      contest.busts.push_back(Bust{at.first, at.second, std::get<2>(b),
                                   other.first, other.second});
    }
  }
};

}  // namespace

const char* FindingName(Finding f) {
  switch (f) {
    case Finding::kNotInLog:
      return "not in log";
    case Finding::kBustedByThisLog:
      return "busted call, miscopied by this log";
    case Finding::kBustedByOtherLog:
      return "busted call, miscopied by the other log";
    case Finding::kExchangeMismatch:
      return "exchange mismatch";
    case Finding::kTimeShift:
      return "time shift";
    case Finding::kWrongBand:
      return "wrong band";
    case Finding::kWrongMode:
      return "wrong mode";
    case Finding::kDuplicate:
      return "duplicate";
    case Finding::kUnique:
      return "unique call";
    case Finding::kRegionMismatch:
      return "region mismatch";
    case Finding::kZoneMismatch:
      return "zone mismatch";
    case Finding::kMemberMismatch:
      return "member number mismatch";
  }
  // Reached only for a value outside the listed enumerators.
  return "?";
}

const char* BustKindName(BustKind kind) {
  switch (kind) {
    case BustKind::kSubstitution:
      return "substitution";
    case BustKind::kDeletion:
      return "deletion";
    case BustKind::kInsertion:
      return "insertion";
    case BustKind::kSwap:
      return "swap";
    case BustKind::kSuffixAdded:
      return "suffix added";
    case BustKind::kSuffixDropped:
      return "suffix dropped";
  }
  return "?";
}

// Lists every text one edit from `call`: each deletion, each substitution by one of the 36
// characters, each swap of unequal neighbours, each insertion at every position including the end,
// the bare call when there is a suffix, and the bare call with '/' and a digit, P or M. The list
// may repeat entries, since callers only test membership.
std::vector<std::string> Slips(const std::string& call) {
  std::vector<std::string> out;
  const std::size_t base = SuffixAt(call);
  const std::string stem = call.substr(0, base);
  for (std::size_t i = 0; i < call.size(); ++i) {
    std::string dropped = call;
    dropped.erase(i, 1);
    out.push_back(dropped);
    for (const char* c = kCallChars; *c; ++c) {
      std::string changed = call;
      changed[i] = *c;
      if (changed != call) out.push_back(changed);
    }
    if (i + 1 < call.size() && call[i] != call[i + 1]) {
      std::string swapped = call;
      std::swap(swapped[i], swapped[i + 1]);
      out.push_back(swapped);
    }
  }
  for (std::size_t i = 0; i <= call.size(); ++i) {
    for (const char* c = kCallChars; *c; ++c) {
      std::string added = call;
      added.insert(i, 1, *c);
      out.push_back(added);
    }
  }
  if (base != call.size()) out.push_back(stem);
  for (const char* s = kCallChars; *s; ++s) {
    // Letters other than P and M are skipped, so only digit, P and M suffixes are tried.
    if (*s >= 'A' && *s <= 'Z' && *s != 'P' && *s != 'M') continue;
    const std::string withSuffix = stem + "/" + std::string(1, *s);
    if (withSuffix != call) out.push_back(withSuffix);
  }
  return out;
}

std::string Station::Exchange() const {
  // Members send their number; others send their zone.
  return member.empty() ? std::to_string(zone) : member;
}

bool Expected::operator<(const Expected& o) const {
  return std::tie(log, contact, finding) <
         std::tie(o.log, o.contact, o.finding);
}
bool Expected::operator==(const Expected& o) const {
  return log == o.log && contact == o.contact && finding == o.finding;
}

Contest Simulate(const Options& options) {
  Builder builder(options);
  builder.MakeStations();
  builder.MakeSchedule();
  builder.Work();
  builder.InjectFaults();
  builder.Finish();
  return std::move(builder.contest);
}

// Keeps the order of contest.logs, so a log index here matches Expected.log.
std::vector<report::CheckLog> CheckLogs(const Contest& contest) {
  std::vector<report::CheckLog> logs;
  logs.reserve(contest.logs.size());
  for (const SimLog& log : contest.logs) {
    const Station& me = contest.stations[static_cast<std::size_t>(log.station)];
    report::CheckLog check;
    check.call = me.call;
    check.ownRegion = me.region;
    check.ownZone = me.zone;
    check.contacts.reserve(log.contacts.size());
    for (const Contact& c : log.contacts) {
      report::CheckContact k;
      k.call = c.call;
      k.band = c.band;
      k.mode = c.mode;
      k.exchSent = c.exchSent;
      k.exchReceived = c.exchReceived;
      k.hasTime = c.hasTime;
      k.time = report::SecondsOfOleDays(c.days);
      k.region = c.region;
      k.zone = c.ituZone;
      check.contacts.push_back(std::move(k));
    }
    logs.push_back(std::move(check));
  }
  return logs;
}

std::vector<Expected> FindingsOf(const report::CrossCheck& check) {
  std::vector<Expected> found;
  for (std::size_t l = 0; l < check.verdicts.size(); ++l) {
    for (std::size_t c = 0; c < check.verdicts[l].size(); ++c) {
      const report::ContactVerdict& v = check.verdicts[l][c];
      const int log = static_cast<int>(l), contact = static_cast<int>(c);
      auto add = [&](Finding f) { found.push_back({log, contact, f}); };
      // A contact gets at most one finding from its verdict plus one for each mismatch flag;
      // verdicts not listed add nothing.
      switch (v.verdict) {
        case report::Verdict::kNotInLog:
          add(Finding::kNotInLog);
          break;
        case report::Verdict::kBustedCall:
          // Any miscopied value other than kByOtherLog counts as miscopied by this log.
          add(v.miscopied == report::Miscopied::kByOtherLog
                  ? Finding::kBustedByOtherLog
                  : Finding::kBustedByThisLog);
          break;
        case report::Verdict::kTimeShift:
          add(Finding::kTimeShift);
          break;
        case report::Verdict::kWrongBand:
          add(Finding::kWrongBand);
          break;
        case report::Verdict::kWrongMode:
          add(Finding::kWrongMode);
          break;
        case report::Verdict::kDuplicate:
          add(Finding::kDuplicate);
          break;
        case report::Verdict::kUnique:
          add(Finding::kUnique);
          break;
        default:
          break;
      }
      if (v.exchangeMismatch) add(Finding::kExchangeMismatch);
      if (v.regionMismatch) add(Finding::kRegionMismatch);
      if (v.zoneMismatch) add(Finding::kZoneMismatch);
      if (v.memberMismatch) add(Finding::kMemberMismatch);
    }
  }
  // Sorted like contest.expected, so the two lists compare element by element.
  std::sort(found.begin(), found.end());
  return found;
}

std::string Describe(const Contest& contest, const Expected& e) {
  const SimLog& log = contest.logs[static_cast<std::size_t>(e.log)];
  const Contact& c = log.contacts[static_cast<std::size_t>(e.contact)];
  // Contacts are numbered from 1 for display.
  return contest.stations[static_cast<std::size_t>(log.station)].call +
         " contact " + std::to_string(e.contact + 1) + " with " + c.call +
         " on " + c.band + " " + c.mode + ": " + FindingName(e.finding);
}

}  // namespace sim
}  // namespace zmtcup

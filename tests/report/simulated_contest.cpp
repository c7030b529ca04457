#include "simulated_contest.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "committee/one_edit_index.h"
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
  int Below(int n) {
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
  }

 private:
  stats::SplitMix64 numbers_;
};

struct Band {
  const char* name;
  uint32_t lowKhz, widthKhz;
};
const Band kBands[] = {{"160", 1810, 180}, {"80", 3500, 300},
                       {"40", 7000, 200},  {"20", 14000, 350},
                       {"15", 21000, 450}, {"10", 28000, 1700}};
const char* const kModes[] = {"CW", "SSB", "BPSK63"};
const char* const kRegions[] = {"MO", "SP", "LO", "NO", "KR",
                                "TA", "BA", "PE", "SV", "VO"};
const char* const kCategories[] = {"SINGLE-OP", "MULTI-OP", ""};

int ModeOf(Random* random) {
  const int roll = random->Below(100);
  return roll < 50 ? 0 : roll < 85 ? 1 : 2;
}

// One side's copy of a contact while the contest is built.
struct Entry {
  Contact contact;
  int64_t minute = 0;
  int pair = 0;
  bool removed = false;
};

struct Builder {
  const Options& options;
  Random random;
  Contest contest;
  std::vector<std::vector<Entry>> entries;        // by station
  std::set<std::tuple<int, int, int, int>> used;  // stations, band, mode
  report::OneEditIndex callIndex;
  // Expected findings by station and entry, resolved once logs are final.
  std::vector<std::tuple<int, int, Finding>> pending;

  explicit Builder(const Options& o)
      : options(o), random(o.seed * 2654435761u + 17) {}

  void MakeStations() {
    std::set<std::string> calls;
    int members = 0;
    for (int i = 0; i < options.stations; ++i) {
      Station s;
      // Calls of one length, each at least two edits from every other, so
      // that only an injected bust makes a call one edit from a station.
      do {
        s.call =
            "QQ" + std::string(1, static_cast<char>('0' + random.Below(10)));
        for (int k = 0; k < 3; ++k)
          s.call += static_cast<char>('A' + random.Below(26));
      } while (calls.count(s.call) || !callIndex.Near(s.call).empty());
      calls.insert(s.call);
      callIndex.Add(s.call, i);
      s.zone = 1 + random.Below(75);
      s.region = kRegions[random.Below(10)];
      if (random.Below(100) < options.memberPercent)
        s.member = std::to_string(100 + ++members * 7);
      s.sendsLog = i < options.stations - options.silentStations;
      s.category = kCategories[i % 3];
      contest.stations.push_back(s);
    }
    entries.resize(contest.stations.size());
  }

  double Days(int64_t minute) const {
    return static_cast<double>(options.startSeconds + minute * 60) / 86400.0;
  }

  Contact Copy(int self, int other, int band, int mode, int64_t minute,
               uint32_t khz) const {
    const Station& me = contest.stations[static_cast<std::size_t>(self)];
    const Station& them = contest.stations[static_cast<std::size_t>(other)];
    Contact c;
    c.call = them.call;
    c.hasTime = true;
    c.days = Days(minute);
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

  bool Logs(int station) const {
    return contest.stations[static_cast<std::size_t>(station)].sendsLog;
  }

  // A band, mode and minute at which stations a and b have not yet worked
  // on that band and mode; false when none is found.
  bool FreeSlot(int a, int b, int* band, int* mode, int64_t* minute) {
    for (int tries = 0; tries < 50; ++tries) {
      *band = random.Below(6);
      *mode = ModeOf(&random);
      *minute = random.Below(options.hours * 60);
      if (used.emplace(std::min(a, b), std::max(a, b), *band, *mode).second)
        return true;
    }
    return false;
  }

  void Work() {
    const int n = options.stations;
    for (int i = 0; i < options.contacts; ++i) {
      const int a = random.Below(n);
      int b = random.Below(n - 1);
      if (b >= a) ++b;
      if (!Logs(a) && !Logs(b)) continue;
      int band, mode;
      int64_t minute;
      if (!FreeSlot(a, b, &band, &mode, &minute)) continue;
      const uint32_t khz =
          kBands[band].lowKhz + static_cast<uint32_t>(random.Below(
                                    static_cast<int>(kBands[band].widthKhz)));
      for (int side = 0; side < 2; ++side) {
        const int self = side == 0 ? a : b, other = side == 0 ? b : a;
        if (!Logs(self)) continue;
        Entry e;
        e.contact = Copy(self, other, band, mode, minute, khz);
        e.minute = minute;
        e.pair = i;
        entries[static_cast<std::size_t>(self)].push_back(e);
      }
    }
  }

  // The entry of `pair` in a station's log.
  int Find(int station, int pair) const {
    const auto& list = entries[static_cast<std::size_t>(station)];
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].pair == pair) return static_cast<int>(i);
    return -1;
  }

  // Contacts between two logging stations that no fault has touched yet:
  // (faulty station, its entry, other station, its entry).
  bool PickClean(std::set<int>* touched, int* f, int* fi, int* o, int* oi) {
    for (int tries = 0; tries < 1000; ++tries) {
      const int station = random.Below(options.stations);
      if (!Logs(station)) continue;
      const auto& list = entries[static_cast<std::size_t>(station)];
      if (list.empty()) continue;
      const int index = random.Below(static_cast<int>(list.size()));
      const Entry& e = list[static_cast<std::size_t>(index)];
      if (touched->count(e.pair)) continue;
      int other = -1;
      for (std::size_t s = 0; s < contest.stations.size(); ++s)
        if (contest.stations[s].call == e.contact.call)
          other = static_cast<int>(s);
      if (other < 0 || !Logs(other)) continue;
      touched->insert(e.pair);
      *f = station;
      *fi = index;
      *o = other;
      *oi = Find(other, e.pair);
      return true;
    }
    return false;
  }

  // A call one letter away from `call` that is no station's call and one
  // edit from no other station.
  std::string Bust(const std::string& call) {
    for (;;) {
      std::string busted = call;
      const std::size_t at = 3 + static_cast<std::size_t>(random.Below(3));
      busted[at] = static_cast<char>('A' + random.Below(26));
      if (busted == call) continue;
      const std::vector<int32_t> near = callIndex.Near(busted);
      if (near.size() == 1 &&
          contest.stations[static_cast<std::size_t>(near[0])].call == call)
        return busted;
    }
  }

  static std::string OtherExchange(const std::string& exchange, int step) {
    return std::to_string(std::stoi(exchange) + step);
  }

  void InjectFaults() {
    std::set<int> touched;
    int f, fi, o, oi;
    for (int k = 0;
         k < options.bustedCalls && PickClean(&touched, &f, &fi, &o, &oi);
         ++k) {
      Entry& e =
          entries[static_cast<std::size_t>(f)][static_cast<std::size_t>(fi)];
      e.contact.call = Bust(e.contact.call);
      pending.emplace_back(f, fi, Finding::kBustedByThisLog);
      pending.emplace_back(o, oi, Finding::kBustedByOtherLog);
    }
    for (int k = 0;
         k < options.droppedContacts && PickClean(&touched, &f, &fi, &o, &oi);
         ++k) {
      // The other side dropped it; the side that kept it gets the finding.
      entries[static_cast<std::size_t>(o)][static_cast<std::size_t>(oi)]
          .removed = true;
      pending.emplace_back(f, fi, Finding::kNotInLog);
    }
    for (int k = 0;
         k < options.wrongExchanges && PickClean(&touched, &f, &fi, &o, &oi);
         ++k) {
      Entry& e =
          entries[static_cast<std::size_t>(f)][static_cast<std::size_t>(fi)];
      e.contact.exchReceived =
          OtherExchange(e.contact.exchReceived, 1 + random.Below(8));
      pending.emplace_back(f, fi, Finding::kExchangeMismatch);
    }
    for (int k = 0;
         k < options.clocksOff && PickClean(&touched, &f, &fi, &o, &oi); ++k) {
      Entry& e =
          entries[static_cast<std::size_t>(f)][static_cast<std::size_t>(fi)];
      e.minute += 10;
      e.contact.days = Days(e.minute);
      pending.emplace_back(f, fi, Finding::kTimeShift);
      pending.emplace_back(o, oi, Finding::kTimeShift);
    }
    for (int k = 0; k < options.oneSided; ++k) {
      int a = -1, b = -1, band = 0, mode = 0;
      int64_t minute = 0;
      for (int tries = 0; tries < 1000 && a < 0; ++tries) {
        const int x = random.Below(options.stations);
        const int y = random.Below(options.stations);
        if (x == y || !Logs(x) || !Logs(y)) continue;
        if (FreeSlot(x, y, &band, &mode, &minute)) {
          a = x;
          b = y;
        }
      }
      if (a < 0) break;
      Entry e;
      e.contact = Copy(a, b, band, mode, minute, kBands[band].lowKhz + 5);
      e.minute = minute;
      e.pair = -1 - k;
      entries[static_cast<std::size_t>(a)].push_back(e);
      pending.emplace_back(
          a, static_cast<int>(entries[static_cast<std::size_t>(a)].size()) - 1,
          Finding::kNotInLog);
    }
  }

  // Each log in time order without its dropped contacts; the expected
  // findings follow their contacts to their final places.
  void Finish() {
    std::map<std::pair<int, int>, std::pair<int, int>> place;
    for (std::size_t s = 0; s < contest.stations.size(); ++s) {
      if (!contest.stations[s].sendsLog) continue;
      std::vector<int> order(entries[s].size());
      for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
      std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return entries[s][static_cast<std::size_t>(x)].minute <
               entries[s][static_cast<std::size_t>(y)].minute;
      });
      SimLog log;
      log.station = static_cast<int>(s);
      const int logIndex = static_cast<int>(contest.logs.size());
      for (int i : order) {
        const Entry& e = entries[s][static_cast<std::size_t>(i)];
        if (e.removed) continue;
        place[{static_cast<int>(s), i}] = {
            logIndex, static_cast<int>(log.contacts.size())};
        log.contacts.push_back(e.contact);
      }
      contest.logs.push_back(std::move(log));
    }
    for (const auto& p : pending) {
      const auto at = place.at({std::get<0>(p), std::get<1>(p)});
      contest.expected.push_back(Expected{at.first, at.second, std::get<2>(p)});
    }
    std::sort(contest.expected.begin(), contest.expected.end());
  }
};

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
  }
  return "?";
}

}  // namespace

std::string Station::Exchange() const {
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
  builder.Work();
  builder.InjectFaults();
  builder.Finish();
  return std::move(builder.contest);
}

std::vector<report::CheckLog> CheckLogs(const Contest& contest) {
  std::vector<report::CheckLog> logs;
  logs.reserve(contest.logs.size());
  for (const SimLog& log : contest.logs) {
    report::CheckLog check;
    check.call = contest.stations[static_cast<std::size_t>(log.station)].call;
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
      if (v.verdict == report::Verdict::kNotInLog)
        found.push_back({log, contact, Finding::kNotInLog});
      if (v.verdict == report::Verdict::kBustedCall)
        found.push_back({log, contact,
                         v.miscopied == report::Miscopied::kByOtherLog
                             ? Finding::kBustedByOtherLog
                             : Finding::kBustedByThisLog});
      if (v.verdict == report::Verdict::kTimeShift)
        found.push_back({log, contact, Finding::kTimeShift});
      if (v.exchangeMismatch)
        found.push_back({log, contact, Finding::kExchangeMismatch});
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Describe(const Contest& contest, const Expected& e) {
  const SimLog& log = contest.logs[static_cast<std::size_t>(e.log)];
  const Contact& c = log.contacts[static_cast<std::size_t>(e.contact)];
  return contest.stations[static_cast<std::size_t>(log.station)].call +
         " contact " + std::to_string(e.contact + 1) + " with " + c.call +
         " on " + c.band + " " + c.mode + ": " + FindingName(e.finding);
}

}  // namespace sim
}  // namespace zmtcup

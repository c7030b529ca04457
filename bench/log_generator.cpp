/*
 * Builds contest logs from one seeded SplitMix64 sequence. GenerateLog first draws the 10,000
 * call-history members, then a pool of stations on the air (about a quarter of them picked from
 * those members), then one contact per index, spread in order over the contest's 48 hours.
 * AdifText and HistoryText render a generated log as an ADIF export and as call-history lines.
 * StrangerContact and RepeatContact build fixed contacts whose calls cannot come out of CallSign.
 * Every draw comes from one Numbers object in a fixed order, so adding, removing or reordering a
 * draw changes every later value for the same seed.
 */
#include "log_generator.h"

#include <cstdio>

#include "common/split_mix.h"

namespace bench {
namespace {

// The same numbers on every platform and compiler.
class Numbers {
 public:
  explicit Numbers(uint64_t seed) : numbers_(seed) {}
  uint64_t Next() { return numbers_.Next(); }
  // Reduces by modulo, so n must not be zero; an empty pool here would divide by zero.
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>(Next() % n);
  }
  // True when the next value mod 100 falls below p, so Percent(25) holds about a quarter of the
  // time and Percent(0) never does.
  bool Percent(unsigned p) { return Next() % 100 < p; }

 private:
  stats::SplitMix64 numbers_;
};

const char* const kPrefixes[] = {"QQ", "RA", "UA", "RV", "RW", "RZ",
                                 "UR", "EW", "ES", "LY", "YL", "R"};

// A prefix, one digit and one to three letters, e.g. "UA" + "3" + "KX"; draws are independent, so
// two stations can get the same call.
std::string CallSign(Numbers* n) {
  std::string call = kPrefixes[n->Below(sizeof kPrefixes / sizeof *kPrefixes)];
  call += static_cast<char>('0' + n->Below(10));
  const std::size_t letters = 1 + n->Below(3);
  for (std::size_t i = 0; i < letters; ++i) {
    call += static_cast<char>('A' + n->Below(26));
  }
  return call;
}

// A band's name as passed to the module, its ADIF BAND text, and a base frequency in Hz for each
// of the three mode classes.
struct Band {
  const char* name;  // as the logger passes it
  const char* adif;
  uint32_t cwHz;
  uint32_t ssbHz;
  uint32_t pskHz;
};

const Band kBands[] = {
    {"160", "160m", 1820000, 1890000, 1838000},
    {"80", "80m", 3510000, 3650000, 3580000},
    {"40", "40m", 7010000, 7100000, 7040000},
    {"20", "20m", 14020000, 14200000, 14070000},
    {"15", "15m", 21020000, 21250000, 21070000},
    {"10", "10m", 28020000, 28450000, 28120000},
};

struct Station {
  std::string call;
  std::string memberNumber;  // empty for a non-member
  int32_t zone;
  std::string region;
};

// Zero-pads to at least `width` digits and never truncates: Padded(7, 3) is "007", Padded(1234, 3)
// is "1234".
std::string Padded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// Days from 1899-12-30 to 2026-12-05 12:00 UTC, the contest's start; it
// lasts 48 hours.
constexpr double kContestStart = 46361.5;
constexpr double kContestSeconds = 48 * 3600;

}  // namespace

GeneratedLog GenerateLog(std::size_t count, uint64_t seed) {
  Numbers n(seed);
  GeneratedLog log;
  log.own.call = "QQ9ZZ";
  log.own.zone = 29;
  log.own.region = "MA";
  log.own.hasDate = true;
  log.own.contestStart = kContestStart;

  // The call-history file: 10,000 members, numbers in file order.
  std::vector<Station> members;
  // Member numbers are 1 to 10,000 in file order; zones are 1 to 90 and regions "R00" to "R79".
  for (std::size_t i = 0; i < kHistoryLines; ++i) {
    Station s{CallSign(&n), std::to_string(i + 1),
              static_cast<int32_t>(1 + n.Below(90)),
              "R" + Padded(static_cast<int>(n.Below(80)), 2)};
    log.members.emplace_back(s.call, s.memberNumber);
    members.push_back(s);
  }
  // The stations on the air: a quarter of them members.
  const std::size_t stationCount = count / 3 + 50;
  std::vector<Station> stations;
  for (std::size_t i = 0; i < stationCount; ++i) {
    // A member can be picked more than once, so one station may fill several slots in the pool;
    // e.g. count 1000 gives a pool of 383.
    if (n.Percent(25)) {
      stations.push_back(members[n.Below(members.size())]);
    } else {
      stations.push_back(
          Station{CallSign(&n), "", static_cast<int32_t>(1 + n.Below(90)),
                  "R" + Padded(static_cast<int>(n.Below(80)), 2)});
    }
  }

  // The band and mode combinations each station was worked in, one bit
  // for each of six bands times three modes.
  std::vector<uint32_t> used(stationCount);
  // Contact i lands at (i + fraction) × 48 h / count seconds, so times never go backwards; e.g.
  // count 1000, i 500, draw 50 gives 500.5 × 172800 / 1000 = 86486 s.
  for (std::size_t i = 0; i < count; ++i) {
    // The contest's 48 hours, the contacts spread over them in order.
    const int64_t second = static_cast<int64_t>(
        (static_cast<double>(i) + static_cast<double>(n.Below(100)) / 100.0) *
        kContestSeconds / static_cast<double>(count));
    // Most stations are worked on a band and in a mode once; a few are
    // worked again the same way by mistake.
    std::size_t station, combination;
    // Thirty percent of draws come from the first tenth of the pool, so those stations are worked
    // more often. A used combination is drawn again unless the 1% escape accepts it, which also
    // ends the loop once a station has all 18.
    do {
      station = n.Below(n.Percent(30) ? stationCount / 10 : stationCount);
      combination = n.Below(18);
    } while ((used[station] >> combination & 1) != 0 && !n.Percent(1));
    used[station] |= uint32_t{1} << combination;
    const Station& s = stations[station];
    // combination / 3 picks one of the six bands and combination % 3 the mode class: 0 is CW (mode
    // 0 to 4), 1 is SSB (5 to 8), 2 is BPSK63 (9). The values within a class give the same text
    // but keep the draw count.
    const Band& band = kBands[combination / 3];
    const std::size_t mode = combination % 3 == 0   ? n.Below(5)
                             : combination % 3 == 1 ? 5 + n.Below(4)
                                                    : 9;
    zmtcup::Contact c;
    c.call = s.call;
    c.hasTime = true;
    c.days = kContestStart + static_cast<double>(second) / 86400.0;
    c.mode = mode < 5 ? "CW" : mode < 9 ? "SSB" : "BPSK63";
    c.frequencyHz = mode < 5 ? band.cwHz : mode < 9 ? band.ssbHz : band.pskHz;
    // Adds 0 to 29 kHz above the band's base for the class.
    c.frequencyHz += static_cast<uint32_t>(n.Below(30)) * 1000;
    c.rstSent = c.mode == "SSB" ? "59" : "599";
    c.rstReceived = c.rstSent;
    // The sent serial wraps every 10,000: i 9999 sends "10000" and i 10000 sends "001".
    c.exchSent = Padded(static_cast<int>(i % 10000 + 1), 3);
    // Members send their member number; other stations send their zone padded to three digits.
    c.exchReceived =
        s.memberNumber.empty() ? Padded(s.zone, 3) : s.memberNumber;
    c.ituZone = s.zone;
    c.region = s.region;
    c.band = band.name;
    // RTTY replaces the mode after the frequency was chosen, so the contact keeps that class's
    // frequency.
    if (n.Percent(1)) c.mode = "RTTY";
    if (n.Percent(1)) c.exchReceived.clear();
    log.contacts.push_back(c);
  }
  return log;
}

std::string AdifText(const GeneratedLog& log) {
  std::string text =
      "Generated contest log\r\n<ADIF_VER:5>3.1.4<PROGRAMID:9>benchmark<EOH>"
      "\r\n";
  auto field = [&text](const char* name, const std::string& value) {
    text += "<";
    text += name;
    text += ":" + std::to_string(value.size()) + ">" + value;
  };
  for (const zmtcup::Contact& c : log.contacts) {
    const int64_t second =
        static_cast<int64_t>((c.days - kContestStart) * 86400.0 + 0.5);
    // 2026-12-05 12:00:00 plus the seconds; the contest ends on the 7th.
    const int64_t total = 12 * 3600 + second;
    const int64_t day = 5 + total / 86400;
    const int hour = static_cast<int>(total % 86400 / 3600);
    const int min = static_cast<int>(total % 3600 / 60);
    const int sec = static_cast<int>(total % 60);
    field("CALL", c.call);
    field("QSO_DATE", "202612" + Padded(static_cast<int>(day), 2));
    field("TIME_ON", Padded(hour, 2) + Padded(min, 2) + Padded(sec, 2));
    field("TIME_OFF", Padded(hour, 2) + Padded(min, 2) + Padded(sec, 2));
    std::string band;
    // No matching band leaves the text empty, written as a zero-length BAND field.
    for (const Band& b : kBands) {
      if (c.band == b.name) band = b.adif;
    }
    field("BAND", band);
    char mhz[32];
    // Whole MHz and six decimal places: 14025000 Hz becomes "14.025000".
    std::snprintf(mhz, sizeof mhz, "%u.%06u", c.frequencyHz / 1000000,
                  c.frequencyHz % 1000000);
    field("FREQ", mhz);
    if (c.mode == "BPSK63") {
      field("MODE", "PSK");
      field("SUBMODE", "PSK63");
    } else {
      field("MODE", c.mode);
    }
    field("RST_SENT", c.rstSent);
    field("RST_RCVD", c.rstReceived);
    field("STX_STRING", c.exchSent);
    // An empty received exchange is left out rather than written as a zero-length SRX_STRING.
    if (!c.exchReceived.empty()) field("SRX_STRING", c.exchReceived);
    field("ITUZ", std::to_string(c.ituZone));
    field("STATE", c.region);
    field("STATION_CALLSIGN", log.own.call);
    field("OPERATOR", log.own.call);
    field("MY_ITU_ZONE", std::to_string(log.own.zone));
    field("MY_STATE", log.own.region);
    text += "<EOR>\r\n";
  }
  return text;
}

std::string HistoryText(const GeneratedLog& log) {
  std::string text;
  for (const auto& member : log.members) {
    text += member.first + "," + member.second + "\r\n";
  }
  return text;
}

// Each step adds 6 seconds (86400 / 14400). Indexes 1024 apart share a call but differ in time,
// e.g. n 1 and n 1025 are both "ZZ1X", 6144 s apart.
zmtcup::Contact StrangerContact(std::size_t n) {
  zmtcup::Contact c;
  // Digits after the letters: no generated call looks like this. A run of
  // 1,024 differs in the call, longer runs in the time too.
  c.call = "ZZ" + std::to_string(n % 1024) + "X";
  c.hasTime = true;
  c.days = kContestStart + static_cast<double>(n % 100000) / 14400.0;
  c.frequencyHz = 14025000;
  c.mode = "CW";
  c.rstSent = c.rstReceived = "599";
  c.exchSent = "001";
  c.exchReceived = "031";
  c.ituZone = 31;
  c.region = "ZZ";
  c.band = "20";
  return c;
}

zmtcup::Contact RepeatContact(std::size_t n) {
  zmtcup::Contact c = StrangerContact(0);
  // Only the time differs from StrangerContact(0), by n seconds, so a run keeps one call, band and
  // mode.
  c.days = kContestStart + static_cast<double>(n) / 86400.0;
  return c;
}

}  // namespace bench

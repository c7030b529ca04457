/*
 * Builds in-memory contests for timing the cross-check: a random contest with no faults and an
 * exact number of contacts, and crafted inputs that each add logs or contacts to such a contest at
 * a chosen size. Calls are made from numbers by CallOf, every contact and log gets the same region
 * and zone, and Work logs one contact on both sides at once. The random choices come from a
 * SplitMix64 seeded from the caller's seed, so the same seed gives the same logs.
 */
#include "scale_shapes.h"

#include <string>

#include "common/split_mix.h"

namespace zmtcup {
namespace bench {
namespace {

constexpr int64_t kStart = 46361LL * 86400 + 12 * 3600;  // 2026-12-05 12:00
const char* const kBands[] = {"160", "80", "40", "20", "15", "10"};
const char* const kModes[] = {"CW", "SSB", "BPSK63"};

// The digit is n mod 10 and four letters follow in base 26, lowest first: 7919 gives QQ9, then 791
// gives L, E, B, A, so QQ9LEBA.
std::string CallOf(uint64_t n) {
  std::string call = "QQ" + std::to_string(n % 10);
  n /= 10;
  for (int k = 0; k < 4; ++k, n /= 26)
    call += static_cast<char>('A' + static_cast<int>(n % 26));
  return call;
}

report::CheckContact Contact(const std::string& call, const char* band,
                             const char* mode, int64_t time,
                             const std::string& sent,
                             const std::string& received) {
  report::CheckContact c;
  c.call = call;
  c.band = band;
  c.mode = mode;
  c.exchSent = sent;
  c.exchReceived = received;
  c.hasTime = true;
  c.time = time;
  c.region = "MO";
  c.zone = 16;
  return c;
}

report::CheckLog Log(const std::string& call) {
  report::CheckLog log;
  log.call = call;
  log.ownRegion = "MO";
  log.ownZone = 16;
  return log;
}

// Both sides of a contact between logs a and b.
void Work(std::vector<report::CheckLog>* logs, std::size_t a, std::size_t b,
          const char* band, const char* mode, int64_t time) {
  (*logs)[a].contacts.push_back(
      Contact((*logs)[b].call, band, mode, time, "16", "16"));
  (*logs)[b].contacts.push_back(
      Contact((*logs)[a].call, band, mode, time, "16", "16"));
}

}  // namespace

std::vector<report::CheckLog> PlainContest(long logCount, long contacts,
                                           uint32_t seed) {
  stats::SplitMix64 random(seed * 0x9E3779B97F4A7C15ull + 5);
  const uint64_t stations =
      static_cast<uint64_t>(logCount) + static_cast<uint64_t>(logCount) / 10;
  std::vector<report::CheckLog> logs;
  logs.reserve(static_cast<std::size_t>(logCount));
  for (long i = 0; i < logCount; ++i) {
    // Log i gets CallOf(i*7919), the same call a contact with station b = i uses, so a contact
    // names a log's call exactly when b < logCount.
    logs.push_back(Log(CallOf(static_cast<uint64_t>(i) * 7919)));
    // Reserves about twice the average contacts per log, plus 16, so most logs never reallocate as
    // contacts arrive.
    logs.back().contacts.reserve(static_cast<std::size_t>(
        2 * contacts / logCount + 16));
  }
  // Counts logged entries, not pairs: a two-sided contact adds 2, and when only one entry is left,
  // a pair of logging stations is logged on one side only, so the total lands exactly on contacts.
  for (long made = 0; made < contacts;) {
    const uint64_t a = random.Next() % static_cast<uint64_t>(logCount);
    // b is drawn among the other stations and shifted past a, so it never equals a: with a = 3, a
    // draw of 3 gives b = 4; any b at or above logCount is a station with no log.
    uint64_t b = random.Next() % (stations - 1);
    if (b >= a) ++b;
    const char* band = kBands[random.Next() % 6];
    const char* mode = kModes[random.Next() % 3];
    const int64_t time =
        kStart + static_cast<int64_t>(random.Next() % (24 * 3600));
    const std::string call = CallOf(b * 7919);
    if (b < static_cast<uint64_t>(logCount) && made + 1 < contacts) {
      Work(&logs, a, b, band, mode, time);
      made += 2;
    } else {
      logs[a].contacts.push_back(Contact(call, band, mode, time, "16", "16"));
      made += 1;
    }
  }
  return logs;
}

std::vector<Shape> HostileShapes() {
  std::vector<Shape> shapes;
  shapes.push_back(
      {"own call of 4,000 / 40,000 characters", 4000,
       [](long size, std::vector<report::CheckLog>* logs) {
         // One new log whose call is size characters long, with 100 contacts spread over the
         // existing logs and each also logged by the other side.
         const std::size_t base = logs->size();
         logs->push_back(Log("QQ1" + std::string(size - 3, 'A')));
         for (std::size_t i = 0; i < 100; ++i)
           Work(logs, base, i % base, "20", "CW", kStart + 60 * i);
       }});
  shapes.push_back(
      {"worked call of 40,000 / 400,000 characters", 40000,
       [](long size, std::vector<report::CheckLog>* logs) {
         (*logs)[0].contacts.push_back(Contact(
             "QQ1" + std::string(size - 3, 'A'), "20", "CW", kStart, "16",
             "16"));
       }});
  shapes.push_back(
      {"two logs of 800 / 8,000 mutual contacts in an hour", 800,
       [](long size, std::vector<report::CheckLog>* logs) {
         // size contacts each way between two new logs, all on 20 CW and spread evenly over one
         // hour: at 800, one about every 4.5 s.
         const std::size_t x = logs->size();
         logs->push_back(Log("QQ8XXX"));
         logs->push_back(Log("QQ8YYY"));
         for (long i = 0; i < size; ++i)
           Work(logs, x, x + 1, "20", "CW", kStart + i * 3600 / size);
       }});
  shapes.push_back(
      {"two logs of 800 / 8,000 contacts on other bands", 800,
       [](long size, std::vector<report::CheckLog>* logs) {
         const std::size_t x = logs->size();
         logs->push_back(Log("QQ8XXX"));
         logs->push_back(Log("QQ8YYY"));
         for (long i = 0; i < size; ++i) {
           // X logs 20 m while Y logs 40 or 80 m an hour later, so no entry matches the other
           // side's band.
           const int64_t time = kStart + i * 24 * 3600 / size;
           (*logs)[x].contacts.push_back(
               Contact("QQ8YYY", "20", "CW", time, "16", "16"));
           (*logs)[x + 1].contacts.push_back(Contact(
               "QQ8XXX", i % 2 ? "40" : "80", "CW", time + 3600, "16", "16"));
         }
       }});
  shapes.push_back(
      {"8,000 / 80,000 contacts one edit from a call", 8000,
       [](long size, std::vector<report::CheckLog>* logs) {
         const std::size_t a = logs->size();
         logs->push_back(Log("QQ8AAA"));
         logs->push_back(Log("QQ9RRR"));
         for (long i = 0; i < size; ++i) {
           const int64_t time = kStart + i * 24 * 3600 / size;
           std::string near = "QQ9RRR";
           // One of the last three characters becomes a letter cycling through the alphabet; a
           // change that gives back QQ9RRR itself ends in Z instead, so each entry differs from
           // the real call yet is never equal to it.
           near[static_cast<std::size_t>(3 + i % 3)] =
               static_cast<char>('A' + (i / 3) % 26);
           if (near == "QQ9RRR") near[5] = 'Z';
           (*logs)[a].contacts.push_back(
               Contact(near, "20", "CW", time, "16", "16"));
           (*logs)[a + 1].contacts.push_back(
               Contact("QQ8AAA", "20", "CW", time, "16", "16"));
         }
       }});
  return shapes;
}

}  // namespace bench
}  // namespace zmtcup

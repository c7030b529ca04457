#ifndef BENCH_LOG_GENERATOR_H_
#define BENCH_LOG_GENERATOR_H_

// Realistic contest logs for measuring the module, the same for a given size
// and seed on every platform: stations worked on several bands and in
// several modes, six bands, CW, SSB and BPSK63, a quarter of the stations
// club members listed in a 10,000-line call-history file, a few contacts the
// module refuses (RTTY, no exchange received), a few worked twice on one
// band and mode.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugin/contact.h"

namespace bench {

struct GeneratedLog {
  zmtcup::OwnStation own;
  std::vector<zmtcup::Contact> contacts;
  // The call-history file's lines: call and member number.
  std::vector<std::pair<std::string, std::string>> members;
};

constexpr std::size_t kHistoryLines = 10000;

GeneratedLog GenerateLog(std::size_t contacts, uint64_t seed = 1);

// The log as a logger's ADIF export writes it: a header, then one record per
// line with the fields a logger fills in.
std::string AdifText(const GeneratedLog& log);

// "CALL,NUMBER" lines with CR LF.
std::string HistoryText(const GeneratedLog& log);

// A contact that is in no log and no call-history file; the `n`th of a run
// of contacts no two of which are identical.
zmtcup::Contact StrangerContact(std::size_t n);

// The `n`th of a run of contacts with one call, band and mode, a second
// apart: a station worked again and again, no two contacts identical.
zmtcup::Contact RepeatContact(std::size_t n);

}  // namespace bench

#endif  // BENCH_LOG_GENERATOR_H_

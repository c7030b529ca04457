#ifndef STATS_SCORING_QSO_RECORD_H_
#define STATS_SCORING_QSO_RECORD_H_

#include <cstdint>
#include <string>
#include <vector>

#include "common/ole_date.h"

namespace stats {

// One stored contact, with copies of the texts the host passed.
struct QsoRecord {
  std::string call;
  std::string auxText;  // only part of the record's identity
  std::string region;
  std::string band;
  std::string mode;  // always one of the contest modes
  std::string rstReceived;
  std::string rstSent;
  std::string exchReceived;  // never empty
  std::string exchSent;      // never empty
  // The member number found in the call-history file when the contact was
  // added, line feed included when the file line had one; empty if none.
  std::string memberKey;
  int32_t freqKhz = 0;
  int32_t ituZone = 0;
  OleDateTime time;
};

// All thirteen fields equal: the texts byte for byte, the day count by
// exact floating-point equality.
bool operator==(const QsoRecord& a, const QsoRecord& b);

// "CW", "SSB", "BPSK63" and "BPSK62", compared exactly.
bool IsContestMode(const std::string& mode);

// The two-letter Cabrillo mode of a contest mode; "??" for any other text.
const char* CabrilloModeCode(const std::string& mode);

}  // namespace stats

#endif  // STATS_SCORING_QSO_RECORD_H_

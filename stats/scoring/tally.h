#ifndef STATS_SCORING_TALLY_H_
#define STATS_SCORING_TALLY_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scoring/ledger.h"

namespace stats {

enum class QsoClass { kMember, kOwnZone, kSameRegion, kOther };

struct BandRow {
  std::string band;
  int32_t qsos = 0;
  int32_t points = 0;
  int32_t zmtMults = 0;
  int32_t ituMults = 0;
  int32_t cwQsos = 0;
  int32_t ssbQsos = 0;
};

struct TallyTotals {
  int32_t qsos = 0;  // records in the ledger, not the sum of the rows
  int32_t points = 0;
  int32_t zmtMults = 0;
  int32_t ituMults = 0;
  int32_t cwQsos = 0;
  int32_t ssbQsos = 0;
  int32_t score = 0;  // points * (zmtMults + ituMults), wrapping at 32 bits
};

struct Tally {
  std::vector<BandRow> rows;
  TallyTotals totals;
};

struct OwnStation {
  int32_t zone = 0;
  std::string region;
};

// Tells whether a call sign is a club member (a fresh call-history lookup).
using MemberTest = std::function<bool(const std::string& call)>;

// The member test's answers kept from one tally to the next, by the
// ledger's call number, and the call-history content they came from (0:
// none). Kept beside the ledger it was made over and emptied with it.
struct MemberAnswers {
  std::vector<int8_t> ofCall;
  uint64_t source = 0;
};

// Puts band texts in descending order of their copies padded with leading
// zeros to 20 characters, so numeric bands come out largest first.
void SortBandList(std::vector<std::string>* bands);

// Scores the ledger band by band in the order of its (now sorted) band
// list, going through the ledger once. Contacts with an empty call sign
// count in no row. `isMember` is asked once per counted contact; but when
// `answersSource` is not 0, the test's answer depends on the call alone for
// as long as `answersSource` stays the same (it names the call-history
// content read), and each call is asked once, its answer kept in
// `answers` (when given) for the next tally over the same ledger.
Tally ComputeTally(Ledger* ledger, const OwnStation& own,
                   const MemberTest& isMember, uint64_t answersSource = 0,
                   MemberAnswers* answers = nullptr);

// Signed 32-bit arithmetic that wraps on overflow instead of trapping.
int32_t WrapToInt32(int64_t value);

}  // namespace stats

#endif  // STATS_SCORING_TALLY_H_

#ifndef STATS_SCORING_CALL_CHECK_H_
#define STATS_SCORING_CALL_CHECK_H_

#include <cstdint>
#include <string>

#include "scoring/call_history.h"
#include "scoring/ledger.h"

namespace stats {

struct CallCheckQuery {
  std::string call;
  std::string mode;
  std::string band;
  int32_t ituZone = 0;
};

enum CallCheckResult { kRepeat = 0, kNewContact = 1, kNewMultiplier = 2 };

// The new-multiplier messages, code page 1251.
extern const char kNewMemberAlert[];
extern const char kNewZoneAlert[];

// What a contact would bring. `expectedExchange` (may be null) receives the
// exchange the station should send (at most 18 bytes with the terminator),
// `multiplierAlert` (may be null) the new-multiplier message (at most 31
// bytes); buffers not named by the result are left untouched.
int CheckCall(const Ledger& ledger, const CallCheckQuery& query,
              CallHistory* history, char* expectedExchange,
              char* multiplierAlert);

// A received exchange is acceptable when `veto` is 0 and it is 3 or 4 ASCII
// digits, other than "599".
bool IsValidExchange(const std::string& exchange, int veto);

}  // namespace stats

#endif  // STATS_SCORING_CALL_CHECK_H_

#ifndef STATS_REPORTS_RESULTS_TEXT_H_
#define STATS_REPORTS_RESULTS_TEXT_H_

#include <string>

#include "scoring/tally.h"

namespace stats {

// The results table handed to the host logger: heading, one row per band,
// the total row, the score line and the credit line, code page 1251 with
// CR LF after every line but the last.
std::string FormatResultsText(const std::string& contestDate,
                              const std::string& ownCall, const Tally& tally);

// The score as the settings file keeps it ("Claimed").
std::string FormatClaimedScore(int32_t score);

}  // namespace stats

#endif  // STATS_REPORTS_RESULTS_TEXT_H_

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

// The contest date of the heading from the locale's short date and time:
// the date alone, ended at its first blank and cut to ten characters, so
// that a short date ("1/5/2026 9:00:00") brings no digit of the time.
std::string ContestDateOfHeading(const std::string& dateTime);

// The score as the settings file keeps it ("Claimed").
std::string FormatClaimedScore(int32_t score);

}  // namespace stats

#endif  // STATS_REPORTS_RESULTS_TEXT_H_

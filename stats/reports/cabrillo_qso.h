#ifndef STATS_REPORTS_CABRILLO_QSO_H_
#define STATS_REPORTS_CABRILLO_QSO_H_

#include <string>
#include <vector>

#include "scoring/qso_record.h"

namespace stats {

// One Cabrillo QSO line with its CR LF: frequency in kHz (5 wide, right),
// mode code (2 wide, right), "YYYY-MM-DD HHMM" (empty for a time that has
// no date), own call (13, left), report and exchange sent (3 and 6, left),
// worked call (13, left), report received (3, left), exchange received.
// Widths are minimums: a longer value is written whole.
std::string FormatCabrilloQso(const QsoRecord& record,
                              const std::string& modeCode,
                              const std::string& ownCallsign);

// Appends the record's QSO line to `lines`.
void AddCabrilloQso(const QsoRecord& record, const std::string& modeCode,
                    const std::string& ownCallsign,
                    std::vector<std::string>* lines);

}  // namespace stats

#endif  // STATS_REPORTS_CABRILLO_QSO_H_

#ifndef STATS_REPORTS_CABRILLO_EXPORT_H_
#define STATS_REPORTS_CABRILLO_EXPORT_H_

#include <string>
#include <vector>

#include "scoring/ledger.h"
#include "settings/contest_settings.h"

namespace stats {

// The Cabrillo export of a result call: one QSO line per ledger record, in
// ledger order, into `lines` (emptied first); the file; then the "Output"
// message box, owned by the active window: "File produced: <name>" with the
// information icon, or "File not produced: <name>" with the error icon.
void ExportCabrillo(const Ledger& ledger, const ContestSettings& settings,
                    std::vector<std::string>* lines);

}  // namespace stats

#endif  // STATS_REPORTS_CABRILLO_EXPORT_H_

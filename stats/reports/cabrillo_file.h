#ifndef STATS_REPORTS_CABRILLO_FILE_H_
#define STATS_REPORTS_CABRILLO_FILE_H_

#include <string>
#include <vector>

#include "settings/contest_settings.h"

namespace stats {

// The insert file whose bytes go between the header and the QSO lines.
extern const char kCabrilloInsertFile[];

// The eighteen tagged header lines (more when the address or soapbox in
// header form has several lines), each with CR LF.
std::string FormatCabrilloHeader(const ContestSettings& settings);

// Writes `<fileBaseName>.cbr` in the current directory: header, the insert
// file's bytes (the insert file is created empty when missing), the QSO
// lines and END-OF-LOG. The log replaces the old one in one step, and only
// when it is complete (System::ReplaceFileContents). Returns false, with
// the old log as it was, when it cannot be written or the insert file
// cannot be read to its end.
bool WriteCabrilloFile(const ContestSettings& settings,
                       const std::vector<std::string>& lines);

// "<fileBaseName>.cbr".
std::string CabrilloFileName(const ContestSettings& settings);

}  // namespace stats

#endif  // STATS_REPORTS_CABRILLO_FILE_H_

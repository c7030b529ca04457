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
// lines and END-OF-LOG. The new log is written to a temporary file beside
// it and replaces the old one only when complete; on failure the old log
// stays as it was and the temporary file is removed. Returns false then.
bool WriteCabrilloFile(const ContestSettings& settings,
                       const std::vector<std::string>& lines);

// "<fileBaseName>.cbr".
std::string CabrilloFileName(const ContestSettings& settings);

}  // namespace stats

#endif  // STATS_REPORTS_CABRILLO_FILE_H_

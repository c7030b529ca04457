#ifndef TESTS_REPORT_CABRILLO_LOG_TEXT_H_
#define TESTS_REPORT_CABRILLO_LOG_TEXT_H_

#include <string>

#include "simulated_contest.h"

namespace zmtcup {
namespace sim {

// How a Cabrillo log lays out its QSO lines: the plug-in's own columns
// (minimum widths), or every field followed by one blank as most contest
// programs write them.
enum class CabrilloLayout { kPluginColumns, kBlankSeparated };

// A simulated station's log as Cabrillo 3.0 text, CR LF line ends:
// CALLSIGN, the header lines given (each "TAG: value"), the QSO lines with
// the modes CW, PH and PM.
std::string CabrilloLogText(const Contest& contest, const SimLog& log,
                            CabrilloLayout layout,
                            const std::string& headerLines);

}  // namespace sim
}  // namespace zmtcup

#endif  // TESTS_REPORT_CABRILLO_LOG_TEXT_H_

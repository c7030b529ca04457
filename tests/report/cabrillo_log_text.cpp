/*
 * Renders one simulated station's log as Cabrillo 3.0 text for the reader tests: a fixed header
 * with the station's call and the caller's header lines, one QSO line per contact, then
 * END-OF-LOG. Both layouts print the same nine fields in the same order; only the format string
 * differs.
 */
#include "cabrillo_log_text.h"

#include <cstdio>

#include "report/civil_time.h"

namespace zmtcup {
namespace sim {

std::string CabrilloLogText(const Contest& contest, const SimLog& log,
                            CabrilloLayout layout,
                            const std::string& headerLines) {
  const Station& me = contest.stations[static_cast<std::size_t>(log.station)];
  std::string text = "START-OF-LOG: 3.0\r\nCONTEST: ZMT CUP\r\nCALLSIGN: " +
                     me.call + "\r\n" + headerLines;
  const char* format =
      layout == CabrilloLayout::kPluginColumns
          ? "QSO: %5u %2s %s %-13s %-3s %-6s %-13s %-3s %s\r\n"
          : "QSO: %u %s %s %s %s %s %s %s %s\r\n";
  for (const Contact& c : log.contacts) {
    const std::string stamp =
        report::FormatMinute(report::SecondsOfOleDays(c.days));
    // CW stays CW, SSB becomes PH, and any other mode is written as PM.
    const char* code = c.mode == "CW" ? "CW" : c.mode == "SSB" ? "PH" : "PM";
    // "2026-12-05 12:05" becomes "2026-12-05 1205".
    const std::string when =
        stamp.substr(0, 10) + " " + stamp.substr(11, 2) + stamp.substr(14, 2);
    char line[256];
    std::snprintf(line, sizeof line, format, c.frequencyHz / 1000u, code,
                  when.c_str(), me.call.c_str(), c.rstSent.c_str(),
                  c.exchSent.c_str(), c.call.c_str(), c.rstReceived.c_str(),
                  c.exchReceived.c_str());
    text += line;
  }
  return text + "END-OF-LOG:\r\n";
}

}  // namespace sim
}  // namespace zmtcup

/*
 * Turns what reading the logs found into standard-error lines: refused records first, then
 * warnings, then a single summary line for contacts handed over in zone 0.
 */
#include "cli/reading_messages.h"

#include "logs/warning_groups.h"

namespace zmtcup {

std::vector<std::string> ReadingMessages(const ReadingNews& news,
                                         bool allWarnings) {
  std::vector<std::string> lines;
  // Refused records are never grouped, whatever allWarnings says.
  for (const std::string& refused : news.refused) {
    lines.push_back("zmtcup: " + refused);
  }
  if (allWarnings) {
    for (const std::string& warning : news.warnings) {
      lines.push_back("zmtcup: warning: " + warning);
    }
  } else {
    // When any kind groups more than one warning, a closing hint tells how to see them all; if
    // every kind is a single warning, the hint is left out.
    bool grouped = false;
    for (const WarningGroup& group : GroupWarnings(news.warnings)) {
      lines.push_back("zmtcup: warning: " + GroupLine(group));
      grouped = grouped || group.count > 1;
    }
    if (grouped) lines.push_back("zmtcup: --warnings all lists every warning");
  }
  // Only the first zone-0 place is named. Three contacts give "3 contacts have no ITUZ ... the
  // first LOG record 3 (CALL)", with the --cty hint only when no country file was used.
  if (!news.zoneZero.empty()) {
    const std::size_t count = news.zoneZero.size();
    const std::string why = news.countryFile.empty()
                                ? " no ITUZ, and there is no country file"
                                : " no ITUZ, and the country file " +
                                      news.countryFile +
                                      " does not know the call";
    lines.push_back(
        "zmtcup: warning: " + std::to_string(count) +
        (count == 1 ? " contact has" : " contacts have") + why +
        ": handed over in ITU zone 0, the first " + news.zoneZero.front() +
        (news.countryFile.empty()
             ? "; give --cty FILE, a cty.dat country file (Debian's tlf "
               "package installs one in /usr/share/tlf)"
             : ""));
  }
  return lines;
}

std::string ZoneZeroPlace(const std::string& log, std::size_t record,
                          const std::string& call) {
  return log + " record " + std::to_string(record) + " (" + call + ")";
}

}  // namespace zmtcup

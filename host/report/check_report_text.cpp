/*
 * Splits the module's check report into lines, skips the first two and every empty one, and groups
 * the rest by the reason each line ends with, opening a group the first time a reason is met.
 */
#include "report/check_report_text.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

// The reasons as the module ends its lines with them.
const char* const kReasons[] = {" No contest mode ", "No RX number"};

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<RefusalGroup> GroupCheckReport(const std::string& bytes) {
  std::vector<RefusalGroup> groups;
  std::size_t start = 0;
  std::size_t lineNumber = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Lines may end in LF or CR LF; the CR is dropped before matching so a reason at the line's
    // end is still found.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The title and the empty line under it.
    if (lineNumber <= 2 || line.empty()) continue;
    std::string reason;
    for (const char* candidate : kReasons) {
      // Every candidate is tried and the last match wins; the reason is stored with outer blanks
      // trimmed, so " No contest mode " is kept as "No contest mode".
      if (EndsWith(line, candidate)) reason = TrimmedOf(candidate, " ");
    }
    RefusalGroup* group = nullptr;
    // The pointer into groups is taken after any push_back, so growing the vector cannot leave it
    // dangling.
    for (RefusalGroup& g : groups)
      if (g.reason == reason) group = &g;
    if (group == nullptr) {
      groups.push_back(RefusalGroup{reason, {}});
      group = &groups.back();
    }
    group->lines.push_back(line);
  }
  return groups;
}

}  // namespace report
}  // namespace zmtcup

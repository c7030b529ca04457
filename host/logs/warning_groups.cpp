#include "logs/warning_groups.h"

#include <unordered_map>

namespace zmtcup {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the place "record N (line M)" or "header (line M)" ends, after the
// log's name and ": "; npos when the warning has no place.
std::size_t AfterPlace(const std::string& warning) {
  std::size_t at = 0;
  while ((at = warning.find(": ", at)) != std::string::npos) {
    const std::size_t start = at + 2;
    const bool record = warning.compare(start, 7, "record ") == 0 &&
                        start + 7 < warning.size() &&
                        IsDigit(warning[start + 7]);
    if (record || warning.compare(start, 13, "header (line ") == 0) {
      const std::size_t close = warning.find(')', start);
      if (close != std::string::npos) return close + 1;
    }
    at = start;
  }
  return std::string::npos;
}

}  // namespace

std::string WarningKind(const std::string& warning) {
  const std::size_t place = AfterPlace(warning);
  if (place == std::string::npos) return warning;
  std::string rest = warning.substr(place);
  if (rest.compare(0, 2, ", ") == 0) rest.erase(0, 2);
  if (rest.compare(0, 2, ": ") == 0) rest.erase(0, 2);
  std::string kind;
  bool quoted = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '\'') {
      quoted = !quoted;
      kind += c;
      continue;
    }
    if (quoted) continue;
    if (c == ';') break;
    if (IsDigit(c)) {
      if (kind.empty() || kind.back() != '#') kind += '#';
      continue;
    }
    kind += c;
  }
  return kind;
}

std::vector<WarningGroup> GroupWarnings(const std::vector<std::string>& all) {
  std::vector<WarningGroup> groups;
  std::unordered_map<std::string, std::size_t> byKind;
  for (const std::string& warning : all) {
    std::string kind = WarningKind(warning);
    const auto found = byKind.find(kind);
    if (found != byKind.end()) {
      ++groups[found->second].count;
      continue;
    }
    byKind.emplace(kind, groups.size());
    groups.push_back({std::move(kind), warning, 1});
  }
  return groups;
}

std::string GroupLine(const WarningGroup& group) {
  if (group.count <= 1) return group.first;
  return group.first + " (and " + std::to_string(group.count - 1) +
         " more like it)";
}

}  // namespace zmtcup

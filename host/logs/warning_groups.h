#ifndef HOST_LOGS_WARNING_GROUPS_H_
#define HOST_LOGS_WARNING_GROUPS_H_

#include <cstddef>
#include <string>
#include <vector>

namespace zmtcup {

// Warnings of one kind: the same field and the same complaint, whatever
// the record and the values named in it.
struct WarningGroup {
  std::string kind;   // "field FREQ: missing"
  std::string first;  // the first warning of the kind, whole
  std::size_t count = 0;
};

// The kind of a warning "LOG: record 3 (line 17), field FREQ: missing;
// ...": the field and the complaint up to its first ';', with numbers and
// quoted values left out. A warning without a place is its own kind.
std::string WarningKind(const std::string& warning);

// The warnings grouped by kind, in the order kinds first come.
std::vector<WarningGroup> GroupWarnings(const std::vector<std::string>& all);

// One line for a group: its first warning, and when there are more, how
// many: "... (and 288 more like it in other records)".
std::string GroupLine(const WarningGroup& group);

}  // namespace zmtcup

#endif  // HOST_LOGS_WARNING_GROUPS_H_

#include "committee/submissions.h"

#include <map>

namespace zmtcup {
namespace report {
namespace {

// CREATED stamps of different precision compare by what they say:
// "20261206" is the start of that day.
std::string Padded(const std::string& digits) {
  std::string padded = digits.substr(0, 14);
  padded.resize(14, '0');
  return padded;
}

}  // namespace

std::vector<int32_t> SupersededBy(const std::vector<Submission>& logs,
                                  std::vector<std::string>* reasons) {
  std::vector<int32_t> by(logs.size(), -1);
  reasons->assign(logs.size(), std::string());
  std::map<std::string, std::vector<std::size_t>> byCall;
  for (std::size_t i = 0; i < logs.size(); ++i)
    if (!logs[i].call.empty()) byCall[logs[i].call].push_back(i);
  for (const auto& station : byCall) {
    const std::vector<std::size_t>& group = station.second;
    if (group.size() < 2) continue;
    bool allCreated = true;
    for (std::size_t i : group) allCreated = allCreated && !logs[i].created.empty();
    // The latest one; the group is in the order given, so `>=` lets the
    // later of equals win.
    std::size_t latest = group.front();
    for (std::size_t i : group) {
      const bool later =
          allCreated ? Padded(logs[i].created) >= Padded(logs[latest].created)
                     : logs[i].fileTime >= logs[latest].fileTime;
      if (later) latest = i;
    }
    for (std::size_t i : group) {
      if (i == latest) continue;
      by[i] = static_cast<int32_t>(latest);
      const bool tie = allCreated
                           ? Padded(logs[i].created) == Padded(logs[latest].created)
                           : logs[i].fileTime == logs[latest].fileTime;
      (*reasons)[i] = tie ? "given later"
                          : allCreated ? "a later CREATED stamp"
                                       : "a later file time";
    }
  }
  return by;
}

}  // namespace report
}  // namespace zmtcup

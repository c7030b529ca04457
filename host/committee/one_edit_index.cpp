#include "committee/one_edit_index.h"

#include <algorithm>

namespace zmtcup {
namespace report {

bool OneEditApart(const std::string& a, const std::string& b) {
  if (a.size() == b.size()) {
    std::size_t differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) ++differences;
    return differences == 1;
  }
  const std::string& longer = a.size() > b.size() ? a : b;
  const std::string& shorter = a.size() > b.size() ? b : a;
  if (longer.size() != shorter.size() + 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  return longer.compare(i + 1, std::string::npos, shorter, i,
                        std::string::npos) == 0;
}

void OneEditIndex::Add(const std::string& call, int32_t id) {
  calls_[id] = call;
  variants_[call].push_back(id);
  for (std::size_t i = 0; i < call.size(); ++i) {
    std::string variant = call;
    variant.erase(i, 1);
    std::vector<int32_t>& ids = variants_[variant];
    if (ids.empty() || ids.back() != id) ids.push_back(id);
  }
}

std::vector<int32_t> OneEditIndex::Near(const std::string& call) const {
  std::vector<int32_t> found;
  auto probe = [&](const std::string& key) {
    const auto hit = variants_.find(key);
    if (hit == variants_.end()) return;
    for (int32_t id : hit->second) {
      if (OneEditApart(call, calls_.at(id))) found.push_back(id);
    }
  };
  probe(call);
  for (std::size_t i = 0; i < call.size(); ++i) {
    std::string variant = call;
    variant.erase(i, 1);
    probe(variant);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace report
}  // namespace zmtcup

#ifndef HOST_COMMITTEE_ONE_EDIT_INDEX_H_
#define HOST_COMMITTEE_ONE_EDIT_INDEX_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zmtcup {
namespace report {

// True when one substitution, insertion or deletion turns `a` into `b`.
bool OneEditApart(const std::string& a, const std::string& b);

// Finds, among the call signs added, those one edit away from a call, by
// their one-deletion variants: two texts one edit apart share the shorter
// one or a variant of both, so a lookup costs one probe per character
// instead of a comparison with every call.
class OneEditIndex {
 public:
  void Add(const std::string& call, int32_t id);
  // The ids of the added calls one edit away from `call`, in ascending
  // order, each once.
  std::vector<int32_t> Near(const std::string& call) const;

 private:
  std::unordered_map<std::string, std::vector<int32_t>> variants_;
  std::unordered_map<int32_t, std::string> calls_;
};

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_ONE_EDIT_INDEX_H_

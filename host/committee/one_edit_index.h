#ifndef HOST_COMMITTEE_ONE_EDIT_INDEX_H_
#define HOST_COMMITTEE_ONE_EDIT_INDEX_H_

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zmtcup {
namespace report {

// True when one substitution, insertion or deletion turns `a` into `b`.
bool OneEditApart(const std::string& a, const std::string& b);

// True when one slip of an operator's pen turns `a` into `b`: one edit,
// two neighbouring characters swapped, or a suffix of one character after
// a '/' ("/P", "/M", "/3") added or dropped.
bool OneSlipApart(const std::string& a, const std::string& b);

// Finds, among the call signs added, those one slip away from a call, by
// hashes of their one-deletion variants: two texts one edit or one swap
// apart share the shorter one or a variant of both, and a call with a
// suffix shares its stem with the call without it. Both adding and
// looking up cost a number of steps linear in the call's length (the
// variants' hashes come from prefix hashes, never from copies), and a
// lookup compares at most kMaxCandidates calls in full.
class OneEditIndex {
 public:
  static constexpr std::size_t kMaxCandidates = 64;

  void Add(const std::string& call, int32_t id);
  // The ids of the added calls one slip away from `call`, in ascending
  // order, each once.
  std::vector<int32_t> Near(const std::string& call) const;

 private:
  void Sort() const;

  // (variant hash, id), sorted by hash up to sorted_.
  mutable std::vector<std::pair<uint64_t, int32_t>> keys_;
  mutable std::size_t sorted_ = 0;
  std::unordered_map<int32_t, std::string> calls_;
};

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_ONE_EDIT_INDEX_H_

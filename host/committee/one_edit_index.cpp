/*
 * Finds the added call signs one slip away from a call by hashed keys: each call is stored under
 * the key of itself, of each distinct one-deletion variant and of its stem. A lookup collects the
 * ids that share any key, and OneSlipApart then checks each in full, since a shared key only
 * suggests a match ("ABC" and "ACD" both give "AC"). Adds only append keys, and the next lookup
 * sorts them in.
 */
#include "committee/one_edit_index.h"

#include <algorithm>

namespace zmtcup {
namespace report {
namespace {

// Multiplier of the polynomial prefix hash; products wrap modulo 2^64.
constexpr uint64_t kBase = 0x100000001B3ull;

// The stem's length when the call ends in '/' and one character.
std::size_t StemLength(const std::string& call) {
  const std::size_t n = call.size();
  // Needs at least three characters, so "/P" alone keeps its length; "QQ1ABC/P" (8) gives 6.
  return n >= 3 && call[n - 2] == '/' ? n - 2 : n;
}

uint64_t Key(uint64_t hash, std::size_t length) {
  // Mixes the length into the hash and scrambles the bits, so a key depends on both.
  uint64_t h = hash ^ (static_cast<uint64_t>(length) * 0x9E3779B97F4A7C15ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

// The keys of the call, of every text one deletion from it, and of its
// stem when it has a suffix, each once: two deletions give the same text
// only within a run of one character, so each run gives one.
std::vector<uint64_t> KeysOf(const std::string& call) {
  const std::size_t n = call.size();
  std::vector<uint64_t> prefix(n + 1), power(n + 1);
  power[0] = 1;
  for (std::size_t i = 0; i < n; ++i) {
    prefix[i + 1] = prefix[i] * kBase + static_cast<unsigned char>(call[i]);
    power[i + 1] = power[i] * kBase;
  }
  std::vector<uint64_t> keys;
  keys.reserve(n + 2);
  keys.push_back(Key(prefix[n], n));
  for (std::size_t i = 0; i < n; ++i) {
    // In "AAB" deleting either A gives "AB", so only the first character of a run is keyed.
    if (i > 0 && call[i] == call[i - 1]) continue;
    // Hash of call[i+1..n): the whole hash minus the prefix through i shifted up. Joined to
    // prefix[i], it gives the call without character i; for "AB" with i=1 the tail is 0, leaving
    // the key of "A".
    const uint64_t tail = prefix[n] - prefix[i + 1] * power[n - 1 - i];
    keys.push_back(Key(prefix[i] * power[n - 1 - i] + tail, n - 1));
  }
  const std::size_t stem = StemLength(call);
  if (stem != n) keys.push_back(Key(prefix[stem], stem));
  return keys;
}

}  // namespace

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
  // Skips the common prefix, passes over the longer text's extra character and compares the rest:
  // "ABC" and "AXBC" stop at 1 and compare "BC" with "BC".
  return longer.compare(i + 1, std::string::npos, shorter, i,
                        std::string::npos) == 0;
}

bool OneSlipApart(const std::string& a, const std::string& b) {
  if (OneEditApart(a, b)) return true;
  if (a.size() == b.size()) {
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    // Equal texts run i to the end and fail; otherwise the first difference must be two swapped
    // neighbours with the rest equal, as in "AB1" and "BA1".
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.compare(i + 2, std::string::npos, b, i + 2, std::string::npos) ==
               0;
  }
  const std::string& longer = a.size() > b.size() ? a : b;
  const std::string& shorter = a.size() > b.size() ? b : a;
  // "QQ1ABC/P" against "QQ1ABC": two longer, stem 6, and the same first six characters.
  return longer.size() == shorter.size() + 2 &&
         StemLength(longer) == shorter.size() &&
         longer.compare(0, shorter.size(), shorter) == 0;
}

void OneEditIndex::Add(const std::string& call, int32_t id) {
  calls_[id] = call;
  for (uint64_t key : KeysOf(call)) keys_.emplace_back(key, id);
}

void OneEditIndex::Sort() const {
  if (sorted_ == keys_.size()) return;
  const auto middle = keys_.begin() + static_cast<std::ptrdiff_t>(sorted_);
  std::sort(middle, keys_.end());
  // The tail sorted above is merged into the head sorted by earlier calls, which avoids sorting
  // everything again.
  std::inplace_merge(keys_.begin(), middle, keys_.end());
  sorted_ = keys_.size();
}

std::vector<int32_t> OneEditIndex::Near(const std::string& call) const {
  Sort();
  std::vector<int32_t> candidates;
  for (uint64_t key : KeysOf(call)) {
    auto hit = std::lower_bound(keys_.begin(), keys_.end(),
                                std::make_pair(key, INT32_MIN));
    for (; hit != keys_.end() && hit->first == key; ++hit) {
      candidates.push_back(hit->second);
      // Ids repeat under several keys; the cap counts distinct ones.
      if (candidates.size() >= 4 * kMaxCandidates) break;
    }
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()),
                   candidates.end());
  // When too many ids share keys, the lowest are kept.
  if (candidates.size() > kMaxCandidates) candidates.resize(kMaxCandidates);
  std::vector<int32_t> found;
  for (int32_t id : candidates)
    if (OneSlipApart(call, calls_.at(id))) found.push_back(id);
  return found;
}

}  // namespace report
}  // namespace zmtcup

#ifndef STATS_COMMON_SPLIT_MIX_H_
#define STATS_COMMON_SPLIT_MIX_H_

#include <cstdint>

namespace stats {

// splitmix64's finish: every bit of `z` reaches every bit of the result,
// so a table indexed by its low bits fills evenly whatever the keys.
inline uint64_t SplitMixFinish(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

constexpr uint64_t kSplitMixStep = 0x9e3779b97f4a7c15ull;

// splitmix64 numbers: the same sequence from the same seed on every
// platform and compiler, which the standard library's engines and
// distributions do not promise together.
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}
  uint64_t Next() { return SplitMixFinish(state_ += kSplitMixStep); }

 private:
  uint64_t state_;
};

}  // namespace stats

#endif  // STATS_COMMON_SPLIT_MIX_H_

#ifndef STATS_SCORING_PAIR_COUNTS_H_
#define STATS_SCORING_PAIR_COUNTS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stats {

// How many records hold each pair of numbers (a band and a member number,
// a band and a zone), in one open-addressed array.
class PairCounts {
 public:
  void Add(uint64_t pair);
  // Takes one away; the pair is gone at zero.
  void Remove(uint64_t pair);
  bool Has(uint64_t pair) const;
  void Clear();

 private:
  struct Entry {
    uint64_t pair;
    uint32_t count;  // 0: an entry once used, now free
    bool used;
  };

  std::size_t Home(uint64_t pair) const;
  void Rebuild();

  std::vector<Entry> table_;
  std::size_t mask_ = 0;
  std::size_t live_ = 0;
  std::size_t used_ = 0;
};

}  // namespace stats

#endif  // STATS_SCORING_PAIR_COUNTS_H_

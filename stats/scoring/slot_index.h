#ifndef STATS_SCORING_SLOT_INDEX_H_
#define STATS_SCORING_SLOT_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stats {

// An index from hashes to the ledger's slots, several slots per hash
// allowed: the ledger finds the candidates by hash and tells them apart by
// looking at the slots themselves. Open addressing in one array, so an
// entry costs no allocation of its own.
class SlotIndex {
 public:
  void Insert(uint64_t hash, uint32_t slot);
  // Removes the entry of this hash and slot; false when there is none.
  bool Erase(uint64_t hash, uint32_t slot);
  void Clear();

  // Calls `visit(slot)` for each slot entered under `hash`, in no order,
  // until it returns true. Returns whether one did.
  template <typename Visit>
  bool Find(uint64_t hash, Visit&& visit) const {
    if (table_.empty()) return false;
    for (std::size_t i = Home(hash);; i = (i + 1) & mask_) {
      const Entry& e = table_[i];
      if (e.slot == kEmpty) return false;
      if (e.slot != kErased && e.hash == hash && visit(e.slot)) return true;
    }
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint32_t kErased = UINT32_MAX - 1;
  struct Entry {
    uint64_t hash;
    uint32_t slot;
  };

  std::size_t Home(uint64_t hash) const {
    return static_cast<std::size_t>(hash ^ (hash >> 29)) & mask_;
  }
  // Rebuilds the table, twice as large when it is more than a third full.
  void Rebuild();

  std::vector<Entry> table_;
  std::size_t mask_ = 0;
  std::size_t live_ = 0;
  std::size_t used_ = 0;  // live entries and erased ones
};

}  // namespace stats

#endif  // STATS_SCORING_SLOT_INDEX_H_

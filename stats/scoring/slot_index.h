#ifndef STATS_SCORING_SLOT_INDEX_H_
#define STATS_SCORING_SLOT_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stats {

// An index from hashes to the ledger's slots, several slots per hash
// allowed: the ledger finds the candidates by hash and tells them apart by
// looking at the slots themselves. Each hash has one entry in an
// open-addressed array, holding the ends of a list of its slots in
// ascending order; the lists' links are kept per slot number. Entering a
// slot in order, erasing one and finding the first cost the same however
// many slots share the hash, so a log that works one station again and
// again costs what distinct stations do.
//
// Slots are numbers dense from 0, below UINT32_MAX - 1: the links take
// 8 bytes per number up to the largest entered.
class SlotIndex {
 public:
  // Enters `slot` under `hash`; a slot already entered stays where it is.
  // Cheapest when each slot is greater than those already entered under
  // its hash, as the ledger enters them.
  void Insert(uint64_t hash, uint32_t slot);
  // Removes `slot`, entered under `hash`. Returns false when the slot is
  // not entered, or is seen at once to be entered under another hash.
  bool Erase(uint64_t hash, uint32_t slot);
  void Clear();

  // Calls `visit(slot)` for each slot entered under `hash`, in ascending
  // order, until it returns true. Returns whether one did.
  template <typename Visit>
  bool Find(uint64_t hash, Visit&& visit) const {
    const std::size_t at = Locate(hash);
    if (at == kNowhere) return false;
    for (uint32_t slot = table_[at].first; slot != kNone;
         slot = links_[slot].next) {
      if (visit(slot)) return true;
    }
    return false;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  // A table entry never used, and one whose slots were all erased.
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint32_t kErased = UINT32_MAX - 1;
  // A slot's links when it is not entered.
  static constexpr uint32_t kAbsent = UINT32_MAX - 1;
  static constexpr std::size_t kNowhere = SIZE_MAX;

  struct Entry {
    uint64_t hash;
    // The first and last slot in ascending order; `first` is kEmpty or
    // kErased when the entry holds none.
    uint32_t first;
    uint32_t last;
  };
  struct Links {
    uint32_t previous;  // kNone at the first slot; kAbsent when not entered
    uint32_t next;
  };

  std::size_t Home(uint64_t hash) const {
    return static_cast<std::size_t>(hash ^ (hash >> 29)) & mask_;
  }
  static bool Holds(const Entry& e) {
    return e.first != kEmpty && e.first != kErased;
  }
  // The entry holding the slots of `hash`, or kNowhere.
  std::size_t Locate(uint64_t hash) const {
    if (table_.empty()) return kNowhere;
    for (std::size_t i = Home(hash);; i = (i + 1) & mask_) {
      const Entry& e = table_[i];
      if (e.first == kEmpty) return kNowhere;
      if (e.hash == hash && e.first != kErased) return i;
    }
  }
  // Rebuilds the table, twice as large when it is more than a third full.
  void Rebuild();
  // Adds the entry of `hash`, known to have none, holding `slot` alone.
  void Place(uint64_t hash, uint32_t slot);

  std::vector<Entry> table_;
  std::size_t mask_ = 0;
  std::size_t live_ = 0;  // entries holding slots
  std::size_t used_ = 0;  // those and the erased ones
  std::vector<Links> links_;
};

}  // namespace stats

#endif  // STATS_SCORING_SLOT_INDEX_H_

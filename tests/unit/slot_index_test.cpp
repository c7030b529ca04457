// The slot index against a plain list of (hash, slot) pairs scanned from
// the start, with thousands of slots under one hash: the order the slots
// come back in, which one a search stops at, and what erasing leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "scoring/slot_index.h"

namespace stats {
namespace {

class PlainIndex {
 public:
  void Insert(uint64_t hash, uint32_t slot) {
    for (const auto& e : entries_) {
      if (e.second == slot) return;
    }
    entries_.emplace_back(hash, slot);
  }
  bool Erase(uint64_t hash, uint32_t slot) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == hash && it->second == slot) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  std::vector<uint32_t> SlotsOf(uint64_t hash) const {
    std::vector<uint32_t> slots;
    for (const auto& e : entries_) {
      if (e.first == hash) slots.push_back(e.second);
    }
    std::sort(slots.begin(), slots.end());
    return slots;
  }
  bool Has(uint32_t slot) const {
    for (const auto& e : entries_) {
      if (e.second == slot) return true;
    }
    return false;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<uint64_t, uint32_t>> entries_;
};

std::vector<uint32_t> SlotsOf(const SlotIndex& index, uint64_t hash) {
  std::vector<uint32_t> slots;
  index.Find(hash, [&slots](uint32_t slot) {
    slots.push_back(slot);
    return false;
  });
  return slots;
}

TEST(SlotIndexTest, SlotsOfOneHashComeBackInAscendingOrder) {
  SlotIndex index;
  for (uint32_t slot = 0; slot < 5000; ++slot) index.Insert(7, slot * 2);
  index.Insert(7, 4001);  // out of order: goes between 4000 and 4002
  index.Insert(7, 3);
  index.Insert(8, 1);
  std::vector<uint32_t> expected;
  for (uint32_t slot = 0; slot < 5000; ++slot) expected.push_back(slot * 2);
  expected.insert(std::lower_bound(expected.begin(), expected.end(), 4001u),
                  4001u);
  expected.insert(expected.begin() + 2, 3u);
  EXPECT_EQ(expected, SlotsOf(index, 7));
  EXPECT_EQ(std::vector<uint32_t>{1}, SlotsOf(index, 8));
  EXPECT_TRUE(SlotsOf(index, 9).empty());
}

TEST(SlotIndexTest, ErasingTheFirstSlotLeavesTheNextFirst) {
  SlotIndex index;
  for (uint32_t slot = 0; slot < 3000; ++slot) index.Insert(42, slot);
  for (uint32_t slot = 0; slot < 3000; ++slot) {
    uint32_t first = UINT32_MAX;
    ASSERT_TRUE(index.Find(42, [&first](uint32_t s) {
      first = s;
      return true;
    }));
    ASSERT_EQ(slot, first);
    ASSERT_TRUE(index.Erase(42, first));
    ASSERT_FALSE(index.Erase(42, first));
  }
  EXPECT_FALSE(index.Find(42, [](uint32_t) { return true; }));
  // The hash comes back after its slots were all erased.
  index.Insert(42, 5);
  EXPECT_EQ(std::vector<uint32_t>{5}, SlotsOf(index, 42));
}

TEST(SlotIndexTest, ErasingReportsWhatWasNotEntered) {
  struct Case {
    const char* name;
    uint64_t hash;
    uint32_t slot;
  };
  const Case cases[] = {
      {"a slot never entered", 1, 9},
      {"a slot beyond every one entered", 1, 100000},
      {"the first slot under another hash", 2, 0},
      {"the last slot under another hash", 2, 4},
      {"a hash never used", 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotIndex index;
    for (uint32_t slot : {0u, 2u, 4u}) index.Insert(1, slot);
    index.Insert(2, 6);
    EXPECT_FALSE(index.Erase(c.hash, c.slot));
    EXPECT_EQ((std::vector<uint32_t>{0, 2, 4}), SlotsOf(index, 1));
    EXPECT_EQ(std::vector<uint32_t>{6}, SlotsOf(index, 2));
  }
}

// Long runs under a few hashes, small hashes whose home entries neighbour
// each other, slots entered out of order, erased from the front, the back
// and the middle, and the index cleared now and then.
TEST(SlotIndexTest, AgreesWithAPlainListOverLongRunsOfOneHash) {
  std::mt19937 random(11);
  auto below = [&random](uint32_t n) { return random() % n; };
  SlotIndex index;
  PlainIndex plain;
  uint32_t nextSlot = 0;
  std::vector<uint32_t> erased;
  for (int step = 0; step < 60000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const uint64_t hash = below(10) < 7 ? 5 : below(40);
    const uint32_t op = below(100);
    // Mostly entering while the first third of each 6,000 steps runs, so
    // one hash gathers thousands of slots and then loses them again.
    const bool entering = (step % 6000) < 2000 ? op < 80 : op < 35;
    if (entering) {
      uint32_t slot = nextSlot++;
      if (!erased.empty() && below(10) == 0) {
        slot = erased[below(static_cast<uint32_t>(erased.size()))];
      }
      plain.Insert(hash, slot);
      index.Insert(hash, slot);
    } else if (op < 97) {
      const std::vector<uint32_t> slots = plain.SlotsOf(hash);
      uint32_t slot = below(nextSlot + 2);
      if (!slots.empty()) {
        const uint32_t pick = below(4);
        slot = pick == 0   ? slots.front()
               : pick == 1 ? slots.back()
               : pick == 2 ? slots[below(static_cast<uint32_t>(slots.size()))]
                           : slot;
      }
      // Only a slot's own hash may be named when it is entered.
      if (plain.Has(slot) &&
          std::find(slots.begin(), slots.end(), slot) == slots.end()) {
        continue;
      }
      const bool done = plain.Erase(hash, slot);
      ASSERT_EQ(done, index.Erase(hash, slot));
      if (done) erased.push_back(slot);
    } else if (below(50) == 0) {
      plain.Clear();
      index.Clear();
      erased.clear();
      nextSlot = 0;
    }
    const uint64_t asked = below(2) == 0 ? 5 : below(40);
    const std::vector<uint32_t> expected = plain.SlotsOf(asked);
    if (step % 97 == 0) {
      ASSERT_EQ(expected, SlotsOf(index, asked));
    }
    uint32_t first = UINT32_MAX;
    const bool found = index.Find(asked, [&first](uint32_t slot) {
      first = slot;
      return true;
    });
    ASSERT_EQ(!expected.empty(), found);
    if (found) {
      ASSERT_EQ(expected.front(), first);
    }
  }
}

}  // namespace
}  // namespace stats

#include "scoring/pair_counts.h"

#include "common/split_mix.h"

namespace stats {

std::size_t PairCounts::Home(uint64_t pair) const {
  return static_cast<std::size_t>(SplitMixFinish(pair + kSplitMixStep)) & mask_;
}

void PairCounts::Add(uint64_t pair) {
  if ((used_ + 1) * 4 > table_.size() * 3) Rebuild();
  std::size_t free = SIZE_MAX;
  std::size_t i = Home(pair);
  for (;; i = (i + 1) & mask_) {
    Entry& e = table_[i];
    if (!e.used) break;
    if (e.count == 0) {
      if (free == SIZE_MAX) free = i;
    } else if (e.pair == pair) {
      ++e.count;
      return;
    }
  }
  if (free == SIZE_MAX) {
    free = i;
    ++used_;
  }
  table_[free] = Entry{pair, 1, true};
  ++live_;
}

void PairCounts::Remove(uint64_t pair) {
  if (table_.empty()) return;
  for (std::size_t i = Home(pair);; i = (i + 1) & mask_) {
    Entry& e = table_[i];
    if (!e.used) return;
    if (e.count != 0 && e.pair == pair) {
      if (--e.count == 0) --live_;
      return;
    }
  }
}

bool PairCounts::Has(uint64_t pair) const {
  if (table_.empty()) return false;
  for (std::size_t i = Home(pair);; i = (i + 1) & mask_) {
    const Entry& e = table_[i];
    if (!e.used) return false;
    if (e.count != 0 && e.pair == pair) return true;
  }
}

void PairCounts::Clear() {
  table_.clear();
  mask_ = 0;
  live_ = used_ = 0;
}

void PairCounts::Rebuild() {
  std::size_t size = table_.empty() ? 64 : table_.size();
  if ((live_ + 1) * 3 > size) size *= 2;
  std::vector<Entry> old(size, Entry{0, 0, false});
  old.swap(table_);
  mask_ = size - 1;
  live_ = used_ = 0;
  for (const Entry& e : old) {
    if (!e.used || e.count == 0) continue;
    std::size_t i = Home(e.pair);
    while (table_[i].used) i = (i + 1) & mask_;
    table_[i] = e;
    ++live_;
    ++used_;
  }
}

}  // namespace stats

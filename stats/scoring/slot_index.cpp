#include "scoring/slot_index.h"

namespace stats {

void SlotIndex::Insert(uint64_t hash, uint32_t slot) {
  if ((used_ + 1) * 4 > table_.size() * 3) Rebuild();
  std::size_t i = Home(hash);
  while (table_[i].slot != kEmpty && table_[i].slot != kErased) {
    i = (i + 1) & mask_;
  }
  if (table_[i].slot == kEmpty) ++used_;
  table_[i] = Entry{hash, slot};
  ++live_;
}

bool SlotIndex::Erase(uint64_t hash, uint32_t slot) {
  if (table_.empty()) return false;
  for (std::size_t i = Home(hash);; i = (i + 1) & mask_) {
    Entry& e = table_[i];
    if (e.slot == kEmpty) return false;
    if (e.slot == slot && e.hash == hash) {
      e.slot = kErased;
      --live_;
      return true;
    }
  }
}

void SlotIndex::Clear() {
  table_.clear();
  mask_ = 0;
  live_ = 0;
  used_ = 0;
}

void SlotIndex::Rebuild() {
  std::size_t size = table_.empty() ? 64 : table_.size();
  if ((live_ + 1) * 3 > size) size *= 2;
  std::vector<Entry> old(size, Entry{0, kEmpty});
  old.swap(table_);
  mask_ = size - 1;
  used_ = live_ = 0;
  for (const Entry& e : old) {
    if (e.slot != kEmpty && e.slot != kErased) Insert(e.hash, e.slot);
  }
}

}  // namespace stats

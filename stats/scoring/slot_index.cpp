#include "scoring/slot_index.h"

namespace stats {

void SlotIndex::Place(uint64_t hash, uint32_t slot) {
  if ((used_ + 1) * 4 > table_.size() * 3) Rebuild();
  std::size_t i = Home(hash);
  while (Holds(table_[i])) i = (i + 1) & mask_;
  if (table_[i].first == kEmpty) ++used_;
  ++live_;
  table_[i] = Entry{hash, slot, slot};
}

void SlotIndex::Insert(uint64_t hash, uint32_t slot) {
  if (slot >= links_.size()) {
    links_.resize(slot + std::size_t{1}, Links{kAbsent, kAbsent});
  }
  Links& own = links_[slot];
  if (own.previous != kAbsent) return;
  const std::size_t at = Locate(hash);
  if (at == kNowhere) {
    Place(hash, slot);
    own = Links{kNone, kNone};
    return;
  }
  Entry& e = table_[at];
  // The list stays in ascending order: walk back from its end to the slot
  // it follows, none when slots come in order.
  uint32_t before = e.last;
  while (before != kNone && before > slot) before = links_[before].previous;
  const uint32_t after = before == kNone ? e.first : links_[before].next;
  own.previous = before;
  own.next = after;
  if (before == kNone) {
    e.first = slot;
  } else {
    links_[before].next = slot;
  }
  if (after == kNone) {
    e.last = slot;
  } else {
    links_[after].previous = slot;
  }
}

bool SlotIndex::Erase(uint64_t hash, uint32_t slot) {
  if (slot >= links_.size() || links_[slot].previous == kAbsent) return false;
  const std::size_t at = Locate(hash);
  if (at == kNowhere) return false;
  Entry& e = table_[at];
  Links& own = links_[slot];
  // A slot at an end of its list must be at the end of this hash's list.
  if ((own.previous == kNone) != (e.first == slot) ||
      (own.next == kNone) != (e.last == slot)) {
    return false;
  }
  if (own.previous == kNone) {
    e.first = own.next;
  } else {
    links_[own.previous].next = own.next;
  }
  if (own.next == kNone) {
    e.last = own.previous;
  } else {
    links_[own.next].previous = own.previous;
  }
  own = Links{kAbsent, kAbsent};
  if (e.first == kNone) {
    e.first = kErased;
    --live_;
  }
  return true;
}

void SlotIndex::Clear() {
  table_.clear();
  links_.clear();
  mask_ = 0;
  live_ = 0;
  used_ = 0;
}

void SlotIndex::Rebuild() {
  std::size_t size = table_.empty() ? 64 : table_.size();
  if ((live_ + 1) * 3 > size) size *= 2;
  std::vector<Entry> old(size, Entry{0, kEmpty, kEmpty});
  old.swap(table_);
  mask_ = size - 1;
  used_ = live_;
  for (const Entry& e : old) {
    if (!Holds(e)) continue;
    std::size_t i = Home(e.hash);
    while (table_[i].first != kEmpty) i = (i + 1) & mask_;
    table_[i] = e;
  }
}

}  // namespace stats

/*
 * Upper-cases field names and keeps the AdifFieldSet index. Add returns an existing slot, or
 * appends the upper-case name and its key and places the slot in open-addressed buckets. The
 * buckets are rebuilt at double size once names exceed a quarter of them.
 */
#include "adif/adif_field_set.h"

namespace zmtcup {

std::string AdifUpperName(const char* name, std::size_t size) {
  std::string upper(name, size);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

AdifFieldSet::AdifFieldSet() : buckets_(64, 0) {}

void AdifFieldSet::Index(std::size_t slot) {
  const std::size_t mask = buckets_.size() - 1;
  std::size_t at = Hash(entries_[slot].key, entries_[slot].size) & mask;
  while (buckets_[at] != 0) at = (at + 1) & mask;
  // Slot 0 is stored as 1 because 0 marks a free bucket.
  buckets_[at] = static_cast<uint32_t>(slot + 1);
}

std::size_t AdifFieldSet::Add(const std::string& name) {
  const std::size_t found = Find(name);
  if (found != kNone) return found;
  names_.push_back(AdifUpperName(name.data(), name.size()));
  entries_.push_back({AdifNameKey::Of(name.data(), name.size()), name.size()});
  // Example: with 64 buckets, the 17th name gives 68 > 64, so 128 buckets are made and every slot
  // is reindexed.
  if (4 * names_.size() > buckets_.size()) {
    buckets_.assign(2 * buckets_.size(), 0);
    for (std::size_t slot = 0; slot < names_.size(); ++slot) Index(slot);
  } else {
    Index(names_.size() - 1);
  }
  return names_.size() - 1;
}

}  // namespace zmtcup

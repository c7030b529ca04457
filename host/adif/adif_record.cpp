/*
 * Holds the fields of one ADIF record as the reader places them. Put hands names outside the
 * wanted set to PutOther, which finds a repeated name by scanning the first eight others and, past
 * eight, through a linear-probing hash table over their index + 1. Values stay views into the
 * input's window until BeforeWindowMoves copies them into each field's storage. Clear resets
 * presence and counts but keeps the deque, the strings and the table for the next record.
 */
#include "adif/adif_record.h"

namespace zmtcup {

AdifRecord::AdifRecord(const AdifFieldSet& wanted, bool keepOthers)
    : wanted_(&wanted), keepOthers_(keepOthers), slots_(wanted.size()) {}

std::map<std::string, std::string> AdifRecord::Fields() const {
  std::map<std::string, std::string> fields;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    // Slots go in first; an other field never shares a slot's name, since PutOther only gets names
    // the set did not find.
    if (Has(slot)) fields[wanted_->name(slot)] = std::string(slots_[slot].value);
  }
  if (keepOthers_) {
    for (std::size_t i = 0; i < othersUsed_; ++i) {
      fields[others_[i].name] = std::string(others_[i].field.value);
    }
  }
  return fields;
}

std::map<std::string, std::size_t> AdifRecord::Lines() const {
  std::map<std::string, std::size_t> lines;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (Has(slot)) lines[wanted_->name(slot)] = slots_[slot].line;
  }
  // Unlike Fields, this lists every other field's line, whether or not its value was kept.
  for (std::size_t i = 0; i < othersUsed_; ++i) {
    lines[others_[i].name] = others_[i].field.line;
  }
  return lines;
}

namespace {

// Up to this many other fields a record's names are compared one by one.
constexpr std::size_t kOthersScanned = 8;

}  // namespace

void AdifRecord::Clear() {
  number = 0;
  line = 0;
  warnings.clear();
  for (Field& field : slots_) field.present = false;
  // The buckets were sized for this record's fields: emptying them costs
  // what reading them did.
  if (othersUsed_ > kOthersScanned) otherBuckets_.clear();
  othersUsed_ = 0;
  othersInWindow_.clear();
}

void AdifRecord::Copy(Field* field) {
  const std::string_view value = field->value;
  // A null view is a value not yet set or not kept, and a view into storage is already a copy;
  // either is left as it is.
  if (value.data() == nullptr || value.data() == field->storage.data()) return;
  field->storage.assign(value.data(), value.size());
  field->value = field->storage;
}

void AdifRecord::BeforeWindowMoves() {
  for (Field& field : slots_) {
    if (field.present) Copy(&field);
  }
  for (Field* field : othersInWindow_) Copy(field);
  // Once copied, none of these views still point into the window.
  othersInWindow_.clear();
}

bool AdifRecord::SameName(const Other& other, const AdifNameKey& key,
                          const char* name, std::size_t size) {
  return other.name.size() == size && other.key == key &&
         AdifFieldSet::SameTail(other.name, name, size);
}

std::size_t AdifRecord::HashOf(const AdifNameKey& key, std::size_t size) {
  const uint64_t mixed = (key.head[0] * 0x9E3779B97F4A7C15ull) ^
                         (key.head[1] * 0xC2B2AE3D27D4EB4Full) ^ size;
  return static_cast<std::size_t>(mixed >> 32);
}

void AdifRecord::IndexOther(std::size_t i) {
  // The mask works only because the table size is a power of two: 64, then doubled each time it
  // grows.
  const std::size_t mask = otherBuckets_.size() - 1;
  std::size_t at = HashOf(others_[i].key, others_[i].name.size()) & mask;
  while (otherBuckets_[at] != 0) at = (at + 1) & mask;
  otherBuckets_[at] = static_cast<uint32_t>(i + 1);
}

void AdifRecord::ReindexOthers(std::size_t buckets) {
  otherBuckets_.assign(buckets, 0);
  for (std::size_t i = 0; i < othersUsed_; ++i) IndexOther(i);
}

AdifRecord::Placed AdifRecord::PutOther(const AdifNameKey& key,
                                        const char* name, std::size_t size,
                                        std::size_t line) {
  Other* other = nullptr;
  if (othersUsed_ <= kOthersScanned) {
    for (std::size_t i = 0; i < othersUsed_ && other == nullptr; ++i) {
      if (SameName(others_[i], key, name, size)) other = &others_[i];
    }
  } else {
    const std::size_t mask = otherBuckets_.size() - 1;
    for (std::size_t at = HashOf(key, size) & mask; otherBuckets_[at] != 0;
         at = (at + 1) & mask) {
      Other& candidate = others_[otherBuckets_[at] - 1];
      if (SameName(candidate, key, name, size)) {
        other = &candidate;
        break;
      }
    }
  }
  // Read before the line is overwritten below, so a repeat can name the line of the earlier field.
  const std::size_t previous = other != nullptr ? other->field.line : 0;
  if (other == nullptr) {
    if (othersUsed_ == others_.size()) others_.emplace_back();
    other = &others_[othersUsed_++];
    other->name.assign(name, size);
    for (char& c : other->name) c = AsciiUpper(c);
    other->key = key;
    // At most half the buckets in use; the first table is made when the
    // scanned fields run out.
    if (othersUsed_ > kOthersScanned) {
      // For example, the ninth other finds no table and makes 64 buckets; the thirty-third needs
      // 66, so the table doubles to 128 and every other field is indexed again.
      if (otherBuckets_.size() < 2 * othersUsed_) {
        ReindexOthers(otherBuckets_.empty() ? 64 : 2 * otherBuckets_.size());
      } else {
        IndexOther(othersUsed_ - 1);
      }
    }
  }
  other->field.line = line;
  other->field.present = true;
  // Emptied so that a view left from the last record is never taken for this one's value, and so
  // that Copy passes it by until the reader sets it.
  other->field.value = std::string_view();
  if (!keepOthers_) return {nullptr, &other->name, previous};
  othersInWindow_.push_back(&other->field);
  return {&other->field, &other->name, previous};
}

}  // namespace zmtcup

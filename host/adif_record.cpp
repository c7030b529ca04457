#include "adif_record.h"

namespace zmtcup {

AdifRecord::AdifRecord(const AdifFieldSet& wanted, bool keepOthers)
    : wanted_(&wanted), keepOthers_(keepOthers), slots_(wanted.size()) {}

std::map<std::string, std::string> AdifRecord::Fields() const {
  std::map<std::string, std::string> fields;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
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
  for (std::size_t i = 0; i < othersUsed_; ++i) {
    lines[others_[i].name] = others_[i].field.line;
  }
  return lines;
}

void AdifRecord::Clear() {
  number = 0;
  line = 0;
  warnings.clear();
  for (Field& field : slots_) field.present = false;
  othersUsed_ = 0;
}

void AdifRecord::Copy(Field* field) {
  const std::string_view value = field->value;
  if (value.data() == nullptr || value.data() == field->storage.data()) return;
  field->storage.assign(value.data(), value.size());
  field->value = field->storage;
}

void AdifRecord::BeforeWindowMoves() {
  for (Field& field : slots_) {
    if (field.present) Copy(&field);
  }
  if (keepOthers_) {
    for (std::size_t i = 0; i < othersUsed_; ++i) Copy(&others_[i].field);
  }
}

AdifRecord::Placed AdifRecord::PutOther(const AdifNameKey& key,
                                        const char* name, std::size_t size,
                                        std::size_t line) {
  Other* other = nullptr;
  std::size_t previous = 0;
  for (std::size_t i = 0; i < othersUsed_ && other == nullptr; ++i) {
    if (others_[i].name.size() == size && others_[i].key == key &&
        AdifFieldSet::SameTail(others_[i].name, name, size)) {
      other = &others_[i];
      previous = other->field.line;
    }
  }
  if (other == nullptr) {
    if (othersUsed_ == others_.size()) others_.emplace_back();
    other = &others_[othersUsed_++];
    other->name.assign(name, size);
    for (char& c : other->name) c = AsciiUpper(c);
    other->key = key;
  }
  other->field.line = line;
  other->field.present = true;
  other->field.value = std::string_view();
  return {keepOthers_ ? &other->field : nullptr, &other->name, previous};
}

}  // namespace zmtcup

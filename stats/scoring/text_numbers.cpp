#include "scoring/text_numbers.h"

#include <functional>
#include <string_view>

namespace stats {
namespace {

uint64_t HashOf(const std::string& text) {
  return std::hash<std::string_view>()(text);
}

}  // namespace

uint32_t TextNumbers::Enter(const std::string& text) {
  const uint64_t hash = HashOf(text);
  uint32_t found = 0;
  if (byHash_.Find(hash, [&](uint32_t number) {
        found = number;
        return texts_[number] == text;
      })) {
    return found;
  }
  const uint32_t number = static_cast<uint32_t>(texts_.size());
  texts_.push_back(text);
  byHash_.Insert(hash, number);
  return number;
}

bool TextNumbers::Find(const std::string& text, uint32_t* number) const {
  return byHash_.Find(HashOf(text), [&](uint32_t candidate) {
    *number = candidate;
    return texts_[candidate] == text;
  });
}

}  // namespace stats

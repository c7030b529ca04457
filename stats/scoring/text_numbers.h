#ifndef STATS_SCORING_TEXT_NUMBERS_H_
#define STATS_SCORING_TEXT_NUMBERS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scoring/slot_index.h"

namespace stats {

// Distinct texts numbered in order of first appearance, so the ledger can
// keep and compare numbers where the rules compare texts byte for byte.
class TextNumbers {
 public:
  // The text's number, given it when new.
  uint32_t Enter(const std::string& text);
  // The text's number; false when it has none.
  bool Find(const std::string& text, uint32_t* number) const;
  std::size_t size() const { return texts_.size(); }

 private:
  std::vector<std::string> texts_;
  // Numbers by the texts' hashes; equal hashes are told apart by the texts.
  SlotIndex byHash_;
};

}  // namespace stats

#endif  // STATS_SCORING_TEXT_NUMBERS_H_

#include "scoring/history_index.h"

#include <algorithm>
#include <cstring>

#include "common/text_file.h"

namespace stats {
namespace {

// Byte order, as memcmp gives it: the order in which the chunks that begin
// with a text stand together.
bool Before(const char* a, std::size_t aSize, const char* b,
            std::size_t bSize) {
  const int order = std::memcmp(a, b, std::min(aSize, bSize));
  return order < 0 || (order == 0 && aSize < bSize);
}

}  // namespace

HistoryIndex::HistoryIndex(const std::string& bytes) {
  TextModeReader reader(bytes);
  std::string chunk;
  text_.reserve(bytes.size());
  while (reader.ReadChunk(kChunkChars, &chunk)) {
    const std::size_t size = std::min(chunk.size(), std::strlen(chunk.c_str()));
    starts_.push_back(text_.size());
    sizes_.push_back(static_cast<uint8_t>(size));
    text_.append(chunk, 0, size);
  }

  const uint32_t count = static_cast<uint32_t>(starts_.size());
  sorted_.resize(count);
  for (uint32_t i = 0; i < count; ++i) sorted_[i] = i;
  std::sort(sorted_.begin(), sorted_.end(), [this](uint32_t a, uint32_t b) {
    return Before(ChunkData(a), ChunkSize(a), ChunkData(b), ChunkSize(b));
  });

  const std::size_t blocks = count / kBlock;
  std::vector<uint32_t> single(blocks);
  for (std::size_t b = 0; b < blocks; ++b) {
    single[b] = *std::min_element(sorted_.begin() + b * kBlock,
                                  sorted_.begin() + (b + 1) * kBlock);
  }
  earliestOfBlocks_.push_back(std::move(single));
  for (std::size_t width = 2; width <= blocks; width *= 2) {
    const std::vector<uint32_t>& below = earliestOfBlocks_.back();
    std::vector<uint32_t> level(blocks - width + 1);
    for (std::size_t i = 0; i < level.size(); ++i) {
      level[i] = std::min(below[i], below[i + width / 2]);
    }
    earliestOfBlocks_.push_back(std::move(level));
  }
}

const char* HistoryIndex::ChunkData(uint32_t chunk) const {
  return text_.data() + starts_[chunk];
}

uint32_t HistoryIndex::ChunkSize(uint32_t chunk) const { return sizes_[chunk]; }

uint32_t HistoryIndex::EarliestOfBlocks(std::size_t first,
                                        std::size_t last) const {
  std::size_t level = 0;
  while ((std::size_t{2} << level) <= last - first) ++level;
  const std::vector<uint32_t>& runs = earliestOfBlocks_[level];
  return std::min(runs[first], runs[last - (std::size_t{1} << level)]);
}

uint32_t HistoryIndex::EarliestIn(std::size_t first, std::size_t last) const {
  const std::size_t firstWholeBlock = (first + kBlock - 1) / kBlock;
  const std::size_t endWholeBlock = last / kBlock;
  if (firstWholeBlock >= endWholeBlock) {
    return *std::min_element(sorted_.begin() + first, sorted_.begin() + last);
  }
  uint32_t earliest = EarliestOfBlocks(firstWholeBlock, endWholeBlock);
  for (std::size_t i = first; i < firstWholeBlock * kBlock; ++i) {
    earliest = std::min(earliest, sorted_[i]);
  }
  for (std::size_t i = endWholeBlock * kBlock; i < last; ++i) {
    earliest = std::min(earliest, sorted_[i]);
  }
  return earliest;
}

int64_t HistoryIndex::FindFirst(const std::string& call) const {
  if (call.empty() || call.size() > kChunkChars) return -1;
  const char* wanted = call.data();
  const std::size_t size = call.size();
  // The chunks that begin with `call` stand together in byte order: from the
  // first not before `call` to the first whose beginning is after it.
  auto first = std::lower_bound(
      sorted_.begin(), sorted_.end(), 0u, [&](uint32_t chunk, unsigned) {
        return Before(ChunkData(chunk), ChunkSize(chunk), wanted, size);
      });
  auto last =
      std::upper_bound(first, sorted_.end(), 0u, [&](unsigned, uint32_t chunk) {
        return std::memcmp(wanted, ChunkData(chunk),
                           std::min<std::size_t>(size, ChunkSize(chunk))) < 0;
      });
  if (first == last) return -1;
  return EarliestIn(static_cast<std::size_t>(first - sorted_.begin()),
                    static_cast<std::size_t>(last - sorted_.begin()));
}

std::string HistoryIndex::MemberNumber(int64_t chunk) const {
  const char* text = ChunkData(static_cast<uint32_t>(chunk));
  const char* end = text + ChunkSize(static_cast<uint32_t>(chunk));
  const char* begin = std::find(text, end, ',');
  while (begin != end && *begin == ',') ++begin;
  return std::string(begin, std::find(begin, end, ','));
}

}  // namespace stats

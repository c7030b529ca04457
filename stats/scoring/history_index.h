#ifndef STATS_SCORING_HISTORY_INDEX_H_
#define STATS_SCORING_HISTORY_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// The call-history file's content, read once and indexed for its lookup
// rule: the file is read in text mode in pieces ("chunks") of at most 19
// characters, a piece ending after a line feed, and a call matches the first
// chunk in file order that begins with it. A chunk is a text: a NUL ends it.
class HistoryIndex {
 public:
  static constexpr std::size_t kChunkChars = 19;

  HistoryIndex() = default;
  // `bytes` is the whole file as stored on disk.
  explicit HistoryIndex(const std::string& bytes);

  // The first chunk, in file order, that begins with `call`; -1 when none
  // does or `call` is empty.
  int64_t FindFirst(const std::string& call) const;

  // The chunk's member number: from after its first comma (and the commas
  // right behind it) to the next comma or its end; empty without a comma.
  std::string MemberNumber(int64_t chunk) const;

 private:
  const char* ChunkData(uint32_t chunk) const;
  uint32_t ChunkSize(uint32_t chunk) const;
  // The smallest chunk number among sorted_[first, last).
  uint32_t EarliestIn(std::size_t first, std::size_t last) const;
  uint32_t EarliestOfBlocks(std::size_t first, std::size_t last) const;

  // The chunks' texts one behind the other; chunk i is
  // text_[starts_[i], starts_[i] + sizes_[i]).
  std::string text_;
  std::vector<std::size_t> starts_;
  std::vector<uint8_t> sizes_;
  // Chunk numbers in byte order of their texts: the chunks that begin with
  // a call stand together there. For blocks of kBlock entries, level k
  // holds the smallest chunk number of every 2^k consecutive blocks, so the
  // first chunk of a long run of matches is found without a scan.
  static constexpr std::size_t kBlock = 32;
  std::vector<uint32_t> sorted_;
  std::vector<std::vector<uint32_t>> earliestOfBlocks_;
};

}  // namespace stats

#endif  // STATS_SCORING_HISTORY_INDEX_H_

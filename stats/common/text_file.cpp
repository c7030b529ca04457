/*
 * Reproduces the Windows C runtime's text-mode reads and writes over whole in-memory byte strings,
 * alike on every platform.
 */
#include "common/text_file.h"

namespace stats {

bool TextModeReader::ReadChunk(std::size_t maxChars, std::string* chunk) {
  chunk->clear();
  const std::size_t size = bytes_.size();
  while (!ended_ && chunk->size() < maxChars) {
    if (at_ >= size || bytes_[at_] == '\x1a') {
      ended_ = true;
      break;
    }
    char c = bytes_[at_++];
    // Only a CR followed at once by LF collapses: "a\r\r\nb" reads as "a\r\nb".
    if (c == '\r' && at_ < size && bytes_[at_] == '\n') c = bytes_[at_++];
    chunk->push_back(c);
    if (c == '\n') break;
  }
  return !chunk->empty();
}

std::string ToTextModeBytes(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return bytes;
}

}  // namespace stats

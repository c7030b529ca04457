#include "common/text_file.h"

namespace stats {

TextModeReader::~TextModeReader() {
  if (file_) std::fclose(file_);
}

int TextModeReader::Next() {
  if (ended_ || !file_) return EOF;
  int c = pending_ != EOF ? pending_ : std::fgetc(file_);
  pending_ = EOF;
  if (c == EOF || c == 0x1a) {
    ended_ = true;
    return EOF;
  }
  if (c == '\r') {
    int after = std::fgetc(file_);
    if (after == '\n') return '\n';
    pending_ = after;
  }
  return c;
}

bool TextModeReader::ReadChunk(std::size_t maxChars, std::string* chunk) {
  chunk->clear();
  while (chunk->size() < maxChars) {
    int c = Next();
    if (c == EOF) break;
    chunk->push_back(static_cast<char>(c));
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

/*
 * Serves bytes to the model reader from a 64 KiB buffer that is refilled from a text or an open
 * stream, and counts newlines in every byte it hands out. Get, SkipTo and Take all consume from
 * buffer_[at_, end_) and call Fill when that range is empty. PutBack moves the bytes given, then
 * the unread rest of the buffer, into pending_, which Fill serves before reading on from the
 * source.
 */
#include "adif_input_model.h"

#include <algorithm>
#include <cstring>

namespace zmtcup {
namespace model {

// Returns false only when nothing is pending and the source gives no more bytes; a failed stream
// read also sets failed_. For example, 70000 pending bytes come back as 65536, then 4464.
bool AdifInput::Fill() {
  if (!pending_.empty()) {
    // Bytes put back are served from the buffer's front once it is used up.
    const std::size_t count = std::min(pending_.size(), sizeof buffer_);
    std::memcpy(buffer_, pending_.data(), count);
    pending_.erase(0, count);
    at_ = 0;
    end_ = count;
    return true;
  }
  at_ = end_ = 0;
  if (text_ != nullptr) {
    const std::size_t count =
        std::min(text_->size() - textAt_, sizeof buffer_);
    std::memcpy(buffer_, text_->data() + textAt_, count);
    textAt_ += count;
    end_ = count;
  } else if (stream_ != nullptr) {
    end_ = std::fread(buffer_, 1, sizeof buffer_, stream_);
    if (end_ == 0 && std::ferror(stream_)) failed_ = true;
  }
  return end_ > 0;
}

// Advances line_ by the newlines in a run of bytes consumed in bulk.
void AdifInput::Count(const char* from, std::size_t count) {
  line_ += static_cast<std::size_t>(std::count(from, from + count, '\n'));
}

int AdifInput::Get() {
  if (at_ == end_ && !Fill()) return -1;
  const char c = buffer_[at_++];
  if (c == '\n') ++line_;
  return static_cast<unsigned char>(c);
}

// Searches only what is left of the buffer with memchr and counts the newlines before the match,
// leaving at_ on `c` so that the next Get returns it.
bool AdifInput::SkipTo(char c) {
  for (;;) {
    if (at_ == end_ && !Fill()) return false;
    const char* from = buffer_ + at_;
    const void* found = std::memchr(from, c, end_ - at_);
    const std::size_t count =
        found ? static_cast<const char*>(found) - from : end_ - at_;
    Count(from, count);
    at_ += count;
    if (found) return true;
  }
}

// Returns less than `count` only when the input ends first.
std::size_t AdifInput::Take(std::size_t count, std::string* out) {
  std::size_t taken = 0;
  while (taken < count) {
    if (at_ == end_ && !Fill()) break;
    const std::size_t step = std::min(count - taken, end_ - at_);
    Count(buffer_ + at_, step);
    if (out != nullptr) out->append(buffer_ + at_, step);
    at_ += step;
    taken += step;
  }
  return taken;
}

// Subtracting the newlines makes line() name the line of the first byte put back; putting back
// "a\nb" lowers it by one. The emptied buffer makes the next read call Fill, which then serves
// pending_.
void AdifInput::PutBack(const std::string& bytes) {
  line_ -= static_cast<std::size_t>(
      std::count(bytes.begin(), bytes.end(), '\n'));
  // What is left of the buffer goes behind the bytes put back.
  pending_ = bytes + std::string(buffer_ + at_, end_ - at_) + pending_;
  at_ = end_ = 0;
}

}  // namespace model
}  // namespace zmtcup

#include "adif/adif_input.h"

#include <algorithm>

namespace zmtcup {

const unsigned char AdifInput::kFirstBytes[16] = {0xFF, 0xFF, 0xFF, 0xFF,
                                                  0xFF, 0xFF, 0xFF, 0xFF};

AdifInput::AdifInput(std::FILE* stream, std::size_t window) : stream_(stream) {
  Allocate(std::max<std::size_t>(window, 1));
  at_ = end_ = buffer_.get();
}

AdifInput::AdifInput(const std::string& bytes) : ended_(true) {
  Allocate(bytes.size());
  std::memcpy(buffer_.get(), bytes.data(), bytes.size());
  at_ = buffer_.get();
  end_ = at_ + bytes.size();
}

void AdifInput::Allocate(std::size_t size) {
  // Zeroed, spare bytes included, so that no byte read is ever undefined.
  buffer_.reset(new char[size + kSpare]());
  size_ = size;
}

bool AdifInput::Refill(std::size_t count) {
  if (ended_) return false;
  const std::size_t kept = available();
  if (views_ != nullptr && (count > size_ || at_ != buffer_.get())) {
    views_->BeforeWindowMoves();
  }
  if (count > size_) {
    // A tag or a value longer than the window: widen it, at least twofold
    // so that a long one costs few copies.
    std::unique_ptr<char[]> narrow = std::move(buffer_);
    Allocate(std::max(count, 2 * size_));
    std::memcpy(buffer_.get(), at_, kept);
  } else if (kept > 0 && at_ != buffer_.get()) {
    std::memmove(buffer_.get(), at_, kept);
  }
  at_ = buffer_.get();
  end_ = at_ + kept;
  const std::size_t got =
      std::fread(buffer_.get() + kept, 1, size_ - kept, stream_);
  end_ += got;
  if (got == 0) {
    // At its end, or after a read error, a stream is not asked again.
    failed_ = std::ferror(stream_) != 0;
    ended_ = true;
    return false;
  }
  return true;
}

std::size_t AdifInput::Ensure(std::size_t count) {
  while (available() < count) {
    // Widen only as far as the bytes that are there, never ahead of them.
    const std::size_t want =
        available() + std::min(count - available(), size_);
    if (!Refill(std::max(want, available() + 1))) break;
  }
  return available();
}

bool AdifInput::SkipAhead(char c) {
  for (;;) {
    const void* found = std::memchr(at_, c, available());
    if (found != nullptr) {
      Advance(static_cast<std::size_t>(static_cast<const char*>(found) - at_));
      return true;
    }
    Advance(available());
    if (!Refill(1)) return false;
  }
}

std::size_t AdifInput::TakeAcross(std::size_t count, std::string* out) {
  if (out != nullptr) out->clear();
  std::size_t taken = 0;
  for (;;) {
    const std::size_t step = std::min(count - taken, available());
    if (out != nullptr) out->append(at_, step);
    Advance(step);
    taken += step;
    if (taken == count || !Refill(1)) return taken;
  }
}

}  // namespace zmtcup

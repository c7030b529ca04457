#ifndef HOST_ADIF_ADIF_INPUT_H_
#define HOST_ADIF_ADIF_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace zmtcup {

// Whoever holds views of the bytes of an input's window: told before they
// move or are dropped, so that it can copy what it still needs.
class AdifWindowViews {
 public:
  virtual void BeforeWindowMoves() = 0;

 protected:
  ~AdifWindowViews() = default;
};

// The bytes of a log, seen through a window that moves forward over them:
// the reader works on the window's bytes in place and asks for more when it
// needs them. The window keeps a fixed size unless a single tag or a value
// that must be seen whole needs more, so a log of any size costs the same
// memory. Lines are counted over the bytes passed, as they are passed.
class AdifInput {
 public:
  static constexpr std::size_t kDefaultWindow = 64 * 1024;
  // Bytes past end() that can always be read (their values are of no use),
  // so that words can be read across the end.
  static constexpr std::size_t kSpare = 16;

  // Reads from an open stream; the caller keeps it open and closes it.
  // `window` is the window's usual size in bytes (at least 1).
  explicit AdifInput(std::FILE* stream, std::size_t window = kDefaultWindow);
  // Reads a copy of the bytes of a text (for tests and small inputs).
  explicit AdifInput(const std::string& bytes);
  AdifInput(const AdifInput&) = delete;
  AdifInput& operator=(const AdifInput&) = delete;

  // The bytes at hand from the position on: [at(), end()). Both move when
  // the window is refilled, so take them again after Ensure, SkipTo, Take.
  const char* at() const { return at_; }
  const char* end() const { return end_; }
  std::size_t available() const { return static_cast<std::size_t>(end_ - at_); }

  // Makes at least `count` bytes from the position available when the
  // input still holds them; returns how many are at hand (fewer only at
  // the end of the input or after a read error).
  std::size_t Ensure(std::size_t count);
  // Moves the position forward over `count` bytes at hand.
  void Advance(std::size_t count) {
    bool control;
    line_ += LineEndsIn(at_, count, &control);
    at_ += count;
  }
  // The same over a value, telling whether it holds a control character
  // (a byte below 0x20, or 0x7F), which the count of line ends finds anyway.
  void AdvanceOver(std::size_t count, bool* control) {
    line_ += LineEndsIn(at_, count, control);
    at_ += count;
  }
  // The same, when the caller has counted the line ends in them.
  void Advance(std::size_t count, std::size_t lineEnds) {
    line_ += lineEnds;
    at_ += count;
  }
  // Moves the position to the next `c`; false when the input ends first
  // (everything is then consumed).
  bool SkipTo(char c) {
    // Mostly `c` is already there: the next tag right after a value.
    return (at_ < end_ && *at_ == c) || SkipAhead(c);
  }
  // Consumes up to `count` bytes, which become `*out` unless it is null;
  // returns how many there were.
  std::size_t Take(std::size_t count, std::string* out) {
    if (count > available()) return TakeAcross(count, out);
    if (out != nullptr) out->assign(at_, count);
    Advance(count);
    return count;
  }

  // The line of the position, counted from 1.
  std::size_t line() const { return line_; }
  // True when a read of the stream failed (the input then ends early).
  bool failed() const { return failed_; }

  // Tells `views` (or no one, when null) before the window's bytes move.
  void set_views(AdifWindowViews* views) { views_ = views; }

 private:
  // Keeps the bytes from the position on and reads more behind them,
  // widening the window to hold at least `count`; false when nothing more
  // could be read.
  bool Refill(std::size_t count);
  bool SkipAhead(char c);
  std::size_t TakeAcross(std::size_t count, std::string* out);
  void Allocate(std::size_t size);

  // The line ends in the `count` bytes at `from`, a word at a time; a last
  // word reaching past them is read from the spare bytes, which count as
  // plain letters. A line end is a control character, so the line ends of
  // a word are counted only when it holds one.
  static std::size_t LineEndsIn(const char* from, std::size_t count,
                                bool* control) {
    std::size_t lines = 0;
    uint64_t controls = 0;
    for (; count >= 8; from += 8, count -= 8) {
      const uint64_t word = Load(from);
      const uint64_t found = ControlBytes(word);
      if (found != 0) lines += LineEnds(word);
      controls |= found;
    }
    if (count > 0) {
      const uint64_t mask = Load(kFirstBytes + 8 - count);
      const uint64_t word = (Load(from) & mask) | (0x4141414141414141ull & ~mask);
      const uint64_t found = ControlBytes(word);
      if (found != 0) lines += LineEnds(word);
      controls |= found;
    }
    *control = controls != 0;
    return lines;
  }
  static uint64_t Load(const void* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  // The top bit of each byte of a word that is below 0x20 or is 0x7F. No
  // sum carries into the next byte.
  static uint64_t ControlBytes(uint64_t word) {
    const uint64_t low = word & 0x7F7F7F7F7F7F7F7Full;
    const uint64_t below20 = ~((low + 0x6060606060606060ull) | word);
    const uint64_t x = low ^ 0x7F7F7F7F7F7F7F7Full;
    const uint64_t is7F = ~((x + 0x7F7F7F7F7F7F7F7Full) | word);
    return (below20 | is7F) & 0x8080808080808080ull;
  }
  // The '\n' bytes of a word: each becomes zero, and a byte is zero exactly
  // when adding 0x7F to its low seven bits sets no high bit, nor does it.
  static std::size_t LineEnds(uint64_t word) {
    const uint64_t x = word ^ 0x0A0A0A0A0A0A0A0Aull;
    const uint64_t low = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t zeros = ~(((x & low) + low) | x | low);
    // One bit per zero byte, at its top: count them.
    return static_cast<std::size_t>(((zeros >> 7) * 0x0101010101010101ull) >>
                                    56);
  }
  // Bytes 8 - n to 15 of this table mask the first n bytes of a word.
  static const unsigned char kFirstBytes[16];

  std::FILE* stream_ = nullptr;
  AdifWindowViews* views_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;  // of buffer_, without the spare bytes
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  std::size_t line_ = 1;  // of at_
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_INPUT_H_

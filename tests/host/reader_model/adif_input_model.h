#ifndef TESTS_HOST_READER_MODEL_ADIF_INPUT_MODEL_H_
#define TESTS_HOST_READER_MODEL_ADIF_INPUT_MODEL_H_

#include <cstddef>
#include <cstdio>
#include <string>

namespace zmtcup {
namespace model {

// The plain model of a log's bytes: read a byte at a time through a fixed
// buffer, counting lines as it goes; bytes taken back are kept as a text
// of their own and read again (a tag that turns out not to be one).
class AdifInput {
 public:
  // Reads from an open stream; the caller keeps it open and closes it.
  explicit AdifInput(std::FILE* stream) : stream_(stream) {}
  // Reads the bytes of a text (for tests and small inputs).
  explicit AdifInput(const std::string& bytes) : text_(&bytes) {}
  AdifInput(const AdifInput&) = delete;
  AdifInput& operator=(const AdifInput&) = delete;

  // The next byte, or -1 at the end of the input or on a read error.
  int Get();
  // Consumes bytes up to, not including, the next `c`; false when the input
  // ends first (everything is then consumed).
  bool SkipTo(char c);
  // Appends up to `count` bytes to `out` (or drops them when `out` is
  // null); returns how many there were.
  std::size_t Take(std::size_t count, std::string* out);
  // Puts bytes back in front of the input; they are read again next.
  void PutBack(const std::string& bytes);

  // The line of the next byte, counted from 1.
  std::size_t line() const { return line_; }
  // True when a read of the stream failed (the input then ends early).
  bool failed() const { return failed_; }

 private:
  bool Fill();
  void Count(const char* from, std::size_t count);

  std::FILE* stream_ = nullptr;
  const std::string* text_ = nullptr;
  std::size_t textAt_ = 0;
  std::string pending_;  // bytes put back, read before the buffer
  char buffer_[65536];
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::size_t line_ = 1;
  bool failed_ = false;
};

}  // namespace model
}  // namespace zmtcup

#endif  // TESTS_HOST_READER_MODEL_ADIF_INPUT_MODEL_H_

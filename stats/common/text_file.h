#ifndef STATS_COMMON_TEXT_FILE_H_
#define STATS_COMMON_TEXT_FILE_H_

#include <cstddef>
#include <string>

namespace stats {

// Reads a file's bytes the way the Windows C runtime reads a file opened in
// text mode, on every platform alike: CR LF comes out as LF, a lone CR
// stays, and Ctrl-Z ends the file. The bytes are read whole beforehand and
// must outlive the reader.
class TextModeReader {
 public:
  explicit TextModeReader(const std::string& bytes) : bytes_(bytes) {}

  // Reads the next chunk of at most `maxChars` characters, stopping after a
  // line feed, as fgets does. Returns false at the end of the file, with
  // nothing read.
  bool ReadChunk(std::size_t maxChars, std::string* chunk);

 private:
  const std::string& bytes_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

// The bytes that the Windows C runtime writes for `text` in text mode:
// every LF becomes CR LF.
std::string ToTextModeBytes(const std::string& text);

}  // namespace stats

#endif  // STATS_COMMON_TEXT_FILE_H_

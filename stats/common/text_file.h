#ifndef STATS_COMMON_TEXT_FILE_H_
#define STATS_COMMON_TEXT_FILE_H_

#include <cstdio>
#include <string>

namespace stats {

// Reads a file the way the Windows C runtime reads one opened in text
// mode, on every platform alike: CR LF comes out as LF, a lone CR stays,
// and Ctrl-Z ends the file.
class TextModeReader {
 public:
  // Takes ownership of `file` (opened in binary mode); null reads nothing.
  explicit TextModeReader(std::FILE* file) : file_(file) {}
  ~TextModeReader();
  TextModeReader(const TextModeReader&) = delete;
  TextModeReader& operator=(const TextModeReader&) = delete;

  // Reads the next chunk of at most `maxChars` characters, stopping after a
  // line feed, as fgets does. Returns false at the end of the file or on a
  // read error, with nothing read.
  bool ReadChunk(std::size_t maxChars, std::string* chunk);

 private:
  int Next();

  std::FILE* file_;
  int pending_ = EOF;
  bool ended_ = false;
};

// The bytes that the Windows C runtime writes for `text` in text mode:
// every LF becomes CR LF.
std::string ToTextModeBytes(const std::string& text);

}  // namespace stats

#endif  // STATS_COMMON_TEXT_FILE_H_

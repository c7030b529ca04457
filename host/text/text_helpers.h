#ifndef HOST_TEXT_TEXT_HELPERS_H_
#define HOST_TEXT_TEXT_HELPERS_H_

#include <string>
#include <string_view>

namespace zmtcup {

// Upper and lower case as std::toupper and std::tolower give them in the
// "C" locale, where the program runs: a to z and A to Z only, every other
// byte unchanged (a code page 1251 letter stays as it is). Inline, for the
// texts of every record of a log.
inline char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A copy of `text` in upper or in lower case, as above.
inline std::string UpperCopy(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}
inline std::string LowerCopy(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

// `text` without the bytes of `blanks` at either end.
inline std::string TrimmedOf(std::string_view text,
                             std::string_view blanks = " \t") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::string();
  return std::string(
      text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// Where the text of a file begins: after a UTF-8 byte order mark.
inline std::size_t TextStart(const std::string& bytes) {
  return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

// The line of `bytes` that begins at `*start`, without its end, and
// `*start` moved past it; false when no line is left. CR LF, LF and a lone
// CR (old Macintosh editors) each end a line.
inline bool NextLine(const std::string& bytes, std::size_t* start,
                     std::string* line) {
  if (*start >= bytes.size()) return false;
  std::size_t end = bytes.find_first_of("\r\n", *start);
  if (end == std::string::npos) end = bytes.size();
  line->assign(bytes, *start, end - *start);
  *start = end + 1;
  if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
    ++*start;
  return true;
}

}  // namespace zmtcup

#endif  // HOST_TEXT_TEXT_HELPERS_H_

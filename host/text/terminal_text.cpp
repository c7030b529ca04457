#include "text/terminal_text.h"

#include "text/code_page.h"

namespace zmtcup {
namespace {

const char kHex[] = "0123456789ABCDEF";

// The length of the well-formed UTF-8 character at `at` (overlong forms,
// surrogates and code points past U+10FFFF are not); 0 when there is none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char lead = byte(at);
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;
  // The narrowed second-byte ranges reject overlong forms after E0 and F0, surrogates after ED,
  // and code points past U+10FFFF after F4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Stops a character cut off by the end of the text from being read past that end.
  if (text.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string TerminalText(const std::string& text, bool keepLineFeeds) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // ESC (0x1B) is shown as \x1B, and a line feed too unless keepLineFeeds is set.
    const bool control =
        (c < 0x20 && c != '\t' && !(c == '\n' && keepLineFeeds)) || c == 0x7F;
    if (control) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xF];
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      const unsigned char code = static_cast<unsigned char>(text[++i]);
      shown += "\\u00";
      shown += kHex[code >> 4];
      shown += kHex[code & 0xF];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

std::string Utf8OfMixedText(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length =
        static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Utf8Length(text, i);
    if (length != 0) {
      utf8.append(text, i, length);
      i += length;
    } else {
      utf8 += Cp1251ToUtf8(text.substr(i, 1));
      ++i;
    }
  }
  return utf8;
}

}  // namespace zmtcup

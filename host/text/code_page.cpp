/*
 * Converts between UTF-8 and Windows code page 1251, the plug-in's text encoding. One 64-entry
 * table gives the code points of bytes 0x80 to 0xBF, and 0xC0 to 0xFF map in order onto U+0410 to
 * U+044F. Cp1251ToUtf8 looks each byte up and encodes it. TextForPlugin decodes well-formed UTF-8
 * and searches the same table backwards, passing pure ASCII and malformed UTF-8 through unchanged
 * as text already in the code page.
 */
#include "text/code_page.h"

#include <cstdint>
#include <vector>

namespace zmtcup {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F
// in order (А to я).
const uint16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

void AppendUtf8(uint32_t cp, std::string* out) {
  // Three bytes at most suffice: every code point passed here comes from the table or the U+0410
  // to U+044F range, all below 0x10000.
  if (cp < 0x80) {
    *out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out += static_cast<char>(0xC0 | (cp >> 6));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out += static_cast<char>(0xE0 | (cp >> 12));
    *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes UTF-8; false when the bytes are not well-formed UTF-8.
bool DecodeUtf8(const std::string& text, std::vector<uint32_t>* points) {
  for (std::size_t i = 0; i < text.size();) {
    const uint8_t lead = static_cast<uint8_t>(text[i]);
    // Leads 0xC0 and 0xC1 would only start overlong two-byte forms, and leads from 0xF5 up would
    // start code points past U+10FFFF, so both give -1.
    int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1
                              : lead >= 0xE0 && lead < 0xF0 ? 2
                              : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    if (extra < 0) return false;
    // The lead keeps its low bits: 5 for two bytes, 4 for three, 3 for four. For D0 96 that is
    // 0x10, and the loop then gives (0x10 << 6) | 0x16 = 0x416.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) return false;
      const uint8_t next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF are rejected.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) {
      return false;
    }
    points->push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

bool TextForPlugin(const std::string& text, std::string* out) {
  std::vector<uint32_t> points;
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
  // ASCII passes as is; bytes that are not valid UTF-8 are taken to be code page 1251 already.
  if (ascii || !DecodeUtf8(text, &points)) {
    *out = text;
    return true;
  }
  std::string converted;
  for (uint32_t cp : points) {
    if (cp < 0x80) {
      converted += static_cast<char>(cp);
    } else if (cp >= 0x0410 && cp <= 0x044F) {
      // U+0416 becomes 0xC0 + 6 = 0xC6.
      converted += static_cast<char>(0xC0 + (cp - 0x0410));
    } else {
      int found = -1;
      for (int i = 0; i < 64; ++i) {
        // U+FFFD is never mapped back, so text holding it gives false.
        if (kUpperHalf[i] == cp && cp != 0xFFFD) found = i;
      }
      // A character outside the code page makes the whole conversion fail, and out is left
      // untouched.
      if (found < 0) return false;
      converted += static_cast<char>(0x80 + found);
    }
  }
  *out = converted;
  return true;
}

std::string Cp1251ToUtf8(const std::string& text) {
  std::string out;
  // Each byte takes at most three UTF-8 bytes; twice the size is only a first reservation.
  out.reserve(text.size() * 2);
  for (char c : text) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else if (byte < 0xC0) {
      AppendUtf8(kUpperHalf[byte - 0x80], &out);
    } else {
      AppendUtf8(0x0410 + (byte - 0xC0), &out);
    }
  }
  return out;
}

}  // namespace zmtcup

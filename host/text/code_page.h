#ifndef HOST_TEXT_CODE_PAGE_H_
#define HOST_TEXT_CODE_PAGE_H_

#include <string>

namespace zmtcup {

// Converts text in Windows code page 1251 (the plug-in's Cyrillic texts)
// to UTF-8 for a terminal. The one byte that code page leaves undefined,
// 0x98, becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& text);

// A text given to zmtcup for the plug-in: valid UTF-8 that holds more than
// ASCII is turned into code page 1251 (false when a character is not in
// it); any other bytes are taken to be in that code page already and pass
// unchanged.
bool TextForPlugin(const std::string& text, std::string* out);

}  // namespace zmtcup

#endif  // HOST_TEXT_CODE_PAGE_H_

#ifndef HOST_CODE_PAGE_H_
#define HOST_CODE_PAGE_H_

#include <string>

namespace zmtcup {

// Converts text in Windows code page 1251 (the plug-in's Cyrillic texts)
// to UTF-8 for a terminal. The one byte that code page leaves undefined,
// 0x98, becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& text);

}  // namespace zmtcup

#endif  // HOST_CODE_PAGE_H_

#ifndef HOST_TEXT_TERMINAL_TEXT_H_
#define HOST_TEXT_TERMINAL_TEXT_H_

#include <string>

namespace zmtcup {

// Text for a terminal, where a log's values and file names must not be
// able to move the cursor, clear the screen or start a line that looks
// like one of the program's own: every ASCII control character but tab
// (and line feed when `keepLineFeeds`), DEL and the C1 controls written in
// UTF-8 (U+0080 to U+009F) are shown as \xHH or \uHHHH. Every other byte
// passes unchanged, backslashes included (Windows' paths hold them).
std::string TerminalText(const std::string& text, bool keepLineFeeds = false);

// Text put together from parts of different origins, as UTF-8: a file
// name as the file system gives it (UTF-8) beside a log's value or the
// module's words (code page 1251). Each well-formed UTF-8 character is
// kept and every other byte is read as code page 1251. Two Cyrillic
// letters of code page 1251 never form a UTF-8 character, so Russian text
// comes out whole.
std::string Utf8OfMixedText(const std::string& text);

}  // namespace zmtcup

#endif  // HOST_TEXT_TERMINAL_TEXT_H_

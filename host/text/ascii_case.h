#ifndef HOST_TEXT_ASCII_CASE_H_
#define HOST_TEXT_ASCII_CASE_H_

namespace zmtcup {

// Upper and lower case as std::toupper and std::tolower give them in the
// "C" locale, where the program runs: a to z and A to Z only, every other
// byte unchanged. Inline, for the texts of every record of a log.
inline char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace zmtcup

#endif  // HOST_TEXT_ASCII_CASE_H_

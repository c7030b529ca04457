/*
 * Builds the name of the temporary file that a whole-file write fills beside its target. The name
 * is the target plus "." and the process number and ".tmp". When that would pass kLongestFileName,
 * the target's own name is cut and a 64-bit FNV-1a hash of the whole name is added in hex. The
 * folder part of the path is kept unchanged.
 */
#include "system/temporary_name.h"

namespace zmtcup {

std::string TemporaryNameBeside(const std::string& target, uint64_t process) {
  const std::string suffix = "." + std::to_string(process) + ".tmp";
  const std::size_t slash = target.find_last_of("/\\");
  // Either separator ends the folder part, so paths from both systems split the same way.
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string name = target.substr(start);
  if (name.size() + suffix.size() <= kLongestFileName) return target + suffix;

  // FNV-1a: two long names with a common start get different twins.
  uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string mark = ".";
  // Sixteen hex digits, high nibble first, so the mark is 17 bytes with its dot.
  for (int shift = 60; shift >= 0; shift -= 4) mark += kHex[(hash >> shift) & 0xF];
  // With suffix ".1234.tmp" of 9 bytes, keep is 255 minus 9 minus 17, which is 229. The name is
  // longer than this, so name[keep] is inside the string.
  std::size_t keep = kLongestFileName - suffix.size() - mark.size();
  // Not within a UTF-8 character.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
    --keep;
  // The cut name, the hash mark and the suffix together take at most kLongestFileName bytes.
  return target.substr(0, start) + name.substr(0, keep) + mark + suffix;
}

}  // namespace zmtcup

#include "common/file_name.h"

#include <cstring>

namespace stats {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string SafeFileNamePart(const std::string& callSign) {
  std::string name = callSign;
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
  }
  return name;
}

// The separators are replaced before the trimming, so a portable call
// sign keeps its suffix; the white space at the edges goes before the rest
// is made safe, so a tab or a line end there leaves no "_" behind.
std::string CabrilloBaseName(const std::string& callSign) {
  std::string name = callSign;
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  std::size_t begin = 0;
  std::size_t end = name.size();
  while (begin < end && IsWhiteSpace(name[begin])) ++begin;
  while (end > begin && IsWhiteSpace(name[end - 1])) --end;
  if (begin == end) return "KESTA";
  return SafeFileNamePart(name.substr(begin, end - begin));
}

}  // namespace stats

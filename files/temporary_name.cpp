#include <cstdint>
#include <cstdio>
#include <string>

#include "files/files.h"

namespace files {
namespace {

// The longest name one folder entry may have on the file systems the
// module meets (ext4, NTFS, FAT's long names).
constexpr std::size_t kNameLimit = 255;

// FNV-1a: stable across builds and platforms, so a crashed run's leftover
// names are recognisable as this rule's.
uint64_t NameHash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string TemporaryName(const std::string& target, unsigned long processId,
                          int attempt) {
  std::string suffix = "." + std::to_string(processId);
  if (attempt > 0) suffix += "." + std::to_string(attempt);
  suffix += ".tmp";
  const std::size_t slash = target.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t nameLength = target.size() - start;
  if (nameLength + suffix.size() <= kNameLimit) return target + suffix;
  char hash[18];
  std::snprintf(hash, sizeof hash, ".%016llx",
                static_cast<unsigned long long>(NameHash(target)));
  std::size_t kept = kNameLimit - suffix.size() - (sizeof hash - 1);
  // A cut never falls inside a UTF-8 character.
  while (kept > 0 &&
         (static_cast<unsigned char>(target[start + kept]) & 0xC0) == 0x80) {
    --kept;
  }
  return target.substr(0, start + kept) + hash + suffix;
}

}  // namespace files

#include "common/file_name.h"

#include <cstring>

namespace stats {

std::string SafeFileNamePart(const std::string& callSign) {
  std::string name = callSign;
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
  }
  return name;
}

}  // namespace stats

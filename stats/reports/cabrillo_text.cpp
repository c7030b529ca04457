#include "reports/cabrillo_text.h"

namespace stats {

std::string CabrilloOneLine(const std::string& value) {
  std::string line = value;
  for (char& c : line) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = ' ';
  }
  return line;
}

}  // namespace stats

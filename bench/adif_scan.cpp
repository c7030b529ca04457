// The least a reader of an ADIF log must do, timed as a floor: read the file
// and go once through its tags, counting records and taking each field's
// value by its length.
//   adif_scan LOG.adi

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) return 1;
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
  }
  std::fclose(file);

  std::size_t records = 0, fields = 0, valueBytes = 0;
  std::size_t at = 0;
  while ((at = bytes.find('<', at)) != std::string::npos) {
    const std::size_t close = bytes.find('>', at);
    if (close == std::string::npos) break;
    const std::size_t colon = bytes.find(':', at);
    if (colon != std::string::npos && colon < close) {
      const std::size_t length = std::strtoul(&bytes[colon + 1], nullptr, 10);
      valueBytes += length;
      ++fields;
      at = close + 1 + length;
    } else {
      if (close - at == 4 && (bytes[at + 1] | 0x20) == 'e' &&
          (bytes[at + 3] | 0x20) == 'r') {
        ++records;
      }
      at = close + 1;
    }
  }
  std::printf("%zu records, %zu fields, %zu value bytes\n", records, fields,
              valueBytes);
  return 0;
}

#include "system/whole_file.h"

#include <cstdio>

#include "system/host_system.h"

namespace zmtcup {

bool ReadWholeFile(const std::string& path, std::string* bytes,
                   std::string* reason) {
  std::FILE* file = OpenRegularFile(path, reason);
  if (file == nullptr) return false;
  char buffer[65536];
  std::size_t got;
  bytes->clear();
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes->append(buffer, got);
  }
  const bool ok = !std::ferror(file);
  std::fclose(file);
  if (!ok) *reason = "it cannot be read";
  return ok;
}

}  // namespace zmtcup

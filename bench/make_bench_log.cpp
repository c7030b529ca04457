// Writes a generated log and its call-history file:
//   make_bench_log CONTACTS LOG.adi HISTORY.txt [SEED]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "log_generator.h"

namespace {

// True only when every byte was written and the close succeeded; the close is checked too, since
// buffered bytes may fail to reach the disk only then.
bool WriteFile(const char* path, const std::string& bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr,
                 "usage: make_bench_log CONTACTS LOG.adi HISTORY.txt [SEED]\n");
    return 2;
  }
  // CONTACTS is read in base 10 with no check, so text that is not a number gives zero contacts;
  // SEED is 1 when left out.
  const std::size_t contacts = std::strtoul(argv[1], nullptr, 10);
  const uint64_t seed = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : 1;
  const bench::GeneratedLog log = bench::GenerateLog(contacts, seed);
  if (!WriteFile(argv[2], bench::AdifText(log)) ||
      !WriteFile(argv[3], bench::HistoryText(log))) {
    std::perror("make_bench_log");
    return 1;
  }
  return 0;
}

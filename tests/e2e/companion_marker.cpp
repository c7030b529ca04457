// Stands in for the companion program in tests of the plug-in: records in
// the current directory that it was started, and ends.
#include <cstdio>

int main() {
  std::FILE* marker = std::fopen("companion-started.txt", "ab");
  if (marker == nullptr) return 1;
  std::fputs("started\n", marker);
  std::fclose(marker);
  return 0;
}

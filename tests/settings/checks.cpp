#include "checks.h"

#include <cstdio>

namespace settings_test {
namespace {

std::string current;
int passed = 0;
int failed = 0;

// Shows control characters, so that byte differences can be seen.
std::string Visible(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n\n";
    } else if (c < 0x20 || c >= 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

void BeginCase(const std::string& name) {
  current = name;
  std::printf("case %s\n", name.c_str());
  std::fflush(stdout);
}

void Check(bool ok, const std::string& what) {
  if (ok) {
    ++passed;
    return;
  }
  ++failed;
  std::printf("FAILED [%s] %s\n", current.c_str(), what.c_str());
  std::fflush(stdout);
}

void CheckEqual(const std::string& expected, const std::string& actual,
                const std::string& what) {
  Check(expected == actual, what);
  if (expected != actual) {
    std::printf("--- expected\n%s\n--- actual\n%s\n---\n",
                Visible(expected).c_str(), Visible(actual).c_str());
  }
}

void CheckEqual(long expected, long actual, const std::string& what) {
  Check(expected == actual, what + ": expected " + std::to_string(expected) +
                                ", got " + std::to_string(actual));
}

int Finish() {
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace settings_test

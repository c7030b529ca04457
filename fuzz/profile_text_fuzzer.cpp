// The settings file's text, read and written back as the native build
// does. For any file:
// - a rewrite is stable: written, read and written again gives the same
//   bytes;
// - a rewrite keeps every value: each key reads the same after it;
// - writing "Claimed" changes nothing else: every other key reads the same,
//   and the lines differ only by the one line of the key (or the key and
//   its new section at the end).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/profile_text.h"

namespace {

using stats::ProfileText;

const char kSection[] = "Settings";
const char kKey[] = "Claimed";

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The name part of a written line, "name=value" or "name".
std::string NameOf(const std::string& line) {
  return line.substr(0, line.find('='));
}

// The written files before and after the one key was set differ only in
// that key's line, or by the key (and its new section) added.
void CheckOnlyTheKeyChanged(const std::string& before, const std::string& after,
                            const std::string& value) {
  const std::vector<std::string> a = Lines(before);
  const std::vector<std::string> b = Lines(after);
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    ++tail;
  }
  const std::vector<std::string> gone(a.begin() + head, a.end() - tail);
  const std::vector<std::string> came(b.begin() + head, b.end() - tail);
  const std::string line = std::string(kKey) + "=" + value;
  const bool replaced = gone.size() == 1 && came.size() == 1 &&
                        SameName(NameOf(gone[0]), kKey) &&
                        SameName(NameOf(came[0]), kKey) &&
                        came[0].substr(came[0].find('=')) == "=" + value;
  const bool added = gone.empty() && came.size() == 1 && came[0] == line;
  const bool addedWithSection = gone.empty() && came.size() == 2 &&
                                came[0] == std::string("[") + kSection + "]" &&
                                came[1] == line && tail == 0;
  if (!replaced && !added && !addedWithSection) {
    Fail("writing the key changed more than its line",
         before + "\n--\n" + after);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string file = input.ConsumeRandomLengthString(4096);
  const int32_t score = input.ConsumeIntegral<int32_t>();

  const ProfileText original = ProfileText::Parse(file);
  const std::string written = original.Serialize();
  const ProfileText reread = ProfileText::Parse(written);
  if (reread.Serialize() != written) Fail("rewrite not stable", written);

  for (const ProfileText::Key& key : original.Keys()) {
    if (reread.Get(key.section, key.name, "<none>") !=
        original.Get(key.section, key.name, "<none>")) {
      Fail("rewrite changed a value", key.section + "/" + key.name);
    }
  }

  // The score as the results entry point writes it.
  const std::string value = std::to_string(score);
  ProfileText claimed = ProfileText::Parse(file);
  const bool changed = claimed.Set(kSection, kKey, value);
  const std::string after = claimed.Serialize();
  if (!changed && after != written)
    Fail("unchanged key rewrote the file", after);
  if (changed) CheckOnlyTheKeyChanged(written, after, value);

  const ProfileText final = ProfileText::Parse(after);
  if (final.Get(kSection, kKey, "<none>") != value) {
    Fail("the key does not read back", after);
  }
  for (const ProfileText::Key& key : original.Keys()) {
    if (SameName(key.name, kKey) && SameName(key.section, kSection)) continue;
    if (final.Get(key.section, key.name, "<none>") !=
        original.Get(key.section, key.name, "<none>")) {
      Fail("writing the key changed another", key.section + "/" + key.name);
    }
  }
  return 0;
}

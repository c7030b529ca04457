// The call-history lookup, through a real file and the module's own
// Lookup, against a plain model of the file's rule written here from the
// rules alone: the file is read in text mode (CR LF reads as LF, Ctrl-Z
// ends it) in chunks of at most 19 characters that end after a line feed;
// a chunk is a text, so a NUL ends it; a call matches the first chunk that
// begins with it, and its member number is the second comma-separated
// field. Between lookups the file is rewritten or removed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scoring/call_history.h"
#include "test_support.h"

namespace {

using stats::testing_support::RecordingSystem;
using stats::testing_support::ScratchDir;

const char kFile[] = "ZMT_CallHistory.txt";

struct Answer {
  bool found = false;
  std::string value;
};

std::string TextMode(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\x1a') break;
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return text;
}

std::string SecondField(const std::string& chunk) {
  const std::size_t comma = chunk.find(',');
  if (comma == std::string::npos) return std::string();
  const std::size_t begin = chunk.find_first_not_of(',', comma);
  if (begin == std::string::npos) return std::string();
  const std::size_t end = chunk.find(',', begin);
  return chunk.substr(begin, end == std::string::npos ? end : end - begin);
}

Answer ModelLookup(const std::string& file, const std::string& call) {
  Answer answer;
  if (call.empty()) return answer;
  const std::string text = TextMode(file);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t length = 0;
    while (length < 19 && at + length < text.size()) {
      ++length;
      if (text[at + length - 1] == '\n') break;
    }
    std::string chunk = text.substr(at, length);
    at += length;
    chunk = chunk.substr(0, chunk.find('\0'));
    if (chunk.compare(0, call.size(), call) == 0 &&
        chunk.size() >= call.size()) {
      answer.found = true;
      answer.value = SecondField(chunk);
      return answer;
    }
  }
  return answer;
}

void WriteFile(const std::string& bytes) {
  std::FILE* file = std::fopen(kFile, "wb");
  if (file == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void Fail(const char* what, const std::string& file, const std::string& call) {
  std::fprintf(stderr, "%s\ncall [%s]\nfile [%s]\n", what, call.c_str(),
               file.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The harness works in a scratch folder of its own, removed when the
  // run ends.
  static ScratchDir dir;
  RecordingSystem system;
  FuzzedDataProvider input(data, size);

  std::string file = input.ConsumeRandomLengthString(512);
  bool present = true;
  WriteFile(file);
  stats::CallHistory history(kFile);
  std::string lastValue;
  std::size_t messages = 0;
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0:
        file = input.ConsumeRandomLengthString(512);
        WriteFile(file);
        present = true;
        break;
      case 1:
        std::remove(kFile);
        present = false;
        break;
      default: {
        // A call as the host passes it: a text, so no NUL inside.
        std::string call = input.ConsumeRandomLengthString(24);
        call = call.substr(0, call.find('\0'));
        const bool found = history.Lookup(call);
        if (!present) {
          if (found) Fail("found in a missing file", file, call);
          if (system.messages.size() != ++messages) {
            Fail("no message for the missing file", file, call);
          }
        } else {
          const Answer expected = ModelLookup(file, call);
          if (found != expected.found) Fail("found differs", file, call);
          if (found) lastValue = expected.value;
          if (history.value() != lastValue) Fail("value differs", file, call);
          if (system.messages.size() != messages) {
            Fail("a message for a file that is there", file, call);
          }
        }
      }
    }
  }
  std::remove(kFile);
  return 0;
}

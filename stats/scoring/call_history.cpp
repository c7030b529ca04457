#include "scoring/call_history.h"

#include <cstdio>

#include "common/text_file.h"
#include "platform/platform.h"

namespace stats {
namespace {

// A line is read in pieces of at most this many characters, each piece
// matched and split on its own.
constexpr std::size_t kChunkChars = 19;

const char kMissingFileMessage[] =
    "File ZMT_CallHistory.txt not found. Dll incorrect worked ! ";

// The second comma-separated field: after the first comma and any commas
// right behind it, up to the next comma.
std::string SecondField(const std::string& chunk) {
  std::size_t comma = chunk.find(',');
  if (comma == std::string::npos) return std::string();
  std::size_t begin = chunk.find_first_not_of(',', comma);
  if (begin == std::string::npos) return std::string();
  std::size_t end = chunk.find(',', begin);
  return chunk.substr(begin, end == std::string::npos ? end : end - begin);
}

}  // namespace

bool CallHistory::Lookup(const std::string& call) {
  std::FILE* file = std::fopen(path_.c_str(), "rb");
  if (file == nullptr) {
    System::Message message;
    message.text = kMissingFileMessage;
    CurrentSystem().ShowMessage(message);
    return false;
  }
  TextModeReader reader(file);
  if (call.empty()) return false;

  std::string chunk;
  while (reader.ReadChunk(kChunkChars, &chunk)) {
    if (chunk.size() < call.size() ||
        chunk.compare(0, call.size(), call) != 0) {
      continue;
    }
    value_ = SecondField(chunk);
    return true;
  }
  return false;
}

}  // namespace stats

#include "cli/written_files.h"

#include <cctype>

#include "system/whole_file.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace {

std::vector<std::string> CrLfLines(const std::string& text, bool* complete) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  *complete = start == text.size();
  return lines;
}

}  // namespace

bool ReadCheckReport(const std::string& path, const std::string& ownCall,
                     std::vector<std::string>* reasons, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error)) return false;
  bool complete = false;
  const std::vector<std::string> lines = CrLfLines(bytes, &complete);
  if (lines.size() < 2 || lines[0] != "ZMT CUP UBN file " + ownCall ||
      !lines[1].empty()) {
    *error = "it does not begin with the report's title";
    return false;
  }
  if (!complete) {
    *error = "its last line is cut short";
    return false;
  }
  reasons->clear();
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string mode = " No contest mode ";
    const std::string rx = "No RX number";
    if (line.size() > mode.size() &&
        line.compare(line.size() - mode.size(), mode.size(), mode) == 0) {
      reasons->push_back("No contest mode");
    } else if (line.size() > rx.size() &&
               line.compare(line.size() - rx.size(), rx.size(), rx) == 0) {
      reasons->push_back("No RX number");
    } else {
      *error = "line " + std::to_string(i + 1) + " is not a check line";
      return false;
    }
  }
  return true;
}

bool ReadClaimedScore(const std::string& path, std::string* value,
                      std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error)) return false;
  bool inSettings = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = TrimmedOf(line);
    if (!trimmed.empty() && trimmed[0] == '[') {
      inSettings = LowerCopy(trimmed) == "[settings]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (inSettings && equals != std::string::npos &&
        LowerCopy(TrimmedOf(line.substr(0, equals))) == "claimed") {
      *value = TrimmedOf(line.substr(equals + 1));
      return true;
    }
  }
  *error = "it holds no Claimed value";
  return false;
}

bool ReadCabrilloLog(const std::string& path, std::string* claimed,
                     std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error)) return false;
  bool complete = false;
  const std::vector<std::string> lines = CrLfLines(bytes, &complete);
  if (!complete || lines.empty() || lines.back() != "END-OF-LOG:") {
    *error = "it does not end with END-OF-LOG:";
    return false;
  }
  const std::string tag = "CLAIMED-SCORE: ";
  for (const std::string& line : lines) {
    if (line.compare(0, tag.size(), tag) == 0) {
      *claimed = line.substr(tag.size());
      return true;
    }
  }
  claimed->clear();
  return true;
}

}  // namespace zmtcup

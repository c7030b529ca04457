#include "settings/multiline_forms.h"

namespace stats {

std::string ReplaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement) {
  if (pattern.empty()) return text;
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, from)) {
    result.append(text, from, at - from);
    result += replacement;
    from = at + pattern.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

std::string StoredToDisplay(const std::string& stored) {
  return ReplaceAll(ReplaceAll(stored, "<CR>", "\r"), "<LF>", "\n");
}

std::string DisplayToStored(const std::string& display) {
  return ReplaceAll(ReplaceAll(display, "\r", "<CR>"), "\n", "<LF>");
}

std::string StoredToHeader(const std::string& stored, const std::string& tag) {
  return ReplaceAll(ReplaceAll(stored, "<CR>", "\r\n" + tag), "<LF>", "");
}

}  // namespace stats

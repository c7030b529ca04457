// Our own reader: the format is a few lines of rules, and no packaged
// library reads it.
#include "logs/country_file.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "system/whole_file.h"
#include "text/text_helpers.h"

namespace zmtcup {

const char kSharedCountryFile[] = "/usr/share/tlf/cty.dat";

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseNumber(std::string_view text, int32_t* value) {
  text = Trim(text);
  if (text.empty() || text.size() > 3) return false;
  int32_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *value = n;
  return true;
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

// Suffixes that say how a station works, not where it is.
bool IsOperatingSuffix(std::string_view part) {
  static const char* const kSuffixes[] = {"P",   "M", "MM", "AM",
                                          "QRP", "A", "B",  "R"};
  for (const char* s : kSuffixes) {
    if (part == s) return true;
  }
  return part.size() == 1 && part[0] >= '0' && part[0] <= '9';
}

// "EA8/QQ1ABC/P" -> "EA8"; "QQ1ABC/P" -> "QQ1ABC": the shorter part that
// is not an operating suffix names the country.
std::string_view BaseOfCall(std::string_view call) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = call.find('/', start);
    const std::string_view part = call.substr(start, slash - start);
    if (!part.empty() && !IsOperatingSuffix(part)) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (parts.empty()) return call;
  std::string_view base = parts.front();
  for (const std::string_view part : parts) {
    if (part.size() < base.size()) base = part;
  }
  return base;
}

}  // namespace

bool CountryFile::Parse(std::string_view text, std::string* error) {
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (at >= text.size()) break;
    const std::size_t headerStart = at;
    // Eight fields, each ended by ':'.
    std::string_view fields[8];
    for (std::string_view& field : fields) {
      const std::size_t colon = text.find(':', at);
      const std::size_t lineEnd = text.find('\n', at);
      if (colon == std::string_view::npos ||
          (lineEnd != std::string_view::npos && lineEnd < colon)) {
        *error = "line " + std::to_string(LineAt(text, headerStart)) +
                 ": an entity's line needs eight fields, each ended by ':'";
        return false;
      }
      field = Trim(text.substr(at, colon - at));
      at = colon + 1;
    }
    int32_t entityZone = 0;
    if (!ParseNumber(fields[2], &entityZone)) {
      *error = "line " + std::to_string(LineAt(text, headerStart)) + ": '" +
               std::string(fields[2]) + "' is not an ITU zone";
      return false;
    }
    const std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) {
      *error = "line " + std::to_string(LineAt(text, headerStart)) +
               ": the entity's prefixes do not end with ';'";
      return false;
    }
    ++entities_;
    std::string_view list = text.substr(at, end - at);
    at = end + 1;
    while (!list.empty()) {
      const std::size_t comma = list.find(',');
      std::string_view item = Trim(list.substr(0, comma));
      list = comma == std::string_view::npos ? std::string_view()
                                             : list.substr(comma + 1);
      const bool exact = !item.empty() && item.front() == '=';
      if (exact) item.remove_prefix(1);
      std::string name;
      int32_t zone = entityZone;
      for (std::size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        const char* closers = c == '('   ? ")"
                              : c == '[' ? "]"
                              : c == '<' ? ">"
                              : c == '{' ? "}"
                              : c == '~' ? "~"
                                         : nullptr;
        if (closers == nullptr) {
          name += AsciiUpper(c);
          continue;
        }
        const std::size_t close = item.find(closers[0], i + 1);
        if (close == std::string_view::npos) break;
        int32_t override = 0;
        if (c == '[' &&
            ParseNumber(item.substr(i + 1, close - i - 1), &override)) {
          zone = override;
        }
        i = close;
      }
      if (name.empty()) continue;
      if (exact) {
        exact_[name] = zone;
      } else {
        if (name.size() > longestPrefix_) longestPrefix_ = name.size();
        prefixes_[name] = zone;
      }
    }
  }
  if (entities_ == 0) {
    *error = "line 1: no entity";
    return false;
  }
  return true;
}

bool CountryFile::ItuZoneOf(std::string_view call, int32_t* zone) const {
  if (call.empty()) return false;
  const auto exact = exact_.find(std::string(call));
  if (exact != exact_.end()) {
    *zone = exact->second;
    return true;
  }
  const std::string_view base = BaseOfCall(call);
  const auto exactBase = exact_.find(std::string(base));
  if (exactBase != exact_.end()) {
    *zone = exactBase->second;
    return true;
  }
  std::size_t length =
      base.size() < longestPrefix_ ? base.size() : longestPrefix_;
  for (; length > 0; --length) {
    const auto found = prefixes_.find(std::string(base.substr(0, length)));
    if (found != prefixes_.end()) {
      *zone = found->second;
      return true;
    }
  }
  return false;
}

bool ReadCountryFile(const std::string& path, CountryFile* countries,
                     std::string* error) {
  std::string bytes;
  std::string reason;
  if (!ReadWholeFile(path, &bytes, &reason)) {
    *error = path + ": cannot be read: " + reason;
    return false;
  }
  if (!countries->Parse(bytes, &reason)) {
    *error = path + ": not a country file (cty.dat): " + reason;
    return false;
  }
  return true;
}

bool LoadCountryFile(const std::string& given, bool none,
                     CountryFile* countries, std::string* used,
                     std::string* error) {
  used->clear();
  if (none) return true;
  if (!given.empty()) {
    if (!ReadCountryFile(given, countries, error)) return false;
    *used = given;
    return true;
  }
  // ZMTCUP_CTY names another shared copy, or with an empty value none.
  const char* named = std::getenv("ZMTCUP_CTY");
  if (named != nullptr) {
    if (*named == '\0') return true;
    if (!ReadCountryFile(named, countries, error)) return false;
    *used = named;
    return true;
  }
  CountryFile shared;
  std::string ignored;
  if (ReadCountryFile(kSharedCountryFile, &shared, &ignored)) {
    *countries = std::move(shared);
    *used = kSharedCountryFile;
  }
  return true;
}

}  // namespace zmtcup

/*
 * Parses private-profile text into an ordered list of sections, each holding its entries in file
 * order, answers lookups and edits on that list, and writes it back. Parse always starts the list
 * with one unheaded section, so lines before any header have a place. Get and Set both reach a
 * section through FindSection, where the first case-insensitive match wins. Serialize writes
 * sections and entries in the order they are stored.
 */
#include "platform/profile_text.h"

#include <cstddef>

namespace stats {
namespace {

bool IsProfileSpace(char c) {
  // Tab through CR (tab, LF, VT, FF, CR), the space and Ctrl-Z all count as blanks.
  return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1a';
}

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsProfileSpace(text[begin])) ++begin;
  while (end > begin && IsProfileSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

char AsciiLower(char c) {
  // Only ASCII letters are folded; every other byte, including bytes above 127, must match
  // exactly.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace

ProfileText ProfileText::Parse(const std::string& bytes) {
  ProfileText profile;
  profile.sections_.push_back(Section());
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = Trim(bytes.substr(start, end - start));
    // This steps past the LF. When the last line has no LF, end equals size, so start becomes size
    // + 1 and the loop ends.
    start = end + 1;
    if (line.empty()) continue;

    if (line[0] == '[') {
      // The last ']' closes the name, so "[a]b]" names the section "a]b". A line that starts with
      // '[' but has no ']' falls through and is kept as an entry.
      std::size_t close = line.rfind(']');
      if (close != std::string::npos) {
        Section section;
        section.headed = true;
        // For "[ x ]", close is 4, so substr(1, 3) is " x ", trimmed to "x"; "[]" gives close 1
        // and an empty name.
        section.name = Trim(line.substr(1, close - 1));
        profile.sections_.push_back(section);
        continue;
      }
    }
    Entry entry;
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      // The whole line was trimmed already, so the line itself is the name.
      entry.name = line;
    } else {
      entry.name = Trim(line.substr(0, equals));
      entry.hasValue = true;
      entry.value = Trim(line.substr(equals + 1));
    }
    // Each entry goes to the newest section, which is the unheaded one until the first header.
    profile.sections_.back().entries.push_back(entry);
  }
  return profile;
}

const ProfileText::Section* ProfileText::FindSection(
    const std::string& name) const {
  const std::string wanted = Trim(name);
  for (const Section& section : sections_) {
    // Only headed sections are searched, so no name, not even an empty one, reaches the lines
    // before the first header.
    if (section.headed && SameName(section.name, wanted)) {
      return &section;
    }
  }
  return nullptr;
}

std::string ProfileText::Get(const std::string& sectionName,
                             const std::string& key,
                             const std::string& fallback) const {
  const std::string wanted = Trim(key);
  if (const Section* section = FindSection(sectionName)) {
    for (const Entry& entry : section->entries) {
      // The first entry with the name decides. If it has no value, the search ends with the
      // fallback, and later entries with the same name are not looked at.
      if (!SameName(entry.name, wanted)) continue;
      if (!entry.hasValue) break;
      const std::string& value = entry.value;
      // Both ends must hold the same quote character and the value must be at least two long.
      // "\"ab\"" gives ab, while a lone "\"" is returned as it is.
      if (value.size() > 1 && (value[0] == '"' || value[0] == '\'') &&
          value.back() == value[0]) {
        return value.substr(1, value.size() - 2);
      }
      return value;
    }
  }
  return MissingValue(fallback);
}

std::string ProfileText::MissingValue(const std::string& fallback) {
  std::size_t end = fallback.size();
  while (end > 0 && fallback[end - 1] == ' ') --end;
  return fallback.substr(0, end);
}

bool ProfileText::Set(const std::string& sectionName, const std::string& key,
                      const std::string& value) {
  std::size_t first = 0;
  while (first < value.size() && IsProfileSpace(value[first])) ++first;
  // Only leading blanks are dropped; trailing blanks of the value are stored.
  const std::string stored = value.substr(first);

  // FindSection returns a pointer into sections_, which this non-const member is allowed to
  // change.
  Section* section = const_cast<Section*>(FindSection(sectionName));
  if (section == nullptr) {
    Section added;
    added.headed = true;
    added.name = Trim(sectionName);
    sections_.push_back(added);
    // The pointer is taken after push_back because the push can move the vector's storage.
    section = &sections_.back();
  }
  const std::string wanted = Trim(key);
  for (Entry& entry : section->entries) {
    if (!SameName(entry.name, wanted)) continue;
    // Only an exact, case-sensitive match of the stored value counts as unchanged. An entry
    // without a value always takes the new one and returns true.
    if (entry.hasValue && entry.value == stored) return false;
    entry.hasValue = true;
    entry.value = stored;
    return true;
  }
  Entry entry;
  // A new key keeps the caller's spelling, trimmed; an existing entry keeps the name it already
  // had.
  entry.name = wanted;
  entry.hasValue = true;
  entry.value = stored;
  section->entries.push_back(entry);
  return true;
}

std::string ProfileText::Serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    // The unheaded section writes only its entries; a headed section writes its name between
    // brackets first.
    if (section.headed) out += "[" + section.name + "]\r\n";
    for (const Entry& entry : section.entries) {
      out += entry.name;
      if (entry.hasValue) out += "=" + entry.value;
      out += "\r\n";
    }
  }
  return out;
}

std::vector<ProfileText::Key> ProfileText::Keys() const {
  std::vector<Key> keys;
  for (const Section& section : sections_) {
    if (!section.headed) continue;
    for (const Entry& entry : section.entries) {
      // Names are reported as stored, not as asked for. A section name that appears twice gives
      // keys from both sections.
      if (entry.hasValue) keys.push_back(Key{section.name, entry.name});
    }
  }
  return keys;
}

}  // namespace stats

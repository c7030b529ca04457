#ifndef STATS_PLATFORM_PROFILE_TEXT_H_
#define STATS_PLATFORM_PROFILE_TEXT_H_

#include <string>
#include <vector>

namespace stats {

// A private-profile (INI) file held in memory, read and written the way the
// Windows profile functions treat it, so that the native build leaves the
// same bytes on disk as GetPrivateProfileStringA/WritePrivateProfileStringA:
// - lines are split at LF; blanks, tabs, CR, the other control blanks and
//   Ctrl-Z around a line, a name or a value do not count, empty lines vanish;
// - section and key names match without regard to ASCII case; "[]" heads a
//   section of its own, with an empty name;
// - a line without "=" is kept as it is, but has no value;
// - written back, every line is "name=value" or "[section]" with CR LF.
class ProfileText {
 public:
  static ProfileText Parse(const std::string& bytes);

  // The value of `key` in `section`, with one pair of matching surrounding
  // quotes taken off; `fallback` (less its trailing blanks) when the
  // section or key is missing or the key has no value.
  std::string Get(const std::string& section, const std::string& key,
                  const std::string& fallback) const;

  // The value that a missing key reads as: `fallback` less its trailing
  // blanks.
  static std::string MissingValue(const std::string& fallback);

  // Sets the value (less its leading blanks), adding the section at the end
  // of the file and the key at the end of its section when they are new.
  // Returns false when the key already held exactly this value.
  bool Set(const std::string& section, const std::string& key,
           const std::string& value);

  std::string Serialize() const;

  struct Key {
    std::string section;
    std::string name;
  };
  // Every key that has a value, in file order, with the name of its
  // section; the lines before the first section header, which no section
  // name reaches, are left out.
  std::vector<Key> Keys() const;

 private:
  struct Entry {
    std::string name;
    bool hasValue = false;
    std::string value;
  };
  struct Section {
    // False only for the lines before the first section header, which
    // are written back without one.
    bool headed = false;
    std::string name;
    std::vector<Entry> entries;
  };

  const Section* FindSection(const std::string& name) const;

  std::vector<Section> sections_;
};

}  // namespace stats

#endif  // STATS_PLATFORM_PROFILE_TEXT_H_

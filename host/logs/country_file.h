#ifndef HOST_LOGS_COUNTRY_FILE_H_
#define HOST_LOGS_COUNTRY_FILE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zmtcup {

// The country file contest loggers share (cty.dat): for each entity a
// header line "Name: CQ: ITU: Cont: Lat: Long: UTC: Prefix:" and then its
// prefixes and calls separated by ',' up to a ';'. "=CALL" is a call
// exactly; "(n)" overrides the CQ zone and "[n]" the ITU zone of one
// prefix or call; "<lat/long>", "{cont}" and "~utc~" are passed over.
class CountryFile {
 public:
  // False with "line N: ..." when the text is not such a file.
  bool Parse(std::string_view text, std::string* error);

  // The ITU zone of a call (upper case): an exact call first, then the
  // longest prefix of the call's base (the part of "EA8/QQ1ABC/P" that
  // names the country). False when nothing matches.
  bool ItuZoneOf(std::string_view call, int32_t* zone) const;

  std::size_t entities() const { return entities_; }

 private:
  std::unordered_map<std::string, int32_t> exact_;
  std::unordered_map<std::string, int32_t> prefixes_;
  std::size_t longestPrefix_ = 0;
  std::size_t entities_ = 0;
};

// Where Debian's contest loggers install the file (the tlf package).
extern const char kSharedCountryFile[];

// Reads and parses the file at `path`; false with "PATH: ..." when it
// cannot be read or is no country file.
bool ReadCountryFile(const std::string& path, CountryFile* countries,
                     std::string* error);

// The country file of a run: `given` when named (it must be read), else
// the one the environment's ZMTCUP_CTY names (none when it is empty), else
// the shared one when it can be read, else none (`*used` empty). `none`
// asks for no country file.
bool LoadCountryFile(const std::string& given, bool none,
                     CountryFile* countries, std::string* used,
                     std::string* error);

}  // namespace zmtcup

#endif  // HOST_LOGS_COUNTRY_FILE_H_

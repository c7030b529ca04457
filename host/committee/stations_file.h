#ifndef HOST_COMMITTEE_STATIONS_FILE_H_
#define HOST_COMMITTEE_STATIONS_FILE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace zmtcup {
namespace report {

// What the committee knows of one station better than its log says it, or
// of a station that sent no log: a field left empty in the file says
// nothing.
struct StationFacts {
  std::string call;  // upper case
  std::string region;
  bool hasRegion = false;
  int32_t zone = 0;
  bool hasZone = false;
  // Category tags in the Cabrillo form ("CATEGORY-OPERATOR") with their
  // values as written.
  std::map<std::string, std::string> categories;
  std::size_t line = 0;  // the file line, from 1
};

// The committee's stations file by call sign (upper case).
struct StationsFile {
  std::string name;  // as the user named it, for the pages
  std::map<std::string, StationFacts> stations;
};

// Reads the stations file: comma-separated values, a header line naming
// the columns (any order, any case; "call" is required; "region",
// "zone" or "ITU zone", and CATEGORY-... or CATEGORY_... columns), then
// one station a line; a value may be quoted with double quotes. False
// with "line N: ..." for the first fault.
bool ReadStationsFile(const std::string& bytes, StationsFile* file,
                      std::string* error);

// Reads the stations file at `path` (named as given in messages and on
// the pages). False with "FILE: line N: ..." or why it cannot be read.
bool LoadStationsFile(const std::string& path, StationsFile* file,
                      std::string* error);

// The station's facts, or null when the file does not name it.
const StationFacts* FindStation(const StationsFile& file,
                                const std::string& call);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_STATIONS_FILE_H_

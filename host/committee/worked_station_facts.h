#ifndef HOST_COMMITTEE_WORKED_STATION_FACTS_H_
#define HOST_COMMITTEE_WORKED_STATION_FACTS_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "committee/stations_file.h"
#include "plugin/contact.h"
#include "scoring/history_index.h"

namespace zmtcup {
namespace report {

// What a station's own log says of it, after the stations file's
// corrections.
struct OwnFacts {
  std::string region;
  bool hasRegion = false;
  int32_t zone = 0;
  bool hasZone = false;
};

// How the worked stations' regions and zones of one log were found; a
// contact counts once per field under the first source that gave it.
struct FillCounts {
  int32_t zoneFromStations = 0, zoneFromOwnLog = 0, zoneFromExchange = 0;
  int32_t regionFromStations = 0, regionFromOwnLog = 0;
  // Left unresolved: the zone handed over as 0 (a key of its own among the
  // ITU multipliers), the region empty (never the own region, so a
  // non-member counts as a station of another region). A member's region
  // decides nothing and is not counted.
  int32_t zoneUnresolved = 0, regionUnresolved = 0;
};

// The club's members as the module tells them: by the call-history file
// and its lookup rule.
class MemberList {
 public:
  MemberList() = default;
  explicit MemberList(const std::string& bytes) : index_(bytes) {}
  bool IsMember(const std::string& call) const {
    return index_.FindFirst(call) >= 0;
  }

 private:
  stats::HistoryIndex index_;
};

// An exchange that is an ITU zone (1 to 90) from a station that is no
// member, whose exchange is its zone; false otherwise.
bool ZoneOfExchange(const std::string& exchange, bool member, int32_t* zone);

// Fills in the worked station's region and zone that a Cabrillo line
// leaves out, from in turn: the stations file, the station's own log, the
// exchange received when it is a zone.
void FillWorkedStations(const StationsFile& stations,
                        const std::map<std::string, OwnFacts>& ownLogs,
                        const MemberList& members,
                        std::vector<Contact>* contacts, FillCounts* counts);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_WORKED_STATION_FACTS_H_

/*
 * Fills in each worked station's zone and region. The stations file is tried first and the
 * station's own log second; for the zone only, a non-member's exchange is tried last. FillCounts
 * records which source gave each field.
 */
#include "committee/worked_station_facts.h"

#include "logs/contact_mapping.h"

namespace zmtcup {
namespace report {

bool ZoneOfExchange(const std::string& exchange, bool member, int32_t* zone) {
  if (member) return false;
  int32_t value = 0;
  // Only digits and blanks pass before ParseZone is asked, and its value must lie in 1 to 90; on
  // false *zone is left as it was.
  if (exchange.find_first_not_of(" 0123456789") != std::string::npos ||
      !ParseZone(exchange, &value) || value < 1 || value > 90)
    return false;
  *zone = value;
  return true;
}

void FillWorkedStations(const StationsFile& stations,
                        const std::map<std::string, OwnFacts>& ownLogs,
                        const MemberList& members,
                        std::vector<Contact>* contacts, FillCounts* counts) {
  // Counts are added to what the caller passed in and are never reset here.
  for (Contact& c : *contacts) {
    const StationFacts* listed = FindStation(stations, c.call);
    const auto own = ownLogs.find(c.call);
    const OwnFacts* log = own == ownLogs.end() ? nullptr : &own->second;
    const bool member = members.IsMember(c.call);
    // Both fields are cleared first, so a contact that no source covers ends with zone 0 and an
    // empty region, whatever it held before.
    c.ituZone = 0;
    c.region.clear();
    if (listed != nullptr && listed->hasZone) {
      c.ituZone = listed->zone;
      ++counts->zoneFromStations;
    } else if (log != nullptr && log->hasZone) {
      c.ituZone = log->zone;
      ++counts->zoneFromOwnLog;
    } else if (ZoneOfExchange(c.exchReceived, member, &c.ituZone)) {
      ++counts->zoneFromExchange;
    } else {
      ++counts->zoneUnresolved;
    }
    if (listed != nullptr && listed->hasRegion) {
      c.region = listed->region;
      ++counts->regionFromStations;
    } else if (log != nullptr && log->hasRegion) {
      c.region = log->region;
      ++counts->regionFromOwnLog;
    } else if (!member) {
      ++counts->regionUnresolved;
    }
  }
}

}  // namespace report
}  // namespace zmtcup

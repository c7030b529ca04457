#include "own_station_in_log.h"

#include <cctype>

namespace zmtcup {
namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Keeps the first non-empty value of `name`.
void First(const AdifFields& record, const std::string& name,
           std::string* value, bool* found = nullptr) {
  if (!value->empty()) return;
  const auto at = record.find(name);
  if (at == record.end() || at->second.empty()) return;
  *value = at->second;
  if (found != nullptr) *found = true;
}

}  // namespace

OwnStationFinder::OwnStationFinder(const MappingRules& rules)
    : myRegionField_("MY_" + Upper(rules.regionField)) {}

bool OwnStationFinder::Reads(const std::string& field,
                             const MappingRules& rules) {
  return field == "STATION_CALLSIGN" || field == "OPERATOR" ||
         field == "MY_ITU_ZONE" || field == "MY_" + Upper(rules.regionField);
}

void OwnStationFinder::Take(const AdifFields& record) {
  First(record, "STATION_CALLSIGN", &stationCallsign_);
  First(record, "OPERATOR", &operator_);
  First(record, "MY_ITU_ZONE", &zone_);
  First(record, myRegionField_, &region_, &hasRegion_);
}

LoggedOwnStation OwnStationFinder::Found() const {
  LoggedOwnStation own;
  own.call = Upper(stationCallsign_.empty() ? operator_ : stationCallsign_);
  own.zone = zone_;
  own.region = region_;
  own.hasRegion = hasRegion_;
  return own;
}

LoggedOwnStation OwnStationInLog(const AdifLog& log,
                                 const MappingRules& rules) {
  OwnStationFinder finder(rules);
  for (const AdifFields& record : log.records) finder.Take(record);
  return finder.Found();
}

}  // namespace zmtcup

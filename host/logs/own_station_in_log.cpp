#include "logs/own_station_in_log.h"
#include "text/text_helpers.h"

#include <cctype>

namespace zmtcup {
namespace {

// Keeps the first non-empty value of a slot.
void First(const AdifRecord& record, std::size_t slot, std::string* value,
           bool* found = nullptr) {
  if (!value->empty()) return;
  const std::string_view given = record.Value(slot);
  if (given.empty()) return;
  value->assign(given.data(), given.size());
  if (found != nullptr) *found = true;
}

}  // namespace

void OwnStationFinder::Take(const AdifRecord& record,
                            const RecordLayout& layout) {
  First(record, layout.stationCallsign, &stationCallsign_);
  First(record, layout.operatorCall, &operator_);
  First(record, layout.myItuZone, &zone_);
  First(record, layout.myRegion, &region_, &hasRegion_);
}

LoggedOwnStation OwnStationFinder::Found() const {
  LoggedOwnStation own;
  own.call = UpperCopy(stationCallsign_.empty() ? operator_ : stationCallsign_);
  own.zone = zone_;
  own.region = region_;
  own.hasRegion = hasRegion_;
  return own;
}

}  // namespace zmtcup

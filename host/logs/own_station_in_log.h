#ifndef HOST_LOGS_OWN_STATION_IN_LOG_H_
#define HOST_LOGS_OWN_STATION_IN_LOG_H_

#include <string>

#include "adif/adif_record.h"
#include "logs/record_layout.h"

namespace zmtcup {

// What a log says about its own station, each value from the first record
// that gives it: the call from STATION_CALLSIGN (else OPERATOR), the zone
// from MY_ITU_ZONE, the region from "MY_" and the region field (MY_STATE
// by default). Empty texts where no record gives one.
struct LoggedOwnStation {
  std::string call;
  std::string zone;
  std::string region;
  bool hasRegion = false;
};

// Gathers the own station record by record, as a log is read; a record
// whose values are all found already costs a few tests.
class OwnStationFinder {
 public:
  void Take(const AdifRecord& record, const RecordLayout& layout);
  LoggedOwnStation Found() const;

 private:
  std::string stationCallsign_, operator_, zone_, region_;
  bool hasRegion_ = false;
};

}  // namespace zmtcup

#endif  // HOST_LOGS_OWN_STATION_IN_LOG_H_

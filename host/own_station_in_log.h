#ifndef HOST_OWN_STATION_IN_LOG_H_
#define HOST_OWN_STATION_IN_LOG_H_

#include <string>

#include "adif_reader.h"
#include "contact_mapping.h"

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

// Gathers the own station record by record, as a log is read.
class OwnStationFinder {
 public:
  explicit OwnStationFinder(const MappingRules& rules);
  void Take(const AdifFields& record);
  LoggedOwnStation Found() const;

  // The fields it reads, so a reader can keep them.
  static bool Reads(const std::string& field, const MappingRules& rules);

 private:
  std::string myRegionField_;
  std::string stationCallsign_, operator_, zone_, region_;
  bool hasRegion_ = false;
};

LoggedOwnStation OwnStationInLog(const AdifLog& log, const MappingRules& rules);

}  // namespace zmtcup

#endif  // HOST_OWN_STATION_IN_LOG_H_

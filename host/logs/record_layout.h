#ifndef HOST_LOGS_RECORD_LAYOUT_H_
#define HOST_LOGS_RECORD_LAYOUT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "adif/adif_field_set.h"

namespace zmtcup {

struct MappingRules {
  // The ADIF field that holds the worked station's region.
  std::string regionField = "STATE";
};

// The fields a run reads from each record, and the slot of each in the
// reader's record: the mapping's, the own station's, and the region field
// chosen for the run (with "MY_" before it for the own region). A field may
// fill two roles (--region-field CALL): both then name one slot.
struct RecordLayout {
  explicit RecordLayout(const MappingRules& rules);

  AdifFieldSet fields;

  // The mapping's fields.
  std::size_t call, qsoDate, timeOn, freq, mode, submode, band, rstSent,
      rstReceived, stxString, stx, srxString, srx, ituZone, region;
  // The own station's.
  std::size_t stationCallsign, operatorCall, myItuZone, myRegion;

  // The fields whose values stand on one line of the plug-in's reports and
  // Cabrillo log, in the order of their names.
  std::vector<std::size_t> singleLine;
};

}  // namespace zmtcup

#endif  // HOST_LOGS_RECORD_LAYOUT_H_

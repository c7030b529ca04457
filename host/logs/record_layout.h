#ifndef HOST_LOGS_RECORD_LAYOUT_H_
#define HOST_LOGS_RECORD_LAYOUT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "adif/adif_field_set.h"

namespace zmtcup {

class CountryFile;

// The longest call sign a record may give, in bytes: the longest calls on
// the air (special-event calls with a portable prefix and suffix, such as
// "VP2V/QQ1ABCDEF/MM") stay under twenty; more is no call.
constexpr std::size_t kLongestCall = 32;

struct MappingRules {
  // The ADIF field that holds the worked station's region.
  std::string regionField = "STATE";
  // Where a contact without ITUZ takes its zone; none: zone 0.
  const CountryFile* countries = nullptr;
  // A record that cannot be handed over (a control character inside a
  // single-line value, a call longer than kLongestCall) is refused alone
  // and the log read on; trailing line breaks and blanks of single-line
  // values are dropped with a warning. Off, such a record refuses the log.
  bool refuseRecords = false;
};

// The fields a run reads from each record, and the slot of each in the
// reader's record: the mapping's, the own station's, and the region field
// chosen for the run (with "MY_" before it for the own region). A field may
// fill two roles (--region-field CALL): both then name one slot.
struct RecordLayout {
  explicit RecordLayout(const MappingRules& rules);

  AdifFieldSet fields;
  const CountryFile* countries;
  bool refuseRecords;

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

#include "logs/record_layout.h"

#include <algorithm>

namespace zmtcup {

RecordLayout::RecordLayout(const MappingRules& rules)
    : countries(rules.countries),
      refuseRecords(rules.refuseRecords),
      call(fields.Add("CALL")),
      qsoDate(fields.Add("QSO_DATE")),
      timeOn(fields.Add("TIME_ON")),
      freq(fields.Add("FREQ")),
      mode(fields.Add("MODE")),
      submode(fields.Add("SUBMODE")),
      band(fields.Add("BAND")),
      rstSent(fields.Add("RST_SENT")),
      rstReceived(fields.Add("RST_RCVD")),
      stxString(fields.Add("STX_STRING")),
      stx(fields.Add("STX")),
      srxString(fields.Add("SRX_STRING")),
      srx(fields.Add("SRX")),
      ituZone(fields.Add("ITUZ")),
      region(fields.Add(rules.regionField)),
      stationCallsign(fields.Add("STATION_CALLSIGN")),
      operatorCall(fields.Add("OPERATOR")),
      myItuZone(fields.Add("MY_ITU_ZONE")),
      myRegion(fields.Add("MY_" + rules.regionField)) {
  singleLine = {call,      mode, submode,         band,         rstSent,
                rstReceived, stxString, stx,      srxString,    srx,
                region,    myRegion, stationCallsign, operatorCall};
  std::sort(singleLine.begin(), singleLine.end(),
            [this](std::size_t a, std::size_t b) {
              return fields.name(a) < fields.name(b);
            });
  singleLine.erase(std::unique(singleLine.begin(), singleLine.end()),
                   singleLine.end());
}

}  // namespace zmtcup

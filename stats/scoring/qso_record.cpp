#include "scoring/qso_record.h"

namespace stats {

bool operator==(const QsoRecord& a, const QsoRecord& b) {
  return a.call == b.call && a.auxText == b.auxText && a.region == b.region &&
         a.band == b.band && a.mode == b.mode &&
         a.rstReceived == b.rstReceived && a.rstSent == b.rstSent &&
         a.exchReceived == b.exchReceived && a.exchSent == b.exchSent &&
         a.memberKey == b.memberKey && a.freqKhz == b.freqKhz &&
         a.ituZone == b.ituZone && a.time.days == b.time.days &&
         a.time.status == b.time.status;
}

bool IsContestMode(const std::string& mode) {
  return mode == "CW" || mode == "SSB" || mode == "BPSK63" ||
         mode == "BPSK62";
}

const char* CabrilloModeCode(const std::string& mode) {
  if (mode == "CW") return "CW";
  if (mode == "SSB") return "PH";
  if (mode == "BPSK63" || mode == "BPSK62") return "PM";
  return "??";
}

}  // namespace stats

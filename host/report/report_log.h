#ifndef HOST_REPORT_REPORT_LOG_H_
#define HOST_REPORT_REPORT_LOG_H_

#include <string>
#include <vector>

#include "contact.h"
#include "contact_mapping.h"

namespace zmtcup {
namespace report {

enum class LogKind { kAdif, kCabrillo };

// A log as the reports need it: its contacts in log order, each mapped to
// what AddData0 receives, and what the log says about its own station.
struct ReportLog {
  std::string path;
  LogKind kind = LogKind::kAdif;
  std::vector<Contact> contacts;
  // The station that kept the log: STATION_CALLSIGN (else OPERATOR) of an
  // ADIF log, CALLSIGN of a Cabrillo log; upper case.
  std::string stationCall;
  // An ADIF log's MY_ITU_ZONE and region field, as the log writes them;
  // `hasRegion` false when no record gives the region.
  std::string ownZone;
  std::string ownRegion;
  bool hasRegion = false;
  // CATEGORY-OPERATOR of a Cabrillo header, or an ADIF header field named
  // CATEGORY_OPERATOR or ending in _CATEGORY_OPERATOR; empty when not said.
  std::string categoryOperator;
};

// Reads an ADIF or a Cabrillo log (a file whose first text is
// "START-OF-LOG:"). False with a message that names the file and, for a
// malformed log, the record, line and field.
//
// This is the one place that knows the readers (the host's ADIF reader and
// mapping, our Cabrillo reader); the engine sees logs only through it.
bool ReadReportLog(const std::string& path, const MappingRules& rules,
                   ReportLog* log, std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_REPORT_LOG_H_

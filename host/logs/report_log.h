#ifndef HOST_LOGS_REPORT_LOG_H_
#define HOST_LOGS_REPORT_LOG_H_

#include <map>
#include <string>
#include <vector>

#include "logs/contact_mapping.h"
#include "logs/log_sources.h"
#include "plugin/contact.h"

namespace zmtcup {
namespace report {

enum class LogKind { kAdif, kCabrillo };

// A log as the reports need it: its contacts in log order, each mapped to
// what AddData0 receives, and what the log says about its own station.
struct ReportLog {
  // The log as messages and pages name it: as the user named it (several
  // logs read as one: their names, ", " between them).
  std::string path;
  LogKind kind = LogKind::kAdif;
  std::vector<Contact> contacts;
  // The station that kept the log: STATION_CALLSIGN (else OPERATOR) of an
  // ADIF log, CALLSIGN of a Cabrillo log; upper case.
  std::string stationCall;
  // An ADIF log's MY_ITU_ZONE and region field, as the log writes them
  // (a Cabrillo log's LOCATION is its region); `hasRegion` false when no
  // record gives the region.
  std::string ownZone;
  std::string ownRegion;
  bool hasRegion = false;
  // Where the zone was found, for a message when it is no zone:
  // "LOG.adi: record 1 (line 3), field MY_ITU_ZONE".
  std::string ownZonePlace;
  // CATEGORY-OPERATOR of a Cabrillo header, or an ADIF header field named
  // CATEGORY_OPERATOR or ending in _CATEGORY_OPERATOR; empty when not said.
  std::string categoryOperator;
  // Every category the log states, by its Cabrillo tag ("CATEGORY-BAND"):
  // a Cabrillo header's CATEGORY-* lines, an ADIF header's CATEGORY_* (or
  // ..._CATEGORY_*) fields; values as written.
  std::map<std::string, std::string> categories;
  // When the log says it was made: a Cabrillo header's CREATED, an ADIF
  // header's CREATED_TIMESTAMP, digits only ("20261206093000"); empty when
  // not said.
  std::string created;
  // A Cabrillo header's OPERATORS line.
  std::string operators;
  // What a Cabrillo header says of the station beyond its call and
  // categories, by tag: NAME, ADDRESS, EMAIL, CLUB, SOAPBOX (the lines of
  // ADDRESS and SOAPBOX joined with CR LF); values as written.
  std::map<std::string, std::string> stationDetails;
  // What zmtcup score warns about in the same log, each naming the file,
  // record, line and field: a field given twice, BAND without FREQ, ...
  std::vector<std::string> warnings;
  // Records refused alone (the rules' refuseRecords), with their places;
  // contacts whose zone the country file gave; contacts without ITUZ left
  // in zone 0, as "LOG record 3 (CALL)".
  std::vector<std::string> refusedRecords;
  std::size_t zoneFromCountryFile = 0;
  std::vector<std::string> zoneZero;
};

// How logs are read: the mapping of their fields, and whether a record
// that names a field twice refuses the log (--strict).
struct LogReading {
  MappingRules rules;
  bool strict = false;
};

// Reads ADIF logs as one log, in the order given, record by record as
// zmtcup score reads them (only the contacts are held, never the file):
// the same faults refuse a log with the same message (file, record, line,
// field), and a Cabrillo log is refused as score refuses it. The own
// station comes from the first records that give it. `position` (when
// given) follows the record reached, for a message when memory runs out.
bool ReadAdifLogs(const std::vector<LogSource>& logs, const LogReading& reading,
                  ReportLog* log, std::string* error,
                  PassPosition* position = nullptr);

// Reads one log of a committee: Cabrillo when its first text is
// "START-OF-LOG:", otherwise ADIF as ReadAdifLogs reads it. False with a
// message that names the file and, for a malformed log, the record, line
// and field.
//
// With ReadAdifLogs the one place that knows the readers (the host's
// streaming ADIF reader and mapping, our Cabrillo reader); the engine sees
// logs only through them.
bool ReadReportLog(const LogSource& source, const LogReading& reading,
                   ReportLog* log, std::string* error);

// The same for a log named by its path, with the default reading.
bool ReadReportLog(const std::string& path, const MappingRules& rules,
                   ReportLog* log, std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_LOGS_REPORT_LOG_H_

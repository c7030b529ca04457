#ifndef HOST_COMMITTEE_COMMITTEE_INTAKE_H_
#define HOST_COMMITTEE_COMMITTEE_INTAKE_H_

#include <string>
#include <vector>

#include "committee/committee_run.h"
#include "committee/stations_file.h"
#include "logs/log_sources.h"
#include "logs/report_log.h"

namespace zmtcup {
namespace report {

// No call sign is longer; a longer own call is no station's and would
// make file names no file system takes.
constexpr std::size_t kLongestCall = 32;

// Reads every log of a committee and makes each ready to score: the
// stations file's corrections applied, a station's earlier submissions
// marked superseded, a Cabrillo log's own zone and worked stations'
// regions and zones filled in, its categories checked. `entries` and
// `logs` get one element per source, in order; a log that cannot be read
// is an entry with its error and an empty log. The call-history file is
// `memberList` (bytes; empty: no members known).
void ReadCommitteeLogs(const std::vector<LogSource>& sources,
                       const LogReading& reading, const StationsFile& stations,
                       const std::string& memberList,
                       std::vector<CommitteeLog>* entries,
                       std::vector<ReportLog>* logs);

// The call-history file of the working folder, where the module reads it;
// empty when there is none.
std::string MemberListOfWorkingFolder();

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_COMMITTEE_INTAKE_H_

#ifndef HOST_COMMITTEE_RESULTS_TABLE_CSV_H_
#define HOST_COMMITTEE_RESULTS_TABLE_CSV_H_

#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The committee's CSV file in its output folder.
constexpr const char* kCommitteeCsvFile = "results.csv";

// The results to publish as CSV (RFC 4180: CR LF, quoted where a field
// holds a comma, quote or line end; UTF-8): a header line, then every
// ranked log by category and place, with its claimed and checked score.
std::string ResultsCsv(const CommitteeReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_RESULTS_TABLE_CSV_H_

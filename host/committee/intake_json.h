#ifndef HOST_COMMITTEE_INTAKE_JSON_H_
#define HOST_COMMITTEE_INTAKE_JSON_H_

#include "committee/committee_run.h"
#include "report/results_json.h"

namespace zmtcup {
namespace report {

// How the committee took one readable log in: what the stations file
// changed, its categories, whether another submission replaces it, where
// its Cabrillo lines' gaps were filled from, its folder and module reports.
Json LogIntakeJson(const CommitteeReport& report, const CommitteeLog& log);

// The run's own: the contest period (null when none), the stations file
// and the files ignored.
Json CommitteeIntakeJson(const CommitteeReport& report);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_INTAKE_JSON_H_

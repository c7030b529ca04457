#ifndef HOST_REPORT_RESULTS_JSON_H_
#define HOST_REPORT_RESULTS_JSON_H_

#include <cstdint>

#include <nlohmann/json.hpp>

#include "plugin/results_table.h"

namespace zmtcup {
namespace report {

// Keys keep the order they are written in, for other tools and for diffs.
using Json = nlohmann::ordered_json;

// The module's results table as the JSON of a report: bands, total, score.
Json ResultsJson(const ResultsTable& table);
// A contact's time to the minute, or null when the contact has none.
Json TimeJson(bool hasTime, int64_t time);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_RESULTS_JSON_H_

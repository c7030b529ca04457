/*
 * Writes the published results as CSV, one row per ranked log, following the ranking's groups and
 * their places. The three checked columns are left empty when the log has no checked score;
 * contacts and removed are always written.
 */
#include "committee/results_table_csv.h"

#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

// Only a field holding a comma, quote or line end is quoted, with each inner quote doubled: a,b
// becomes "a,b".
std::string Field(const std::string& utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string ResultsCsv(const CommitteeReport& r) {
  std::string csv =
      "category,place,call,claimed,checked,reduction_percent,contacts,"
      "removed,error_rate_percent\r\n";
  for (const RankGroup& group : r.ranking) {
    for (std::size_t k = 0; k < group.logs.size(); ++k) {
      const CommitteeLog& log = r.logs[group.logs[k]];
      // The checked score and the reduction use RankedScore rather than checked.score directly.
      const int64_t checked = RankedScore(log);
      const int64_t contacts = static_cast<int64_t>(log.contactsRead);
      csv += Field(Utf8Of(group.category)) + "," +
             std::to_string(group.places[k]) + "," + Field(Utf8Of(log.call)) +
             "," + std::to_string(log.results.score) + "," +
             (log.checked.scored ? std::to_string(checked) : std::string()) +
             "," +
             (log.checked.scored
                  ? Tenths(ReductionTenths(log.results.score, checked))
                  : std::string()) +
             "," + std::to_string(contacts) + "," +
             std::to_string(log.checked.removed) + "," +
             (log.checked.scored
                  ? Tenths(ErrorRateTenths(log.checked.removed, contacts))
                  : std::string()) +
             "\r\n";
    }
  }
  return csv;
}

}  // namespace report
}  // namespace zmtcup

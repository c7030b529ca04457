/*
 * Renders the contest-wide findings as sections of the results page. Each section is a heading and
 * a note, then either a table or "None.". Call signs pass through Html before they go into a cell.
 */
#include "committee/contest_findings_html.h"

#include "committee/contest_findings.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {

std::string MissingLogsHtml(const CommitteeReport& r) {
  // The same constant feeds the list and the note, so the page states the threshold it applied.
  const std::vector<MissingLog> missing = MissingLogs(r, kMissingLogMinimum);
  std::string html =
      "<section><h2>Missing logs</h2>\n<p class=\"note\">Calls that at "
      "least " +
      Number(kMissingLogMinimum) +
      " logs worked and that sent no log: the committee may ask them for "
      "theirs.</p>\n";
  // The early return still closes the section.
  if (missing.empty()) return html + "<p>None.</p></section>\n";
  html +=
      "<table id=\"missing-logs\" class=\"compact\"><thead><tr><th "
      "class=\"text\">Call</th><th>Worked by</th></tr></thead><tbody>\n";
  for (const MissingLog& m : missing) {
    html += "<tr>" + Cell(Html(m.call), true) + Cell(Number(m.workedBy)) +
            "</tr>\n";
  }
  return html + "</tbody></table></section>\n";
}

std::string CostliestLogsHtml(const CommitteeReport& r) {
  // Number is given an int64_t here, so the size_t constant is converted first.
  const std::vector<CostlyLog> costly = CostliestLogs(r, kCostliestShown);
  std::string html =
      "<section><h2>Logs that cost others most</h2>\n<p class=\"note\">"
      "Contacts removed from other logs as not in this log, or as this "
      "station's call busted; at most " +
      Number(static_cast<int64_t>(kCostliestShown)) +
      " logs, for the committee to look at.</p>\n";
  if (costly.empty()) return html + "<p>None.</p></section>\n";
  html +=
      "<table id=\"costliest-logs\" class=\"compact\"><thead><tr><th "
      "class=\"text\">Call</th><th>Not in its log</th><th>Its call busted"
      "</th><th>Together</th></tr></thead><tbody>\n";
  for (const CostlyLog& c : costly) {
    // The index is resolved to its call through r.checkLogs. The last column repeats the sum the
    // rows were sorted by.
    html += "<tr>" + Cell(Html(r.checkLogs[c.checkLog].call), true) +
            Cell(Number(c.notInLog)) + Cell(Number(c.busted)) +
            Cell(Number(c.notInLog + c.busted)) + "</tr>\n";
  }
  return html + "</tbody></table></section>\n";
}

}  // namespace report
}  // namespace zmtcup

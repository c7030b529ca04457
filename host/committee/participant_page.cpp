/*
 * Builds the HTML of one participant's log check: the summary from MakeParticipantReport as a
 * two-column table with a link to the same report as text, then one table for each section listing
 * its contacts, and a note when no contact was removed.
 */
#include "committee/participant_page.h"

#include "committee/participant_report.h"
#include "report/civil_time.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {

std::string ParticipantSectionsHtml(const CommitteeReport& r,
                                    std::size_t index) {
  const ParticipantReport report = MakeParticipantReport(r, index);
  // The contact numbers in the report's lines index this log's check log, found through the log's
  // checkLog.
  const CheckLog& own =
      r.checkLogs[static_cast<std::size_t>(r.logs[index].checkLog)];
  std::string html =
      "<section><h2>Log check</h2>\n<table id=\"participant-summary\">"
      "<tbody>\n";
  for (const auto& row : report.summary) {
    html += "<tr><th class=\"text\">" + Escape(row.first) +
            "</th><td class=\"text wrap\">" + Escape(row.second) +
            "</td></tr>\n";
  }
  html += "</tbody></table>\n<p class=\"note\">The same report as text, "
          "ready to send: <a href=\"" +
          Escape(ParticipantTextName(r, index)) + "\">" +
          Escape(ParticipantTextName(r, index)) + "</a></p></section>\n";
  for (const ReportSection& section : report.sections) {
    // The heading shows how many lines the section holds, as in "(3)".
    html += "<section><h3>" + Escape(section.title) + " (" +
            Number(static_cast<int64_t>(section.lines.size())) +
            ")</h3>\n<table id=\"" + section.id +
            "\" class=\"compact\"><thead><tr><th>#</th><th class=\"text\">"
            "Time (UTC)</th><th class=\"text\">Band</th><th class=\"text\">"
            "Mode</th><th class=\"text\">Call</th><th class=\"text\">"
            "Found</th><th class=\"text\">Evidence</th></tr></thead>"
            "<tbody>\n";
    for (const ReportLine& line : section.lines) {
      const CheckContact& c = own.contacts[line.contact];
      // The first column numbers contacts from one, so contact 0 shows as 1; a contact without a
      // time shows "no time".
      html += "<tr>" + Cell(Number(static_cast<int64_t>(line.contact + 1))) +
              Cell(c.hasTime ? Escape(FormatMinute(c.time)) : "no time", true) +
              Cell(Html(c.band), true) + Cell(Html(c.mode), true) +
              Cell(Html(c.call), true) + "<td class=\"text wrap\">" +
              Escape(line.what) + "</td><td class=\"text wrap\">" +
              Escape(line.evidence) + "</td></tr>\n";
    }
    html += "</tbody></table></section>\n";
  }
  // Shown only when the report's removed count is zero.
  if (report.removed == 0)
    html += "<p id=\"nothing-removed\">No contact was removed.</p>\n";
  return html;
}

}  // namespace report
}  // namespace zmtcup

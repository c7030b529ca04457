/*
 * Renders the committee's intake as HTML. IntakeSections builds the run-wide section: the contest
 * period, the stations file, fixed text on where missing Cabrillo fields come from, a table of
 * per-log notes and the ignored files. IntakeOfLog builds the section for one log's own page. The
 * helpers in the anonymous namespace share the wording of notes, so both sections describe
 * unresolved zones and regions in the same text.
 */
#include "committee/intake_pages.h"

#include "report/civil_time.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

// Keeps only what follows the last slash or backslash, so both separator styles work:
// logs/sub\a.cbr gives a.cbr, and a path with neither is returned whole.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One list item per text, each with the class cls; an empty list yields an empty string, so
// callers can append the result without a check.
std::string Items(const std::vector<std::string>& texts, const char* cls) {
  std::string html;
  for (const std::string& text : texts)
    html += "<li class=\"" + std::string(cls) + "\">" + HtmlName(text) +
            "</li>\n";
  return html;
}

std::string CallOf(const CommitteeLog& log) {
  return log.call.empty() ? std::string("(no call)") : log.call;
}

// Only n equal to 1 takes the singular noun; 0 and 12 both take the plural.
std::string Contacts(int32_t n) {
  return Number(n) + (n == 1 ? " contact" : " contacts");
}

// "12 contacts whose worked station's ITU zone was not found (...)"
std::string Unresolved(const FillCounts& f) {
  std::string text;
  if (f.zoneUnresolved > 0)
    text += Contacts(f.zoneUnresolved) +
            " whose worked station's ITU zone was not found (handed over as "
            "zone 0)";
  // The separator is added only when the zone text came first; with both counts zero the result is
  // empty, which both callers take as no note to show.
  if (f.regionUnresolved > 0)
    text += (text.empty() ? "" : "; ") + Contacts(f.regionUnresolved) +
            " of non-members whose region was not found (handed over without "
            "a region: 5 points unless in the own zone)";
  return text;
}

// All five counts are listed even when zero, unlike Unresolved, which names only the gaps that
// remain.
std::string FilledFrom(const FillCounts& f) {
  return "worked stations' zones: " + Number(f.zoneFromStations) +
         " from the stations file, " + Number(f.zoneFromOwnLog) +
         " from their own logs, " + Number(f.zoneFromExchange) +
         " from the exchange received; regions: " +
         Number(f.regionFromStations) + " from the stations file, " +
         Number(f.regionFromOwnLog) + " from their own logs";
}

}  // namespace

std::string IntakeSections(const CommitteeReport& r) {
  std::string html = "<section id=\"intake\"><h2>Logs taken in</h2>\n";
  html += "<p class=\"note\" id=\"period\">";
  if (r.options.hasPeriod) {
    html += "Contest period: " + Escape(FormatMinute(r.options.periodStart)) +
            " to " + Escape(FormatMinute(r.options.periodEnd)) +
            " UTC; contacts outside it are findings (out of period).";
  } else {
    html += "No contest period was applied: contacts at any time count.";
  }
  html += "</p>\n<p class=\"note\" id=\"stations-file\">";
  html += r.stationsFile.empty()
              ? std::string("No stations file was given.")
              : "Stations file: " + HtmlName(FileName(r.stationsFile)) +
                    "; it overrides what a log says of its own station "
                    "and its categories.";
  html += "</p>\n<p class=\"note\">What a Cabrillo line leaves out (the "
          "worked station's region and ITU zone) comes, in this order, from "
          "the stations file, the worked station's own log, and the "
          "exchange received when the station is no member (per the "
          "call-history file) and it is a zone from 1 to 90. Of one "
          "station's logs the one made last is scored (by CREATED when "
          "every one of them states it, else by the file time).</p>\n";

  // A row appears only for a readable log that has at least one note; logs with nothing to report
  // are left out of the table.
  std::string rows;
  for (std::size_t i = 0; i < r.logs.size(); ++i) {
    const CommitteeLog& log = r.logs[i];
    if (!log.readable) continue;
    const LogIntake& in = log.intake;
    std::vector<std::string> notes = in.overrides;
    for (const std::string& bad : in.categories.invalid)
      notes.push_back("category not valid: " + bad);
    for (const std::string& c : in.categories.contradictions)
      notes.push_back("contacts contradict the category: " + c);
    if (in.categories.checkLog)
      notes.push_back("CHECKLOG: checked, never ranked");
    // The note names the replacing log by its file name alone, followed by the recorded reason for
    // the choice.
    if (in.supersededBy >= 0)
      notes.push_back("superseded by " +
                      FileName(r.logs[static_cast<std::size_t>(in.supersededBy)]
                                   .path) +
                      " (" + in.supersededReason + ")");
    const std::string unresolved = Unresolved(in.filled);
    if (!unresolved.empty()) notes.push_back(unresolved);
    if (notes.empty()) continue;
    rows += "<tr>" + Cell(Html(CallOf(log)), true) +
            Cell(HtmlName(FileName(log.path)), true) +
            "<td class=\"text wrap\"><ul>" + Items(notes, "intake-note") +
            "</ul></td></tr>\n";
  }
  // The table and its header are written only when some log produced a row; the ignored-files
  // heading likewise appears only when files were ignored.
  if (!rows.empty()) {
    html += "<table id=\"intake-notes\"><thead><tr><th class=\"text\">Call"
            "</th><th class=\"text\">Log</th><th class=\"text\">Taken in"
            "</th></tr></thead><tbody>\n" +
            rows + "</tbody></table>\n";
  }
  if (!r.ignored.empty()) {
    html += "<h3>Files ignored</h3>\n<table id=\"ignored\"><thead><tr>"
            "<th class=\"text\">File</th><th class=\"text\">Why</th></tr>"
            "</thead><tbody>\n";
    for (const IgnoredFile& file : r.ignored)
      html += "<tr>" + Cell(HtmlName(FileName(file.path)), true) +
              Cell(HtmlName(file.reason), true) + "</tr>\n";
    html += "</tbody></table>\n";
  }
  return html + "</section>\n";
}

// index must be a valid position in r.logs, as it is used without a bounds check; unlike
// IntakeSections, this does not test whether the log is readable.
std::string IntakeOfLog(const CommitteeReport& r, std::size_t index) {
  const CommitteeLog& log = r.logs[index];
  const LogIntake& in = log.intake;
  std::string html = "<section id=\"log-intake\"><h2>Taken in</h2>\n<ul>\n";
  if (in.overrides.empty()) {
    html += "<li>The stations file overrides nothing of this log.</li>\n";
  } else {
    html += Items(in.overrides, "override");
  }
  std::string categories;
  for (const auto& value : in.categories.values)
    categories += (categories.empty() ? "" : ", ") + value.first + " " +
                  value.second;
  html += "<li>Categories: " +
          (categories.empty() ? std::string("none stated")
                              : HtmlName(categories)) +
          "</li>\n";
  html += Items(in.categories.invalid, "bad");
  html += Items(in.categories.contradictions, "bad");
  // Fill counts are shown only for Cabrillo logs, whose lines leave the worked station's region
  // and zone to be filled from other sources.
  if (log.kind == LogKind::kCabrillo) {
    html += "<li>" + FilledFrom(in.filled) + "</li>\n";
    const std::string unresolved = Unresolved(in.filled);
    if (!unresolved.empty())
      html += "<li class=\"bad\">" + unresolved + "</li>\n";
  }
  if (r.options.hasPeriod)
    html += "<li>Contacts outside the contest period: " +
            Number(log.counts.outOfPeriod) + "</li>\n";
  if (!log.notScored.empty())
    html += "<li>Not scored: " + HtmlName(log.notScored) + "</li>\n";
  for (const std::string& name : in.moduleReports) {
    // A name counts as the module's Cabrillo log only when it is longer than four characters and
    // ends in .cbr, so a.cbr is one while a bare .cbr is listed as a check report.
    const bool cabrillo =
        name.size() > 4 && name.compare(name.size() - 4, 4, ".cbr") == 0;
    // The link target goes through Escape and the visible text through HtmlName, both built from
    // the log's folder joined to the file name with a slash.
    html += std::string("<li>") +
            (cabrillo ? "The module's Cabrillo log: "
                      : "The module's check report: ") +
            "<a href=\"" + Escape(in.folder + "/" + name) + "\">" +
            HtmlName(in.folder + "/" + name) + "</a></li>\n";
  }
  return html + "</ul></section>\n";
}

}  // namespace report
}  // namespace zmtcup

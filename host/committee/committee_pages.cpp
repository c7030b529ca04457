/*
 * Renders the committee's HTML pages from a finished CommitteeReport. The results page holds a
 * ranking table per category, tables of logs not scored and malformed, and the missing and
 * costliest logs. It also holds intake sections, warnings and a findings chart. The check page of
 * one readable log lists its contacts' findings. Both read a log's cross-check through its
 * checkLog index into checkLogs and check.verdicts. CheckPageName gives the file name used both by
 * the results page's call links and by the writer of the pages, so a link and its page agree.
 */
#include <algorithm>
#include <cstdio>

#include "committee/committee_pages.h"
#include "committee/contest_findings_html.h"
#include "committee/participant_page.h"
#include "committee/intake_pages.h"
#include "report/civil_time.h"
#include "report/html_page.h"
#include "report/svg_chart.h"

namespace zmtcup {
namespace report {
namespace {

// "+10 min", "-6 min 30 s": a signed offset.
std::string Minutes(int64_t seconds) {
  // The sign is written apart and the magnitude is split into minutes and seconds. So -390 gives
  // "-6 min 30 s", 600 gives "+10 min" and 0 gives "+0 min".
  const int64_t size = seconds < 0 ? -seconds : seconds;
  std::string text =
      (seconds < 0 ? "-" : "+") + std::to_string(size / 60) + " min";
  if (size % 60 != 0) text += " " + std::to_string(size % 60) + " s";
  return text;
}

// Cuts at the last slash or backslash, so either path style shows only the file name; a path with
// neither is returned whole.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The six heads follow the order of CountCells, so the two must change together.
const char kCountHeads[] =
    "<th><abbr title=\"Confirmed\">Conf.</abbr></th>"
    "<th><abbr title=\"Not in log\">NIL</abbr></th>"
    "<th><abbr title=\"Busted call\">Busted</abbr></th>"
    "<th><abbr title=\"Exchange mismatch\">Exch.</abbr></th>"
    "<th><abbr title=\"Time shift\">Shift</abbr></th>"
    "<th><abbr title=\"Unverifiable: the worked station sent no log\">"
    "Unverif.</abbr></th>";

// Explains the abbreviations of kCountHeads; it is shown under the results page's overview chart
// and under each check page's counts.
const char kCountsNote[] =
    "<p class=\"note\">Conf.: confirmed by the other log with the exchange "
    "as sent. NIL: not in the other log. Busted: one side miscopied the "
    "other's call (one character added, dropped or changed); counted on "
    "both contacts, the check page says which side miscopied. Exch.: the "
    "exchange received differs from what the other station logged as sent. "
    "Shift: matched only beyond the window. Unverif.: the worked station "
    "sent no log, or the contact has no time.</p>\n";

// A message about a log without the folder, which the file column already
// names.
std::string ErrorInFolder(const std::string& path, const std::string& error) {
  // Only a message that begins with the full path and ": " is shortened. "logs/a.log: bad header"
  // becomes "a.log: bad header"; any other message is kept as it is.
  const std::string prefix = path + ": ";
  return error.compare(0, prefix.size(), prefix) == 0
             ? FileName(path) + ": " + error.substr(prefix.size())
             : error;
}

// Cells in the same order as kCountHeads.
std::string CountCells(const CheckCounts& c) {
  return Cell(Number(c.confirmed)) + Cell(Number(c.notInLog)) +
         Cell(Number(c.bustedCall)) + Cell(Number(c.exchangeMismatch)) +
         Cell(Number(c.timeShift)) + Cell(Number(c.unverifiable));
}

// The log's call, linked to its check page.
std::string CallLink(const CommitteeReport& r, std::size_t i) {
  // A log with an empty call is still linked, shown as "(no call)"; its page name then has no call
  // part.
  return "<a href=\"" + Escape(CheckPageName(r, i)) + "\">" +
         Html(r.logs[i].call.empty() ? std::string("(no call)")
                                     : r.logs[i].call) +
         "</a>";
}

std::string KindName(LogKind kind) {
  return kind == LogKind::kCabrillo ? "Cabrillo" : "ADIF";
}

// Window and shift are shown in whole minutes by integer division, so a window of 90 seconds reads
// as 1 minute.
std::string WindowNote(const CommitteeReport& r) {
  return "<p class=\"note\">Cross-check: confirmed within &plusmn;" +
         Number(r.options.windowSeconds / 60) +
         " minutes on the same band and mode; a time shift is a match "
         "beyond that, up to " +
         Number(r.options.maxShiftSeconds / 60) +
         " minutes.</p>\n<p class=\"note\" id=\"policy\">" +
         Escape(PolicyText(r.policy)) + "</p>\n";
}

// Each readable log adds one category and one value to each of the four series, keeping them
// aligned by position.
std::string FindingsChart(const CommitteeReport& r) {
  Chart chart;
  chart.id = "findings-by-log";
  chart.title = "Cross-check findings per log";
  chart.xLabel = "Log (station call sign)";
  chart.yLabel = "Contacts";
  ChartSeries nil{"Not in log", {}, 5}, busted{"Busted call", {}, 4},
      exchange{"Exchange mismatch", {}, 0}, shift{"Time shift", {}, 6};
  for (const CommitteeLog& log : r.logs) {
    if (!log.readable) continue;
    chart.categories.push_back(Utf8Of(log.call));
    nil.values.push_back(log.counts.notInLog);
    busted.values.push_back(log.counts.bustedCall);
    exchange.values.push_back(log.counts.exchangeMismatch);
    shift.values.push_back(log.counts.timeShift);
  }
  chart.series = {nil, busted, exchange, shift};
  // The chart names the logs up to a few dozen; a large contest's chart
  // says how many logs it holds and leaves the names to the table.
  if (chart.categories.empty()) return std::string();
  return "<figure>" + StackedBarChart(chart) + "</figure>\n";
}

// What reading the logs warned about; a log's first few warnings, since a
// logger that leaves out a field may earn one on every record.
std::string Warnings(const CommitteeReport& r) {
  // kShown caps each log's rows: a log with 25 warnings shows 10 rows and one row "and 15 more".
  constexpr std::size_t kShown = 10;
  std::string rows;
  for (const CommitteeLog& log : r.logs) {
    const std::size_t shown = std::min(kShown, log.warnings.size());
    for (std::size_t i = 0; i < shown; ++i) {
      rows += "<tr>" + Cell(HtmlName(FileName(log.path)), true) +
              "<td class=\"text wrap\">" +
              HtmlName(ErrorInFolder(log.path, log.warnings[i])) +
              "</td></tr>\n";
    }
    if (log.warnings.size() > shown) {
      rows += "<tr>" + Cell(HtmlName(FileName(log.path)), true) +
              "<td class=\"text\">and " +
              Number(static_cast<int64_t>(log.warnings.size() - shown)) +
              " more</td></tr>\n";
    }
  }
  // When no log has warnings, the whole section is left out.
  if (rows.empty()) return std::string();
  return "<section><h2>Warnings</h2>\n<table id=\"warnings\">"
         "<thead><tr><th class=\"text\">File</th><th class=\"text\">"
         "Warning</th></tr></thead><tbody>\n" +
         rows +
         "</tbody></table>\n<p class=\"note\">The contacts were read as "
         "zmtcup score reads them, and the logs were scored and "
         "checked.</p></section>\n";
}

// Which side miscopied, with the other log's contact that shows it.
std::string BustDetail(const CommitteeReport& r, const CommitteeLog& log,
                       const CheckContact& contact, const ContactVerdict& v) {
  // Indexes the partner log and its contact without checking either index; theirs is the other
  // log's record of this same contact.
  const CheckLog& other = r.checkLogs[static_cast<std::size_t>(v.partnerLog)];
  const CheckContact& theirs =
      other.contacts[static_cast<std::size_t>(v.partnerContact)];
  const std::string at = Escape(FormatMinute(theirs.time));
  // kByOtherLog quotes the call the other log wrote. Otherwise this log's written call is set
  // against the other station's own call.
  if (v.miscopied == Miscopied::kByOtherLog) {
    return Html(other.call) + " miscopied this log's call: the log of " +
           Html(other.call) + " has this contact with " + Html(theirs.call) +
           " at " + at;
  }
  return "this log miscopied the call: " + Html(contact.call) +
         " differs by one character from " + Html(other.call) +
         ", whose log has this "
         "contact with " +
         Html(log.call) + " at " + at;
}

}  // namespace

// Each character outside A-Z, a-z and 0-9 becomes an underscore, and the number is the log's index
// plus 1. Log 0 with call "DL1/P" gives check-0001-DL1_P.html. The number keeps names apart even
// when two logs share a call or both have none.
std::string CheckPageName(const CommitteeReport& r, std::size_t log) {
  std::string call;
  for (char c : r.logs[log].call) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= '0' && c <= '9');
    call += plain ? c : '_';
  }
  char number[16];
  // %04u pads but does not cut, so the 10000th log gets five digits and its name stays distinct.
  std::snprintf(number, sizeof number, "%04u", static_cast<unsigned>(log + 1));
  return "check-" + std::string(number) + (call.empty() ? "" : "-" + call) +
         ".html";
}

std::string CommitteeResultsPage(const CommitteeReport& r) {
  // Each log falls in exactly one count: unreadable, scored, or readable but not scored.
  std::size_t scored = 0, unscored = 0, malformed = 0;
  for (const CommitteeLog& log : r.logs) {
    if (!log.readable)
      ++malformed;
    else if (log.scored)
      ++scored;
    else
      ++unscored;
  }
  std::string html = PageStart("ZMT CUP: committee results");
  html +=
      "<h1>ZMT CUP &mdash; committee results</h1>\n<p class=\"sub\" "
      "id=\"log-counts\">" +
      Number(r.logs.size()) + " logs: " + Number(scored) + " scored, " +
      Number(unscored) + " not scored, " + Number(malformed) +
      " malformed</p>\n" + WindowNote(r) +
      "<p class=\"note\">A call links to its log's check page.</p>\n";

  // One table per group, in the order Rank built them; rows follow group.logs, already sorted by
  // ranked score.
  for (const RankGroup& group : r.ranking) {
    html += "<section><h2>" +
            (group.category.empty() ? std::string("Category not given")
                                    : "Category " + Html(group.category)) +
            "</h2>\n<div style=\"overflow-x: auto\"><table class=\"ranking "
            "compact\"><thead><tr><th>Place</th>"
            "<th class=\"text\">Call</th><th>Claimed</th><th>Checked</th>"
            "<th><abbr title=\"Reduction of the claimed score\">Red. %"
            "</abbr></th><th><abbr title=\"Contacts removed of all contacts"
            "\">Err. %</abbr></th><th>QSOs</th>"
            "<th>Points</th><th>ZMT</th><th>ITU</th>"
            "<th><abbr title=\"Not in log\">NIL</abbr></th>"
            "<th><abbr title=\"Busted call\">Busted</abbr></th>"
            "<th><abbr title=\"Exchange mismatch\">Exch.</abbr></th>"
            "</tr></thead><tbody>\n";
    for (std::size_t k = 0; k < group.logs.size(); ++k) {
      const std::size_t i = group.logs[k];
      const CommitteeLog& log = r.logs[i];
      const ResultsTable& t = log.results;
      // A log whose checked scoring failed shows dashes in the checked, reduction and error
      // columns, while RankedScore falls back to its claimed score.
      const CheckedScore& checked = log.checked;
      const int64_t contacts = static_cast<int64_t>(log.contactsRead);
      // The data- attributes repeat the call, claimed score, ranked score and place as plain
      // values beside the formatted cells.
      html += "<tr data-call=\"" + Html(log.call) + "\" data-score=\"" +
              Number(t.score) + "\" data-checked=\"" +
              Number(RankedScore(log)) + "\" data-place=\"" +
              Number(group.places[k]) + "\">" +
              Cell(Number(group.places[k])) + Cell(CallLink(r, i), true) +
              Cell(Number(t.score)) +
              Cell(checked.scored ? "<b>" + Number(checked.score) + "</b>"
                                  : std::string("&ndash;")) +
              Cell(checked.scored
                       ? Tenths(ReductionTenths(t.score, checked.score))
                       : std::string("&ndash;")) +
              Cell(checked.scored
                       ? Tenths(ErrorRateTenths(checked.removed, contacts))
                       : std::string("&ndash;")) +
              Cell(Number(t.total.qsos)) + Cell(Number(t.points)) +
              Cell(Number(t.zmtMults)) + Cell(Number(t.ituMults)) +
              Cell(Number(log.counts.notInLog)) +
              Cell(Number(log.counts.bustedCall)) +
              Cell(Number(log.counts.exchangeMismatch)) + "</tr>\n";
    }
    html += "</tbody></table></div></section>\n";
  }

  if (unscored > 0) {
    html +=
        "<section><h2>Logs not scored</h2>\n<table id=\"not-scored\" "
        "class=\"compact\">"
        "<thead><tr><th class=\"text\">Call</th><th class=\"text\">Log"
        "</th><th class=\"text\">Category</th><th>Contacts</th>" +
        std::string(kCountHeads) +
        "<th class=\"text\">Why not scored</th></tr></thead><tbody>\n";
    // Only readable logs appear here; unreadable ones go to the malformed table below.
    for (std::size_t i = 0; i < r.logs.size(); ++i) {
      const CommitteeLog& log = r.logs[i];
      if (!log.readable || log.scored) continue;
      html += "<tr>" + Cell(CallLink(r, i), true) +
              Cell(HtmlName(FileName(log.path)), true) +
              Cell(Html(log.category), true) +
              Cell(Number(static_cast<int64_t>(log.contactsRead))) +
              CountCells(log.counts) + "<td class=\"text wrap\">" +
              HtmlName(log.notScored) +
              "</td>"
              "</tr>\n";
    }
    html += "</tbody></table></section>\n";
  }

  if (malformed > 0) {
    html +=
        "<section><h2>Malformed logs</h2>\n<table id=\"malformed\">"
        "<thead><tr><th class=\"text\">File</th><th class=\"text\">Error"
        "</th></tr></thead><tbody>\n";
    for (const CommitteeLog& log : r.logs) {
      if (log.readable) continue;
      html += "<tr>" + Cell(HtmlName(FileName(log.path)), true) +
              "<td class=\"text wrap\"><span class=\"bad\">" +
              HtmlName(ErrorInFolder(log.path, log.error)) +
              "</span></td></tr>\n";
    }
    html +=
        "</tbody></table>\n<p class=\"note\">These logs take no part in "
        "the scoring or the cross-check; the others were checked.</p>"
        "</section>\n";
  }
  html += MissingLogsHtml(r) + CostliestLogsHtml(r);
  html += IntakeSections(r);
  html += Warnings(r);
  html += "<section><h2>Cross-check overview</h2>\n" + FindingsChart(r) +
          kCountsNote + "</section>\n";
  return html + PageEnd();
}

// Needs a readable log, since only those get a checkLog that indexes checkLogs and check.verdicts.
std::string CommitteeCheckPage(const CommitteeReport& r, std::size_t index) {
  const CommitteeLog& log = r.logs[index];
  const CheckLog& check = r.checkLogs[static_cast<std::size_t>(log.checkLog)];
  const std::vector<ContactVerdict>& verdicts =
      r.check.verdicts[static_cast<std::size_t>(log.checkLog)];
  std::string html = PageStart("ZMT CUP cross-check: " + Utf8Of(log.call));
  html += "<h1>Cross-check &mdash; " + Html(log.call) +
          "</h1>\n<p class=\"sub\">" + KindName(log.kind) + " log " +
          HtmlName(FileName(log.path)) + ", " +
          Number(static_cast<int64_t>(check.contacts.size())) +
          " contacts &middot; <a href=\"" + kCommitteeResultsPage +
          "\">results</a></p>\n" + WindowNote(r);
  html += "<table id=\"check-counts\"><thead><tr>" + std::string(kCountHeads) +
          "</tr></thead><tbody><tr>" + CountCells(log.counts) +
          "</tr></tbody></table>\n" + kCountsNote;
  html += ParticipantSectionsHtml(r, index);
  html += IntakeOfLog(r, index);
  html +=
      "<section><h2>Findings</h2>\n<table id=\"findings\" "
      "class=\"compact\"><thead><tr>"
      "<th>#</th><th class=\"text\">Time (UTC)</th><th class=\"text\">Band"
      "</th><th class=\"text\">Mode</th><th class=\"text\">Call</th>"
      "<th class=\"text\">Finding</th><th class=\"text\">Detail</th></tr>"
      "</thead><tbody>\n";
  // Both lambdas index the partner log, and partnerContact also the partner's contact, without
  // checking either index.
  auto partnerCall = [&](const ContactVerdict& v) {
    return Html(r.checkLogs[static_cast<std::size_t>(v.partnerLog)].call);
  };
  auto partnerContact = [&](const ContactVerdict& v) -> const CheckContact& {
    return r.checkLogs[static_cast<std::size_t>(v.partnerLog)]
        .contacts[static_cast<std::size_t>(v.partnerContact)];
  };
  std::size_t findings = 0;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const ContactVerdict& v = verdicts[i];
    const CheckContact& c = check.contacts[i];
    std::vector<std::pair<std::string, std::string>> rows;
    // A contact yields at most two rows: one for not in log, busted or shifted, and one for an
    // exchange mismatch. Other verdicts and the region, zone and member flags get no row on this
    // page.
    switch (v.verdict) {
      case Verdict::kNotInLog:
        rows.emplace_back("Not in log", "not in the log of " + partnerCall(v));
        break;
      case Verdict::kBustedCall:
        rows.emplace_back("Busted call", BustDetail(r, log, c, v));
        break;
      case Verdict::kTimeShift:
        rows.emplace_back("Time shift",
                          "the log of " + partnerCall(v) + " has it at " +
                              Escape(FormatMinute(partnerContact(v).time)) +
                              " (this log " + Minutes(v.shiftSeconds) + ")");
        break;
      default:
        break;
    }
    if (v.exchangeMismatch) {
      rows.emplace_back("Exchange mismatch",
                        "received &ldquo;" + Html(c.exchReceived) +
                            "&rdquo;, " + partnerCall(v) + " logged &ldquo;" +
                            Html(partnerContact(v).exchSent) +
                            "&rdquo; as sent");
    }
    // findings counts rows, not contacts, so a contact that is both busted and mismatched counts
    // twice.
    for (const auto& row : rows) {
      ++findings;
      html += "<tr class=\"finding\">" +
              Cell(Number(static_cast<int64_t>(i + 1))) +
              Cell(c.hasTime ? Escape(FormatMinute(c.time)) : "no time", true) +
              Cell(Html(c.band), true) + Cell(Html(c.mode), true) +
              Cell(Html(c.call), true) + Cell(row.first, true) +
              "<td class=\"text wrap\">" + row.second + "</td></tr>\n";
    }
  }
  html += "</tbody></table>\n";
  // The empty table stays, with a sentence under it.
  if (findings == 0) html += "<p>No findings.</p>\n";
  html +=
      "<p class=\"note\"># counts the log's contacts from 1. A busted "
      "call is listed on both logs: on the one that miscopied the call and "
      "on the one whose call was miscopied.</p></section>\n";
  return html + PageEnd();
}

}  // namespace report
}  // namespace zmtcup

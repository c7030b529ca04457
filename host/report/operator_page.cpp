#include <algorithm>

#include "logs/warning_groups.h"
#include "report/civil_time.h"
#include "report/html_page.h"
#include "report/operator_page.h"
#include "report/svg_chart.h"

namespace zmtcup {
namespace report {
namespace {

std::string TimeCell(bool hasTime, int64_t time) {
  return Cell(hasTime ? Escape(FormatMinute(time)) : "no time", true);
}

int BandStyle(const OperatorReport& r, const std::string& band) {
  const auto it = std::find(r.bands.begin(), r.bands.end(), band);
  return it == r.bands.end() ? 7 : static_cast<int>(it - r.bands.begin());
}

std::string BandName(const std::string& band) {
  return Utf8Of(band) +
         (band.find_first_not_of("0123456789.") == std::string::npos &&
                  !band.empty()
              ? " m"
              : "");
}

std::string Percent(int64_t part, int64_t whole) {
  if (whole == 0) return "0%";
  return std::to_string((part * 1000 / whole + 5) / 10) + "%";
}

std::string Heading(const OperatorReport& r) {
  const ResultsTable& t = r.results;
  std::string html = "<h1>ZMT CUP &mdash; " + Html(r.own.call) + "</h1>\n";
  html += "<p class=\"sub\">Contest date (as the module gives it): " +
          Html(t.contestDate) + " &middot; log " + HtmlName(r.logPath) +
          "</p>\n";
  html += "<p class=\"sub\">Contacts read " + Number(r.contactsRead) +
          ", accepted " + Number(r.accepted) + ", refused " +
          Number(r.refused) + "</p>\n";
  html += "<div class=\"score\" id=\"score\" data-score=\"" + Number(t.score) +
          "\">Score <b>" + Number(t.score) + "</b> = " + Number(t.points) +
          " points &times; (" + Number(t.zmtMults) + " ZMT + " +
          Number(t.ituMults) + " ITU multipliers)</div>\n";
  return html;
}

std::string BandTable(const OperatorReport& r) {
  std::string html =
      "<section><h2>Result by band</h2>\n<table id=\"band-table\"><thead><tr>"
      "<th class=\"text\">Band</th><th>QSOs</th><th>Points</th><th>ZMT</th>"
      "<th>ITU</th><th>CW</th><th>SSB</th></tr></thead><tbody>\n";
  auto row = [](const ResultsRow& b, const std::string& label,
                const std::string& cls) {
    return "<tr class=\"" + cls + "\"><td class=\"text\">" + label + "</td>" +
           Cell(Number(b.qsos)) + Cell(Number(b.points)) +
           Cell(Number(b.zmtMults)) + Cell(Number(b.ituMults)) +
           Cell(Number(b.cwQsos)) + Cell(Number(b.ssbQsos)) + "</tr>\n";
  };
  for (std::size_t i = 0; i < r.results.bands.size(); ++i) {
    const ResultsRow& b = r.results.bands[i];
    html +=
        row(b, Swatch(static_cast<int>(i)) + Escape(BandName(b.band)), "band");
  }
  html += row(r.results.total, "Total", "total");
  html +=
      "</tbody></table>\n<p class=\"note\">Numbers as the module's "
      "results give them. The total QSOs count every contact in the "
      "module's ledger.</p>\n<h3>The module's results text</h3>\n<pre>" +
      Html(r.resultsText) + "</pre></section>\n";
  return html;
}

std::string RateCharts(const OperatorReport& r) {
  std::string html = "<section><h2>Contacts per hour</h2>\n";
  if (r.hoursLeftOut) {
    return html + "<p class=\"bad\">The log's times run from " +
           Escape(FormatMinute(r.firstTime)) + " to " +
           Escape(FormatMinute(r.lastTime)) +
           ", more than a month: the hourly charts are left out. Look for a "
           "mistyped date.</p></section>\n";
  }
  if (r.hours.empty()) {
    return html + "<p>No accepted contact has a time.</p></section>\n";
  }
  Chart bands;
  bands.id = "rate-by-band";
  bands.title = "Accepted contacts per hour, by band";
  bands.xLabel = "Hour starting (UTC)";
  bands.yLabel = "Contacts per hour";
  Chart modes = bands;
  modes.id = "rate-by-mode";
  modes.title = "Accepted contacts per hour, by mode";
  for (const HourActivity& h : r.hours) {
    bands.categories.push_back(FormatHour(h.start, r.hours.front().start));
  }
  modes.categories = bands.categories;
  for (std::size_t b = 0; b < r.bands.size(); ++b) {
    ChartSeries s;
    s.name = BandName(r.bands[b]);
    s.style = static_cast<int>(b);
    for (const HourActivity& h : r.hours) s.values.push_back(h.byBand[b]);
    bands.series.push_back(s);
  }
  ChartSeries cw{"CW", {}, 4}, ssb{"SSB", {}, 0}, bpsk{"BPSK63", {}, 6};
  int64_t totalCw = 0, totalSsb = 0, totalBpsk = 0;
  for (const HourActivity& h : r.hours) {
    cw.values.push_back(h.cw);
    ssb.values.push_back(h.ssb);
    bpsk.values.push_back(h.bpsk);
    totalCw += h.cw;
    totalSsb += h.ssb;
    totalBpsk += h.bpsk;
  }
  modes.series = {cw, ssb, bpsk};
  const int64_t all = totalCw + totalSsb + totalBpsk;
  html += "<figure>" + StackedBarChart(bands) + "</figure>\n";
  html += "<figure>" + StackedBarChart(modes) + "</figure>\n";
  html +=
      "<p id=\"mode-shares\">Mode shares of the accepted contacts with a "
      "time: CW " +
      Number(totalCw) + " (" + Percent(totalCw, all) + "), SSB " +
      Number(totalSsb) + " (" + Percent(totalSsb, all) + "), BPSK63 " +
      Number(totalBpsk) + " (" + Percent(totalBpsk, all) + ").</p>\n";
  if (r.acceptedWithoutTime > 0) {
    html += "<p class=\"note\">" + Number(r.acceptedWithoutTime) +
            " accepted contacts have no time and are in no hour.</p>\n";
  }
  return html + "</section>\n";
}

std::string ScoreCharts(const OperatorReport& r) {
  Chart score;
  score.id = "score-over-time";
  score.title = "The module's score after each hour";
  score.xLabel = "End of hour (UTC)";
  score.yLabel = "Score";
  Chart mults = score;
  mults.id = "multipliers-over-time";
  mults.title = "Multipliers after each hour (all bands)";
  mults.yLabel = "Multipliers";
  ChartSeries total{"Score", {}, 4};
  ChartSeries zmt{"ZMT", {}, 5}, itu{"ITU", {}, 2};
  const int64_t first = r.hours.empty() ? 0 : r.hours.front().start;
  for (const ScorePoint& p : r.scoreOverTime) {
    score.categories.push_back(p.wholeLog && r.hours.empty()
                                   ? std::string("end")
                                   : FormatHour(p.end, first));
    total.values.push_back(p.score);
    zmt.values.push_back(p.zmtMults);
    itu.values.push_back(p.ituMults);
  }
  mults.categories = score.categories;
  score.series = {total};
  mults.series = {zmt, itu};
  return "<section><h2>Score over the contest</h2>\n<figure>" +
         LineChart(score) + "</figure>\n<figure>" + LineChart(mults) +
         "</figure>\n<p class=\"note\">Each point is the module's result for "
         "the log's contacts up to the end of that hour; the last point is "
         "the whole log.</p></section>\n";
}

std::string Multipliers(const OperatorReport& r) {
  std::string html =
      "<section><h2>Multipliers by band</h2>\n<table id=\"multiplier-table\">"
      "<thead><tr><th class=\"text\">Band</th><th>ZMT</th><th>ITU</th>"
      "<th>ZMT announced</th><th>ITU announced</th></tr></thead><tbody>\n";
  for (std::size_t i = 0; i < r.results.bands.size(); ++i) {
    const ResultsRow& b = r.results.bands[i];
    int zmt = 0, itu = 0;
    for (const NewMultiplier& m : r.newMultipliers) {
      if (m.band != b.band) continue;
      (m.kind == MultiplierKind::kZmt ? zmt : itu)++;
    }
    html += "<tr><td class=\"text\">" + Swatch(static_cast<int>(i)) +
            Escape(BandName(b.band)) + "</td>" + Cell(Number(b.zmtMults)) +
            Cell(Number(b.ituMults)) + Cell(Number(zmt)) + Cell(Number(itu)) +
            "</tr>\n";
  }
  html +=
      "</tbody></table>\n<p class=\"note\">ZMT and ITU: the module's results. "
      "Announced: contacts for which the module's call check, asked just "
      "before the contact was handed over, answered &ldquo;new "
      "multiplier&rdquo;. The call check judges a club member by the member "
      "number alone, while the results also count a member's zone, so the "
      "results can hold more ITU multipliers than were announced.</p>\n"
      "<h3>New multipliers in the order worked</h3>\n"
      "<table id=\"new-multipliers\" "
      "class=\"compact\"><thead><tr><th>#</th><th class=\"text\">"
      "Time (UTC)</th><th class=\"text\">Band</th><th class=\"text\">Mode</th>"
      "<th class=\"text\">Call</th><th class=\"text\">Kind</th>"
      "<th class=\"text\">The module's message</th></tr></thead><tbody>\n";
  for (const NewMultiplier& m : r.newMultipliers) {
    html +=
        "<tr>" + Cell(Number(m.record)) + TimeCell(m.hasTime, m.time) +
        Cell(Swatch(BandStyle(r, m.band)) + Escape(BandName(m.band)), true) +
        Cell(Html(m.mode), true) + Cell(Html(m.call), true) +
        Cell(m.kind == MultiplierKind::kZmt ? "ZMT" : "ITU", true) +
        "<td class=\"text wrap\">" + Html(m.message) + "</td></tr>\n";
  }
  return html + "</tbody></table></section>\n";
}

std::string Refusals(const OperatorReport& r) {
  std::string html = "<section><h2>Refused contacts</h2>\n";
  if (r.refusals.empty()) {
    html += "<p>The module refused no contact.</p>\n";
  }
  for (const RefusalGroup& g : r.refusals) {
    html += "<h3 class=\"refusal\">" +
            (g.reason.empty() ? std::string("Other lines") : Html(g.reason)) +
            ": " + Number(static_cast<int64_t>(g.lines.size())) +
            " contacts</h3>\n<pre>";
    for (const std::string& line : g.lines) html += Html(line) + "\n";
    html += "</pre>\n";
  }
  html += "<p class=\"note\">The lines of the check report the module wrote (" +
          HtmlName(r.checkReportName) + ").</p></section>\n";
  return html;
}

std::string Repeats(const OperatorReport& r) {
  std::string html = "<section><h2>Repeats (same call, band and mode)</h2>\n";
  if (r.repeats.empty()) return html + "<p>No repeats.</p></section>\n";
  html +=
      "<table id=\"repeats\"><thead><tr><th>#</th><th class=\"text\">Time "
      "(UTC)</th><th class=\"text\">Call</th><th class=\"text\">Band</th>"
      "<th class=\"text\">Mode</th><th>First worked at #</th></tr></thead>"
      "<tbody>\n";
  for (const Repeat& p : r.repeats) {
    html += "<tr>" + Cell(Number(p.record)) + TimeCell(p.hasTime, p.time) +
            Cell(Html(p.call), true) + Cell(Escape(BandName(p.band)), true) +
            Cell(Html(p.mode), true) +
            Cell(p.firstRecord > 0 ? Number(p.firstRecord) : "") + "</tr>\n";
  }
  return html +
         "</tbody></table>\n<p class=\"note\">Contacts for which the "
         "module's call check answered &ldquo;repeat&rdquo;; # counts "
         "the log's records from 1. The module scores repeats like "
         "any other contact.</p></section>\n";
}

// What reading the log warned about, one line per kind with its count, as
// zmtcup tells it; then the contacts that went to the module in zone 0.
std::string Warnings(const OperatorReport& r) {
  if (r.warnings.empty() && r.zoneZero.empty()) return std::string();
  std::string html =
      "<section><h2>Warnings from reading the log</h2>\n<ul "
      "id=\"warnings\">\n";
  for (const WarningGroup& group : GroupWarnings(r.warnings))
    html += "<li>" + HtmlName(GroupLine(group)) + "</li>\n";
  html += "</ul>\n";
  if (!r.zoneZero.empty()) {
    html += "<h3>Contacts in ITU zone 0: " +
            Number(static_cast<int64_t>(r.zoneZero.size())) +
            "</h3>\n<p class=\"note\">These records give no ITUZ, and no "
            "country file gave their zone (zmtcup --cty FILE): the module "
            "scored them in zone 0.</p>\n<ul id=\"zone-zero\">\n";
    for (const std::string& contact : r.zoneZero)
      html += "<li>" + HtmlName(contact) + "</li>\n";
    html += "</ul>\n";
  }
  return html +
         "<p class=\"note\">The contacts were handed to the module "
         "as zmtcup score hands them.</p></section>\n";
}

}  // namespace

std::string OperatorPage(const OperatorReport& r) {
  return PageStart("ZMT CUP report: " + Utf8Of(r.own.call)) + Heading(r) +
         Warnings(r) + BandTable(r) + RateCharts(r) + ScoreCharts(r) +
         Multipliers(r) + Refusals(r) + Repeats(r) + "<p class=\"note\">" +
         Html(r.results.credit) + "</p>\n" + PageEnd();
}

}  // namespace report
}  // namespace zmtcup

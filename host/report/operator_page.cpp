/*
 * Builds the operator's single HTML report page from an OperatorReport. OperatorPage joins the
 * sections in a fixed order: heading, warnings, results by band, rates and time on the air, hourly
 * charts, score charts, multipliers, refused contacts and repeats. Each section is built by its
 * own function, which reads only the report and returns finished HTML. Code page 1251 text from
 * the log or module goes through Html, file names and messages through HtmlName, and strings made
 * here through Escape. Charts, checklist columns and the lists take a band's style from its
 * position in r.bands, while the band tables take it from the band's position in results.bands.
 */
#include <algorithm>
#include <map>
#include <set>

#include "logs/warning_groups.h"
#include "report/civil_time.h"
#include "report/html_page.h"
#include "report/operator_page.h"
#include "report/svg_chart.h"

namespace zmtcup {
namespace report {
namespace {

// A contact without a time shows the words "no time" rather than an empty cell.
std::string TimeCell(bool hasTime, int64_t time) {
  return Cell(hasTime ? Escape(FormatMinute(time)) : "no time", true);
}

// A band listed in r.bands gets the same swatch as in the charts and checklists; a band not listed
// there falls back to style 7.
int BandStyle(const OperatorReport& r, const std::string& band) {
  const auto it = std::find(r.bands.begin(), r.bands.end(), band);
  return it == r.bands.end() ? 7 : static_cast<int>(it - r.bands.begin());
}

// Adds the metre unit only to a nonempty band name made only of digits and dots: "20" becomes "20
// m" and "3.5" becomes "3.5 m", while any other name stays as it is. The result is unescaped
// UTF-8.
std::string BandName(const std::string& band) {
  return Utf8Of(band) +
         (band.find_first_not_of("0123456789.") == std::string::npos &&
                  !band.empty()
              ? " m"
              : "");
}

// Rounds half up to a whole percent by way of per mille: 1 of 3 gives 333, plus 5 is 338, divided
// by 10 is 33%, and 2 of 3 gives 67%. A zero whole gives 0% instead of dividing by zero.
std::string Percent(int64_t part, int64_t whole) {
  if (whole == 0) return "0%";
  return std::to_string((part * 1000 / whole + 5) / 10) + "%";
}

std::string Heading(const OperatorReport& r) {
  const ResultsTable& t = r.results;
  std::string html = "<h1>ZMT CUP &mdash; " + Html(r.own.call) + "</h1>\n";
  html += "<p class=\"sub\">Contest date " + Html(t.contestDate) +
          " &middot; log " + HtmlName(r.logPath) + "</p>\n";
  html += "<p class=\"sub\">" + Number(r.contactsRead) +
          " contacts in the log: " + Number(r.accepted) + " counted, " +
          Number(r.refused) + " refused</p>\n";
  // The data-score attribute holds the bare score beside the sentence that spells it out.
  html += "<div class=\"score\" id=\"score\" data-score=\"" + Number(t.score) +
          "\">Score <b>" + Number(t.score) + "</b> = " + Number(t.points) +
          " points &times; (" + Number(t.zmtMults) + " ZMT + " +
          Number(t.ituMults) + " ITU multipliers)</div>\n";
  return html;
}

// A time that a narrow screen does not break at the hyphens of its date.
std::string Time(const std::string& text) {
  return "<span class=\"time\">" + Escape(text) + "</span>";
}

std::string Span(int64_t from, int64_t to) {
  // FormatMinute puts the date in the first 10 characters and the time from position 11. So
  // "2026-12-06 09:05" to "2026-12-06 10:04" shows the date once, with 10:04 as the end, and a
  // span over midnight keeps both dates.
  const std::string a = FormatMinute(from), b = FormatMinute(to);
  // The second time without its date when both fall on one day.
  return Time(a) + "&ndash;" +
         Time(a.compare(0, 10, b, 0, 10) == 0 ? b.substr(11) : b);
}

// Truncates to whole minutes and pads the minutes to two digits: 5430 seconds are 90 minutes,
// shown as "1 h 30 min", and 300 seconds are shown as "0 h 05 min".
std::string Duration(int64_t seconds) {
  const int64_t minutes = seconds / 60;
  return Number(minutes / 60) + " h " + (minutes % 60 < 10 ? "0" : "") +
         Number(minutes % 60) + " min";
}

// Long lists fold away under a summary line, so that the page and its
// print stay short; a short one stays open.
std::string Folded(std::size_t rows, const std::string& summary,
                   const std::string& body) {
  constexpr std::size_t kOpenRows = 25;
  // Up to 25 rows, the summary becomes a heading above the open table; with more rows, the table
  // goes into a closed details element that shows only its summary line. The summary is HTML, so
  // callers escape their text.
  if (rows <= kOpenRows) return "<h3>" + summary + "</h3>\n" + body;
  return "<details><summary>" + summary + "</summary>\n" + body +
         "</details>\n";
}

// Rates and times on the air, from the counted contacts' times.
std::string Operating(const OperatorReport& r) {
  std::string html = "<section id=\"operating\"><h2>Rates and time on the air</h2>\n";
  if (r.bestRates.empty()) {
    return html + "<p>No counted contact has a time.</p></section>\n";
  }
  html += "<dl class=\"facts\" id=\"best-rates\">\n";
  for (const BestRate& b : r.bestRates) {
    html += "<dt>Best " + Number(b.minutes) + " minutes</dt><dd data-minutes=\"" +
            Number(b.minutes) + "\" data-contacts=\"" + Number(b.contacts) +
            "\"><b>" + Number(b.contacts) + "</b> contacts";
    if (b.minutes != 60) {
      // A window other than an hour is scaled to an hourly rate and truncated: 12 contacts in 10
      // minutes show as 72 an hour.
      html += " (" + Number(int64_t{b.contacts} * 60 / b.minutes) + " an hour)";
    }
    html += ", " + Span(b.first, b.last) + " UTC</dd>\n";
  }
  // Time on the air is the sum of the on periods' lengths, not the span from first to last, so the
  // breaks are left out.
  int64_t on = 0;
  for (const OnPeriod& p : r.onPeriods) on += p.end - p.start;
  // front() and back() need at least one on period whenever a best rate exists; n periods leave n
  // - 1 breaks between them.
  html += "<dt>On the air</dt><dd>" + Escape(Duration(on)) + " from " +
          Time(FormatMinute(r.onPeriods.front().start)) + " to " +
          Time(FormatMinute(r.onPeriods.back().end)) + " UTC, " +
          Number(static_cast<int64_t>(r.onPeriods.size() - 1)) +
          " breaks of 30 minutes or more</dd>\n</dl>\n";
  // A single on period has no break to list, so the breaks table is left out.
  if (r.onPeriods.size() < 2) return html + "</section>\n";
  std::string table =
      "<table id=\"breaks\" class=\"compact\"><thead><tr><th class=\"text\">"
      "Off from (UTC)</th><th class=\"text\">Back at (UTC)</th>"
      "<th>Break</th><th>Contacts before</th></tr></thead><tbody>\n";
  // Each break is the gap from one period's end to the next one's start, and its row counts the
  // contacts of the period before it.
  for (std::size_t i = 1; i < r.onPeriods.size(); ++i) {
    const OnPeriod& before = r.onPeriods[i - 1];
    const OnPeriod& after = r.onPeriods[i];
    table += "<tr>" + Cell(Escape(FormatMinute(before.end)), true) +
             Cell(Escape(FormatMinute(after.start)), true) +
             Cell(Escape(Duration(after.start - before.end))) +
             Cell(Number(before.contacts)) + "</tr>\n";
  }
  table += "</tbody></table>\n";
  return html +
         Folded(r.onPeriods.size() - 1,
                "Breaks of 30 minutes or more: " +
                    Number(static_cast<int64_t>(r.onPeriods.size() - 1)),
                table) +
         "</section>\n";
}

std::string BandTable(const OperatorReport& r) {
  std::string html =
      "<section><h2>Result by band</h2>\n<table id=\"band-table\"><thead><tr>"
      "<th class=\"text\">Band</th><th>QSOs</th><th>Points</th><th>ZMT</th>"
      "<th>ITU</th><th>CW</th><th>SSB</th></tr></thead><tbody>\n";
  // The label goes in unescaped, because band rows pass a swatch and an escaped name while the
  // total row passes plain text.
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
  // The logger's own results text is converted and escaped inside pre, so its column layout is
  // kept.
  html +=
      "</tbody></table>\n<p class=\"note\">QSOs count every counted "
      "contact, repeats included; the multipliers count on each band "
      "apart.</p>\n<details><summary>The results as the logger shows "
      "them</summary>\n<pre>" +
      Html(r.resultsText) + "</pre></details></section>\n";
  return html;
}

// A category of a time axis: the hour's full time for its tooltips, its
// hour of the day and its date for the axis.
void AddHour(int64_t start, Chart* chart) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr",
                                        "May", "Jun", "Jul", "Aug",
                                        "Sep", "Oct", "Nov", "Dec"};
  // Parses FormatMinute's fixed form, with the hour at position 11, the month at 5 and the day at
  // 8; stoi drops the leading zero, so "2026-12-06 09:00" gives hour 9 and the day "6 Dec". The
  // three vectors grow together, one entry per category.
  const std::string minute = FormatMinute(start);  // "2026-12-06 09:00"
  chart->categories.push_back(minute);
  chart->hourOfDay.push_back(std::stoi(minute.substr(11, 2)));
  // "6 Dec": short enough to name a day of two hours at 72 hours' width.
  const int month = std::stoi(minute.substr(5, 2));
  // A month outside 1 to 12 shows as "?" instead of indexing past kMonths.
  chart->dayOfCategory.push_back(
      std::to_string(std::stoi(minute.substr(8, 2))) + " " +
      (month >= 1 && month <= 12 ? kMonths[month - 1] : "?"));
}

std::string RateCharts(const OperatorReport& r) {
  std::string html = "<section><h2>Contacts per hour</h2>\n";
  // When hoursLeftOut is set, only the first and last times are shown, with a hint to look for a
  // mistyped date.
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
  bands.title = "Counted contacts per hour, by band";
  bands.xLabel = "Hour (UTC)";
  bands.yLabel = "Contacts per hour";
  // The copy is made before any hour is added, so the mode chart shares the axis labels; its
  // categories, hours and day labels are copied once filled.
  Chart modes = bands;
  modes.id = "rate-by-mode";
  modes.title = "Counted contacts per hour, by mode";
  for (const HourActivity& h : r.hours) AddHour(h.start, &bands);
  modes.categories = bands.categories;
  modes.hourOfDay = bands.hourOfDay;
  modes.dayOfCategory = bands.dayOfCategory;
  for (std::size_t b = 0; b < r.bands.size(); ++b) {
    ChartSeries s;
    s.name = BandName(r.bands[b]);
    s.style = static_cast<int>(b);
    // byBand is indexed by the band's position in r.bands, the same index that serves as the
    // series style, so each hour needs one count per listed band.
    for (const HourActivity& h : r.hours) s.values.push_back(h.byBand[b]);
    bands.series.push_back(s);
  }
  // Each series holds its name, its values and its style index, and its values are filled hour by
  // hour in the order of the categories.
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
  // Each share is rounded on its own, so the shares need not add up to 100%: one contact in each
  // mode shows 33% three times.
  const int64_t all = totalCw + totalSsb + totalBpsk;
  html += "<figure>" + StackedBarChart(bands) + "</figure>\n";
  html += "<figure>" + StackedBarChart(modes) + "</figure>\n";
  html +=
      "<p id=\"mode-shares\">Modes of the counted contacts with a "
      "time: CW " +
      Number(totalCw) + " (" + Percent(totalCw, all) + "), SSB " +
      Number(totalSsb) + " (" + Percent(totalSsb, all) + "), BPSK63 " +
      Number(totalBpsk) + " (" + Percent(totalBpsk, all) + ").</p>\n";
  if (r.acceptedWithoutTime > 0) {
    html += "<p class=\"note\">" + Number(r.acceptedWithoutTime) +
            " counted contacts have no time and are in no hour.</p>\n";
  }
  return html + "</section>\n";
}

std::string ScoreCharts(const OperatorReport& r) {
  Chart score;
  score.id = "score-over-time";
  score.title = "Score after each hour";
  score.xLabel = "End of the hour (UTC)";
  score.yLabel = "Score";
  Chart mults = score;
  mults.id = "multipliers-over-time";
  mults.title = "Multipliers after each hour (all bands)";
  mults.yLabel = "Multipliers";
  ChartSeries total{"Score", {}, 4};
  ChartSeries zmt{"ZMT", {}, 5}, itu{"ITU", {}, 2};
  for (const ScorePoint& p : r.scoreOverTime) {
    // Without hours, every point gets the category "end", and the hour-of-day and day vectors stay
    // empty.
    if (r.hours.empty()) {
      score.categories.push_back("end");
    } else {
      // Otherwise a point is labelled with the hour of its end, as the axis title says.
      AddHour(p.end, &score);
    }
    total.values.push_back(p.score);
    zmt.values.push_back(p.zmtMults);
    itu.values.push_back(p.ituMults);
  }
  // The multiplier chart copies the finished axis, so both charts line up point for point.
  mults.categories = score.categories;
  mults.hourOfDay = score.hourOfDay;
  mults.dayOfCategory = score.dayOfCategory;
  score.series = {total};
  mults.series = {zmt, itu};
  return "<section><h2>Score over the contest</h2>\n<figure>" +
         LineChart(score) + "</figure>\n<figure>" + LineChart(mults) +
         "</figure>\n<p class=\"note\">Each point is the score of the "
         "contacts up to the end of that hour; the last point is the whole "
         "log.</p></section>\n";
}

// Member numbers and zones in their natural order: by number when they
// are numbers, then as text.
bool KeyBefore(const std::string& a, const std::string& b) {
  const bool da = !a.empty() && a.find_first_not_of("0123456789") == std::string::npos;
  const bool db = !b.empty() && b.find_first_not_of("0123456789") == std::string::npos;
  // Numeric keys, nonempty and all digits, come before any text key.
  if (da != db) return da;
  // Between numbers the shorter one is smaller, so "9" comes before "10" without any conversion,
  // and equal lengths compare as text: 12, 3, A1 and 7 sort as 3, 7, 12, A1.
  if (da && a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Which zones or members were worked on which band: a row per multiplier,
// a column per band.
std::string Checklist(const OperatorReport& r, MultiplierKind kind,
                      const std::string& id, const std::string& what) {
  // The map holds each key once with the set of bands it was announced on, so a key announced
  // twice on one band marks that band once.
  std::map<std::string, std::set<std::string>> worked;
  for (const NewMultiplier& m : r.newMultipliers)
    if (m.kind == kind) worked[m.key].insert(m.band);
  std::vector<std::string> keys;
  for (const auto& entry : worked) keys.push_back(entry.first);
  // The map's order is plain text order, so the keys are sorted again into the natural order.
  std::sort(keys.begin(), keys.end(), KeyBefore);
  std::size_t marks = 0;
  std::string table = "<table id=\"" + id +
                      "\" class=\"compact checklist\"><thead><tr><th class=\"text\">" +
                      what + "</th>";
  for (std::size_t i = 0; i < r.bands.size(); ++i)
    table += "<th>" + Swatch(static_cast<int>(i)) +
             Escape(BandName(r.bands[i])) + "</th>";
  table += "<th>Bands</th></tr></thead><tbody>\n";
  // One mark column per band of r.bands, in header order; the last cell counts the key's bands,
  // and marks adds those counts up for the summary.
  for (const std::string& key : keys) {
    const std::set<std::string>& bands = worked[key];
    table += "<tr><td class=\"text\">" + Html(key) + "</td>";
    for (const std::string& band : r.bands) {
      const bool on = bands.count(band) > 0;
      table += on ? "<td class=\"mark\" data-worked=\"1\">&#x2713;</td>"
                  : "<td class=\"mark\"></td>";
    }
    table += Cell(Number(static_cast<int64_t>(bands.size()))) + "</tr>\n";
    marks += bands.size();
  }
  table += "</tbody></table>\n";
  // With no keys, the built table is dropped in favour of a sentence; what goes into the HTML as
  // it is, so callers pass plain text.
  if (keys.empty()) {
    return "<p>No " + what + " announced as a new multiplier.</p>\n";
  }
  // The summary makes what plural by adding an s, e.g. "ITU zones worked: 5, 12 multipliers over
  // all bands".
  return Folded(keys.size(),
                what + "s worked: " + Number(static_cast<int64_t>(keys.size())) +
                    ", " + Number(static_cast<int64_t>(marks)) +
                    " multipliers over all bands",
                table);
}

std::string Multipliers(const OperatorReport& r) {
  std::string html =
      "<section><h2>Multipliers</h2>\n<table id=\"multiplier-table\">"
      "<thead><tr><th class=\"text\">Band</th><th>ZMT</th><th>ITU</th>"
      "<th>ZMT announced</th><th>ITU announced</th></tr></thead><tbody>\n";
  for (std::size_t i = 0; i < r.results.bands.size(); ++i) {
    const ResultsRow& b = r.results.bands[i];
    // The announced counts match each flag's band text to the row's band, while zmtMults and
    // ituMults come from the results row.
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
      "</tbody></table>\n<p class=\"note\">ZMT multipliers are club member "
      "numbers, ITU multipliers zones, each counted once per band. "
      "Announced: the contacts the logger flagged &ldquo;new "
      "multiplier&rdquo; as you logged them. A member is flagged by member "
      "number only, but the score also counts a member's zone, so the "
      "score can hold more ITU multipliers than were flagged.</p>\n";
  // Zones come before members, each in its own checklist.
  html += Checklist(r, MultiplierKind::kItu, "zone-checklist", "ITU zone");
  html += Checklist(r, MultiplierKind::kZmt, "member-checklist", "Club member");
  std::string table =
      "<table id=\"new-multipliers\" "
      "class=\"compact\"><thead><tr><th>#</th><th class=\"text\">"
      "Time (UTC)</th><th class=\"text\">Band</th><th class=\"text\">Mode</th>"
      "<th class=\"text\">Call</th><th class=\"text\">Multiplier</th>"
      "</tr></thead><tbody>\n";
  // Rows keep the order of newMultipliers; BandStyle finds each band's swatch by name, since an
  // entry carries no band index.
  for (const NewMultiplier& m : r.newMultipliers) {
    table +=
        "<tr>" + Cell(Number(m.record)) + TimeCell(m.hasTime, m.time) +
        Cell(Swatch(BandStyle(r, m.band)) + Escape(BandName(m.band)), true) +
        Cell(Html(m.mode), true) + Cell(Html(m.call), true) +
        Cell(m.kind == MultiplierKind::kZmt ? "member " + Html(m.key)
                                            : "zone " + Html(m.key),
             true) +
        "</tr>\n";
  }
  table += "</tbody></table>\n";
  html += Folded(r.newMultipliers.size(),
                 "New multipliers in the order worked: " +
                     Number(static_cast<int64_t>(r.newMultipliers.size())),
                 table);
  return html + "</section>\n";
}

std::string ReasonInWords(const RefusedContact& c) {
  // Returns HTML: the mode and the logged line pass through Html, and the fixed texts need no
  // escaping. kOther leaves the switch and falls through to the logged line, or to a generic text
  // when that line is empty.
  switch (c.reason) {
    case RefusalReason::kNoContestMode:
      return c.mode.empty() ? std::string("no mode: the contest counts CW, SSB, BPSK63 and BPSK62")
                            : "mode " + Html(c.mode) +
                                  " does not count: the contest counts CW, "
                                  "SSB, BPSK63 and BPSK62";
    case RefusalReason::kNoExchange:
      return "no exchange received (or none sent)";
    case RefusalReason::kOther:
      break;
  }
  return c.line.empty() ? std::string("refused, reason not written")
                        : "refused: " + Html(c.line);
}

std::string Refusals(const OperatorReport& r) {
  std::string html = "<section><h2>Refused contacts</h2>\n";
  if (r.refusedContacts.empty()) {
    return html + "<p>Every contact counts.</p></section>\n";
  }
  std::string table =
      "<table id=\"refused\" class=\"compact\"><thead><tr><th>#</th>"
      "<th class=\"text\">Time (UTC)</th><th class=\"text\">Call</th>"
      "<th class=\"text\">Band</th><th class=\"text\">Mode</th>"
      "<th class=\"text\">Why it does not count</th></tr></thead><tbody>\n";
  // The reason cell carries the wrap class, so a long reason wraps instead of widening the table
  // as the no-wrap cells would.
  for (const RefusedContact& c : r.refusedContacts) {
    table += "<tr>" + Cell(Number(c.record)) + TimeCell(c.hasTime, c.time) +
             Cell(Html(c.call), true) + Cell(Escape(BandName(c.band)), true) +
             Cell(Html(c.mode), true) + "<td class=\"text wrap\">" +
             ReasonInWords(c) + "</td></tr>\n";
  }
  table += "</tbody></table>\n";
  html += Folded(r.refusedContacts.size(),
                 "Contacts that do not count: " +
                     Number(static_cast<int64_t>(r.refusedContacts.size())),
                 table);
  // The check report's name is a file name, so it goes through HtmlName like the log's path.
  return html +
         "<p class=\"note\"># is the contact's place in the log, from 1. The "
         "check report " +
         HtmlName(r.checkReportName) +
         " lists the same contacts.</p></section>\n";
}

std::string Repeats(const OperatorReport& r) {
  std::string html = "<section><h2>Repeats (same call, band and mode)</h2>\n";
  if (r.repeats.empty()) return html + "<p>No repeats.</p></section>\n";
  std::string table =
      "<table id=\"repeats\" class=\"compact\"><thead><tr><th>#</th>"
      "<th class=\"text\">Time (UTC)</th><th class=\"text\">Call</th>"
      "<th class=\"text\">Band</th><th class=\"text\">Mode</th>"
      "<th>First worked at #</th></tr></thead><tbody>\n";
  for (const Repeat& p : r.repeats) {
    table += "<tr>" + Cell(Number(p.record)) + TimeCell(p.hasTime, p.time) +
             Cell(Html(p.call), true) + Cell(Escape(BandName(p.band)), true) +
             Cell(Html(p.mode), true) +
             Cell(p.firstRecord > 0 ? Number(p.firstRecord) : "") + "</tr>\n";
  }
  table += "</tbody></table>\n";
  return html +
         Folded(r.repeats.size(),
                "Repeats: " + Number(static_cast<int64_t>(r.repeats.size())),
                table) +
         "<p class=\"note\">The logger flagged these as repeats when they "
         "were logged; # is the contact's place in the log. The contest "
         "scores a repeat like any other contact.</p></section>\n";
}

// What reading the log warned about, one line per kind with its count, as
// zmtcup tells it; then the contacts that went to the module in zone 0.
std::string Warnings(const OperatorReport& r) {
  // With nothing to report, the whole section is left out, heading included.
  if (r.warnings.empty() && r.zoneZero.empty()) return std::string();
  std::string html =
      "<section><h2>Warnings from reading the log</h2>\n<ul "
      "id=\"warnings\">\n";
  // A grouped line may quote a file name, so it is converted and isolated as one.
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
         "<p class=\"note\">The contacts were scored as zmtcup "
         "score scores them.</p></section>\n";
}

}  // namespace

// The title passes through Utf8Of only, because PageStart escapes it; the credit line is the last
// content before PageEnd.
std::string OperatorPage(const OperatorReport& r) {
  return PageStart("ZMT CUP report: " + Utf8Of(r.own.call)) + Heading(r) +
         Warnings(r) + BandTable(r) + Operating(r) + RateCharts(r) +
         ScoreCharts(r) +
         Multipliers(r) + Refusals(r) + Repeats(r) + "<p class=\"note\">" +
         Html(r.results.credit) + "</p>\n" + PageEnd();
}

}  // namespace report
}  // namespace zmtcup

/*
 * Turns the module's and logs' text into UTF-8 ready for HTML, and frames a self-contained report
 * page. Text from a log goes through Utf8Of, which replaces control bytes before the code page
 * conversion, and then through Escape. File names and messages go through Utf8OfName, which
 * returns valid UTF-8 untouched, and HtmlName also isolates them for bidirectional text. Cell and
 * Number build table cells from HTML that the caller has already escaped. PageStart writes the
 * doctype, the embedded style sheet kStyle and the charts' patterns, and the caller must close the
 * page with PageEnd after the body's content.
 */
#include "report/html_page.h"

#include "report/svg_chart.h"
#include "text/code_page.h"
#include "text/terminal_text.h"

namespace zmtcup {
namespace report {
namespace {

// Light colours first; the dark theme and print override the variables.
const char kStyle[] = R"css(
:root { color-scheme: light dark; --bg: #ffffff; --fg: #1a1a1a;
  --muted: #5f5f5f; --rule: #c8c8c8; --panel: #f3f3f3; --accent: #0072b2;
  --bad: #b3470c; }
@media (prefers-color-scheme: dark) {
  :root { --bg: #16181c; --fg: #e8e8e8; --muted: #a8a8a8; --rule: #4a4d55;
    --panel: #23262c; --accent: #56b4e9; --bad: #f0a060; } }
@page { size: A4; margin: 14mm 12mm; }
html { background: var(--bg); color: var(--fg); overflow-wrap: break-word; }
body { font: 14px/1.45 "DejaVu Sans", "Segoe UI", Arial, sans-serif;
  margin: 0 auto; max-width: 186mm; padding: 16px; }
@media (max-width: 600px) { body { padding: 8px; }
  th, td { padding: 2px 4px; } }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 22px 0 8px; border-bottom: 1px solid var(--rule);
  padding-bottom: 3px; }
h3 { font-size: 14px; margin: 14px 0 6px; }
p.sub, .note { color: var(--muted); margin: 2px 0; }
.score { font-size: 18px; margin: 10px 0; padding: 8px 12px;
  background: var(--panel); border-left: 4px solid var(--accent); }
/* A table wider than the page scrolls in its own box, never the page. */
table { border-collapse: collapse; margin: 6px 0 10px;
  font-variant-numeric: tabular-nums; display: block; width: max-content;
  max-width: 100%; overflow-x: auto; }
th, td { border: 1px solid var(--rule); padding: 3px 8px; text-align: right;
  white-space: nowrap; }
td.wrap { white-space: normal; min-width: 14em; max-width: 36em; }
table.compact { font-size: 12px; }
table.compact th, table.compact td { padding: 2px 5px; }
abbr { text-decoration: none; }
th { background: var(--panel); }
td.text, th.text { text-align: left; }
tr.total td { font-weight: bold; }
pre { background: var(--panel); padding: 6px 8px; overflow-x: auto;
  font: 12px/1.35 "DejaVu Sans Mono", Consolas, monospace; white-space: pre; }
/* Below 640 px a chart scrolls in its figure rather than shrink its
   12 px texts under 10 px. */
figure { margin: 10px 0 16px; overflow-x: auto; }
.chart { width: 100%; min-width: 640px; height: auto; display: block; }
.chart text { fill: var(--fg); font: 12px "DejaVu Sans", Arial, sans-serif; }
.chart .axis { stroke: var(--muted); stroke-width: 1; }
.chart .grid { stroke: var(--rule); stroke-width: 0.6; }
.chart .title { font-weight: bold; font-size: 13px; }
.chart .hatch { pointer-events: none; }
.chart line.day { stroke: var(--muted); stroke-width: 0.8; stroke-dasharray: 3 3; }
.chart text.day, .chart text.total, .chart text.end { font-weight: bold; }
details { margin: 6px 0 10px; }
details > summary { cursor: pointer; color: var(--accent); }
.checklist td.mark { text-align: center; }
dl.facts { display: grid; grid-template-columns: max-content 1fr;
  gap: 2px 14px; margin: 6px 0; }
dl.facts dt { color: var(--muted); }
dl.facts dd { margin: 0; }
.swatch { display: inline-block; width: 14px; height: 11px;
  vertical-align: -1px; margin-right: 4px; }
.bad { color: var(--bad); font-weight: bold; }
.time { white-space: nowrap; }
.mono { font-family: "DejaVu Sans Mono", Consolas, monospace; }
/* Last, so that print overrides the screen's rules above. */
@media print {
  :root { --bg: #ffffff; --fg: #000000; --muted: #444444; --rule: #999999;
    --panel: #ffffff; --accent: #0072b2; --bad: #8a3000; }
  figure, tr, pre { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
  /* Paper does not scroll: tables and texts wrap to the page instead. */
  table, table.compact { display: table; width: auto; max-width: 100%;
    overflow: visible; font-size: 10.5px; }
  th, td, table.compact th, table.compact td { padding: 1px 3px; }
  th, td.text { white-space: normal; }
  td.wrap { min-width: 0; max-width: none; }
  pre { white-space: pre-wrap; overflow-wrap: anywhere; }
  figure { overflow: visible; }
  .chart { min-width: 0; max-height: 95mm; }
  details > summary { list-style: none; } }
)css";

}  // namespace

// Works byte by byte: every byte of a UTF-8 multi-byte character is 0x80 or above, so only the
// five ASCII characters change and all else is copied, e.g. a<b & "c" becomes a&lt;b &amp;
// &quot;c&quot;.
std::string Escape(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Works in two passes: control bytes are first swapped for a byte the converter maps to U+FFFD,
// then the whole string is converted, so the conversion never sees a control character.
std::string Utf8Of(const std::string& cp1251) {
  std::string clean;
  clean.reserve(cp1251.size());
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(cp1251[i]);
    // A CR is dropped only when a LF follows it, so "a\r\nb" becomes "a\nb", while a lone CR
    // counts as a control character below.
    if (b == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') continue;
    // 0x98 is the one byte code page 1251 leaves undefined; it converts to
    // U+FFFD too.
    const bool control = (b < 0x20 && b != '\t' && b != '\n') || b == 0x7F;
    clean += control ? '\x98' : cp1251[i];
  }
  return Cp1251ToUtf8(clean);
}

std::string Html(const std::string& cp1251) { return Escape(Utf8Of(cp1251)); }

namespace {

// Well-formed UTF-8 without control characters other than tab and line feed.
bool IsCleanUtf8(const std::string& text) {
  // Decodes one character per step: the lead byte gives the number of continuation bytes and the
  // payload bits, and a lead byte from 0x80 to 0xBF or from 0xF8 up is refused.
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    uint32_t cp = b;
    if (b < 0x80) {
      if ((b < 0x20 && b != '\t' && b != '\n') || b == 0x7F) return false;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, so that index must be below the size; a
    // character cut off at the end makes the whole text unclean.
    if (i + extra >= text.size() && extra > 0) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      // Each continuation byte must have the form 10xxxxxx and adds six bits to the code point,
      // e.g. C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
        (extra == 3 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) ||
        cp > 0x10FFFF)
      return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::string Utf8OfName(const std::string& name) {
  // Valid UTF-8 without stray control characters is returned untouched, so such a name never goes
  // through the code page conversion.
  if (IsCleanUtf8(name)) return name;
  // A message may quote a UTF-8 name beside a log's code page 1251 value.
  const std::string mixed = Utf8OfMixedText(name);
  std::string clean;
  clean.reserve(mixed.size());
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(mixed[i]);
    if (b == '\r' && i + 1 < mixed.size() && mixed[i + 1] == '\n') continue;
    const bool control = (b < 0x20 && b != '\t' && b != '\n') || b == 0x7F;
    // Unlike Utf8Of, the replacement comes after the conversion, so U+FFFD is written directly as
    // its three UTF-8 bytes; a lone CR becomes U+FFFD, and a CR before a LF is dropped.
    clean += control ? std::string("\xef\xbf\xbd") : std::string(1, mixed[i]);
  }
  return clean;
}

std::string HtmlName(const std::string& name) {
  // Isolated, so that neither a right-to-left name nor one holding a
  // direction override can reorder the text around it; the overrides and
  // embeddings themselves become U+FFFD.
  std::string text = Utf8OfName(name);
  // Every override, embedding and isolate encodes as three bytes starting with 0xE2, so only those
  // positions are checked. The replacement is also three bytes, which keeps later offsets valid,
  // and it starts with 0xEF, so it is never matched again.
  for (std::size_t at = 0; (at = text.find('\xe2', at)) != std::string::npos;
       ++at) {
    // A 0xE2 with fewer than two bytes after it cannot start one of these characters, and no later
    // byte can either.
    if (at + 2 >= text.size()) break;
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    const unsigned char third = static_cast<unsigned char>(text[at + 2]);
    // E2 80 AA to AE are U+202A to U+202E, the embeddings, the pop and the overrides; E2 81 A6 to
    // A9 are U+2066 to U+2069, the isolates.
    const bool override = second == 0x80 && third >= 0xAA && third <= 0xAE;
    const bool isolate = second == 0x81 && third >= 0xA6 && third <= 0xA9;
    if (override || isolate) text.replace(at, 3, "\xef\xbf\xbd");
  }
  // The bdi element isolates the name from the text around it, and the escaping keeps the name
  // from opening markup.
  return "<bdi>" + Escape(text) + "</bdi>";
}

std::string Number(int64_t value) { return std::to_string(value); }

// The html argument goes in as it is, so callers escape any text first; the text class aligns the
// cell left, and other cells stay right-aligned as numbers by the style sheet.
std::string Cell(const std::string& html, bool text) {
  return text ? "<td class=\"text\">" + html + "</td>"
              : "<td>" + html + "</td>";
}

// The title is escaped here, so callers pass plain UTF-8 and not HTML; the body element is left
// open for the page's content.
std::string PageStart(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
         "charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, "
         "initial-scale=1\">\n"
         "<meta name=\"color-scheme\" content=\"light dark\">\n<title>" +
         Escape(title) + "</title>\n<style>" + kStyle +
         "</style>\n</head>\n<body>\n" + ChartPatterns();
}

// Closes the body and html elements that PageStart opened.
std::string PageEnd() { return "</body>\n</html>\n"; }

}  // namespace report
}  // namespace zmtcup

#ifndef HOST_REPORT_HTML_PAGE_H_
#define HOST_REPORT_HTML_PAGE_H_

#include <cstdint>
#include <string>

namespace zmtcup {
namespace report {

// Text for HTML: & < > " ' as references. The text must be UTF-8.
std::string Escape(const std::string& utf8);

// A text of the module or of a log (code page 1251, the logger's) as UTF-8
// for a page or JSON: CR LF becomes a line feed; other control characters
// but tab and line feed become U+FFFD.
std::string Utf8Of(const std::string& cp1251);

// Escape(Utf8Of(text)).
std::string Html(const std::string& cp1251);

// A file name, or a message that holds one: kept when it is UTF-8 already
// (as names are on Linux); else each UTF-8 character is kept and the other
// bytes are read as code page 1251 (Windows' names, a log's values), and
// control characters become U+FFFD as in Utf8Of.
std::string Utf8OfName(const std::string& name);
// Escape(Utf8OfName(name)) in <bdi>, with bidi overrides, embeddings and
// isolates shown as U+FFFD.
std::string HtmlName(const std::string& name);

std::string Number(int64_t value);

// A table cell holding `html`; a text cell is set as text, the others as
// numbers.
std::string Cell(const std::string& html, bool text = false);

// The start of a self-contained page: its style sheet (light and dark
// themes, A4 print) and the charts' patterns; then the body's content, then
// PageEnd().
std::string PageStart(const std::string& title);
std::string PageEnd();

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_HTML_PAGE_H_

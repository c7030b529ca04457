/*
 * Raw output returns the text untouched; otherwise it is converted to UTF-8 and each CR directly
 * before an LF is dropped, while a lone CR stays.
 */
#include "plugin/output_text.h"

#include "text/code_page.h"

namespace zmtcup {

std::string ForOutput(const std::string& pluginText, OutputForm form) {
  if (form == OutputForm::kRaw) return pluginText;
  std::string text = Cp1251ToUtf8(pluginText);
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return lf;
}

}  // namespace zmtcup

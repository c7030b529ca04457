#include "output_text.h"

#include <cstring>

#include "code_page.h"

namespace zmtcup {

std::string ForOutput(const std::string& pluginText, OutputForm form,
                      bool toTerminal) {
  const bool utf8 =
      form == OutputForm::kUtf8 || (form == OutputForm::kAuto && toTerminal);
  return utf8 ? Cp1251ToUtf8(pluginText) : pluginText;
}

std::string CheckReportName(const std::string& ownCall) {
  std::string name = ownCall;
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::strchr("/\\:*?\"<>|", c) != nullptr) {
      c = '_';
    }
  }
  return name + "-ubn.txt";
}

}  // namespace zmtcup

#include "output_text.h"

#include "code_page.h"
#include "common/file_name.h"

namespace zmtcup {

std::string ForOutput(const std::string& pluginText, OutputForm form,
                      bool toTerminal) {
  const bool utf8 =
      form == OutputForm::kUtf8 || (form == OutputForm::kAuto && toTerminal);
  return utf8 ? Cp1251ToUtf8(pluginText) : pluginText;
}

// The plug-in's own rule, so the name shown is the file it wrote.
std::string CheckReportName(const std::string& ownCall) {
  return stats::SafeFileNamePart(ownCall) + "-ubn.txt";
}

}  // namespace zmtcup

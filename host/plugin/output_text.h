#ifndef HOST_PLUGIN_OUTPUT_TEXT_H_
#define HOST_PLUGIN_OUTPUT_TEXT_H_

#include <string>

namespace zmtcup {

// How texts of the plug-in reach the output: UTF-8 with LF line ends, or
// the plug-in's own bytes (code page 1251, CR LF).
enum class OutputForm { kUtf8, kRaw };

// A text of the plug-in (code page 1251, CR LF) as it goes out: in UTF-8
// with LF line ends, or with --raw its bytes unchanged.
std::string ForOutput(const std::string& pluginText, OutputForm form);

}  // namespace zmtcup

#endif  // HOST_PLUGIN_OUTPUT_TEXT_H_

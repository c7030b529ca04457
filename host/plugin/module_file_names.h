#ifndef HOST_PLUGIN_MODULE_FILE_NAMES_H_
#define HOST_PLUGIN_MODULE_FILE_NAMES_H_

#include <string>

namespace zmtcup {

// The name of the plug-in's check report for an own call sign: the call
// followed by "-ubn.txt", with every character that cannot stand in a
// Windows file name (/ \ : * ? " < > | and the control characters) as "_".
std::string CheckReportName(const std::string& ownCall);

// The name of the Cabrillo log the plug-in exports for an own call sign:
// "/" and "\" as "_", outer blanks dropped, what cannot stand in a file
// name as "_", "KESTA" for nothing left; then ".cbr".
std::string CabrilloLogName(const std::string& ownCall);

// The plug-in's word on a Cabrillo export, each followed by the file's
// name: written, or not.
constexpr char kCabrilloProduced[] = "File produced: ";
constexpr char kCabrilloNotProduced[] = "File not produced: ";

}  // namespace zmtcup

#endif  // HOST_PLUGIN_MODULE_FILE_NAMES_H_

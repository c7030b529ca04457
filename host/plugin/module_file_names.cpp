#include "plugin/module_file_names.h"

#include "common/file_name.h"

namespace zmtcup {

// The plug-in's own rule, so the name shown is the file it wrote.
std::string CheckReportName(const std::string& ownCall) {
  return stats::SafeFileNamePart(ownCall) + "-ubn.txt";
}

std::string CabrilloLogName(const std::string& ownCall) {
  return stats::CabrilloBaseName(ownCall) + ".cbr";
}

}  // namespace zmtcup

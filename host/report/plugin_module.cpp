#include "plugin/check_report_name.h"
#include "plugin/output_text.h"
#include "report/scoring_module.h"
#include "system/whole_file.h"

namespace zmtcup {
namespace report {

void PluginModule::Reset(const OwnStation& own) {
  CallReset(entries_, own, false);
}

bool PluginModule::Add(const std::string& ownCall, const Contact& contact) {
  return CallAddData(entries_, ownCall, contact);
}

CheckAnswer PluginModule::Check(const Contact& contact) {
  return CallCheck(entries_, contact.call, contact.mode, contact.ituZone,
                   contact.band);
}

std::string PluginModule::Result(int* score) {
  return CallGetResult(entries_, score);
}

std::string PluginModule::CheckReport(const std::string& ownCall,
                                      std::string* name) {
  *name = CheckReportName(ownCall);
  // Only a regular file is opened: a FIFO put in its place would hold the
  // run, and the working folder's lock, until someone wrote to it.
  std::string bytes, reason;
  if (!ReadWholeFile(*name, &bytes, &reason)) return std::string();
  return bytes;
}

}  // namespace report
}  // namespace zmtcup

#include <fstream>
#include <iterator>

#include "plugin/output_text.h"
#include "report/scoring_module.h"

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
  std::ifstream in(*name, std::ios::binary);
  if (!in) return std::string();
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace report
}  // namespace zmtcup

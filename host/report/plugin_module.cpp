#include "plugin/module_file_names.h"
#include "plugin/plugin_calls.h"
#include "plugin/output_text.h"
#include "report/scoring_module.h"
#include "system/host_system.h"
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

bool ScoringModule::ExportCabrillo(
    const OwnStation&, const std::vector<Contact>&,
    const std::vector<std::pair<std::string, std::string>>&, std::string*,
    std::string*, std::string* error) {
  *error = "this module has no Cabrillo export";
  return false;
}

bool PluginModule::ExportCabrillo(
    const OwnStation& own, const std::vector<Contact>& contacts,
    const std::vector<std::pair<std::string, std::string>>& header,
    std::string* name, std::string* bytes, std::string* error) {
  name->clear();
  bytes->clear();
  if (answerer_ == nullptr || messages_ == nullptr) {
    *error = "the plug-in's setup dialog cannot be answered here";
    return false;
  }
  if (!answerer_->AnswerNextSetupDialog(header)) {
    *error =
        "the plug-in cannot take the setup dialog's answers (it does not "
        "export AnswerSetupDialog0)";
    return false;
  }
  *name = CabrilloLogName(own.call);
  const std::string stateBefore = FileState(*name);
  const std::size_t before = messages_->size();
  CallReset(entries_, own, true);
  for (const Contact& c : contacts) CallAddData(entries_, own.call, c);
  int score = 0;
  CallGetResult(entries_, &score);
  // The module's word on the file is taken out of the messages, which
  // would otherwise tell a line for every log exported.
  const std::string produced = kCabrilloProduced + *name;
  const std::string notProduced = kCabrilloNotProduced + *name;
  std::string told;
  for (std::size_t i = before; i < messages_->size() && told.empty(); ++i) {
    const std::string& text = (*messages_)[i].text;
    if (text != produced && text != notProduced) continue;
    told = text;
    messages_->erase(messages_->begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (told != produced) {
    *error = told.empty() ? "the module did not confirm its Cabrillo log " +
                                *name
                          : "the module could not write its Cabrillo log " +
                                *name + ": " + WhyNotWritten(*name);
    return false;
  }
  // Only a file of this run is taken: one left as it was would be an
  // earlier log's.
  const std::string state = FileState(*name);
  std::string reason;
  if (state.empty() || state == stateBefore || !IsRegularFile(*name) ||
      !ReadWholeFile(*name, bytes, &reason)) {
    *error = "the Cabrillo log " + *name + " could not be written: " +
             (reason.empty() ? WhyNotWritten(*name) : reason);
    return false;
  }
  return true;
}

}  // namespace report
}  // namespace zmtcup

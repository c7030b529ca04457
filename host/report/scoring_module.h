#ifndef HOST_REPORT_SCORING_MODULE_H_
#define HOST_REPORT_SCORING_MODULE_H_

#include <string>
#include <utility>
#include <vector>

#include "plugin/contact.h"
#include "plugin/dialog_answerer.h"
#include "plugin/plugin_calls.h"
#include "plugin/plugin_entry_points.h"

namespace zmtcup {
namespace report {

// The contest module as the reports ask it: every number the reports show
// comes from these answers, never from a scoring of their own.
class ScoringModule {
 public:
  virtual ~ScoringModule() = default;
  // ResetStats0 without the Cabrillo export: empties the module's ledger
  // and starts its check report afresh.
  virtual void Reset(const OwnStation& own) = 0;
  // AddData0 with the own call as the station call; true when accepted.
  virtual bool Add(const std::string& ownCall, const Contact& contact) = 0;
  // CheckCall0 for a contact about to be handed over: 0 repeat, 1 new
  // contact, 2 new multiplier with the module's message.
  virtual CheckAnswer Check(const Contact& contact) = 0;
  // GetResult0: the results text and the score.
  virtual std::string Result(int* score) = 0;
  // The check report the last reset started, as the module wrote it, and
  // its file name; empty bytes when it cannot be read.
  virtual std::string CheckReport(const std::string& ownCall,
                                  std::string* name) = 0;
  // The Cabrillo log of `contacts` as the module exports it for a logger:
  // a reset that asks for the export, its setup dialog answered with
  // `header` (boxes by label, texts in code page 1251), the contacts handed
  // over again and the result asked for. `name` gets the file the module's
  // confirmation names, `bytes` what it holds. False with a reason when the
  // module cannot be asked so or wrote no file in this run; a module that
  // cannot export says so.
  virtual bool ExportCabrillo(
      const OwnStation& own, const std::vector<Contact>& contacts,
      const std::vector<std::pair<std::string, std::string>>& header,
      std::string* name, std::string* bytes, std::string* error);
};

// The loaded plug-in. Its files (the check report, Plugins/KESTA.ini) lie in
// the current directory, as in the logger's working folder.
//
// Its Cabrillo export needs the answerer of the plug-in's windows and the
// list it collects the message boxes in; without them it cannot export.
class PluginModule : public ScoringModule {
 public:
  explicit PluginModule(const PluginEntryPoints& entries,
                        DialogAnswerer* answerer = nullptr,
                        std::vector<PluginMessage>* messages = nullptr)
      : entries_(entries), answerer_(answerer), messages_(messages) {}
  void Reset(const OwnStation& own) override;
  bool Add(const std::string& ownCall, const Contact& contact) override;
  CheckAnswer Check(const Contact& contact) override;
  std::string Result(int* score) override;
  std::string CheckReport(const std::string& ownCall,
                          std::string* name) override;
  bool ExportCabrillo(
      const OwnStation& own, const std::vector<Contact>& contacts,
      const std::vector<std::pair<std::string, std::string>>& header,
      std::string* name, std::string* bytes, std::string* error) override;

 private:
  PluginEntryPoints entries_;
  DialogAnswerer* answerer_;
  std::vector<PluginMessage>* messages_;
};

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_SCORING_MODULE_H_

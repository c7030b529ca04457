#ifndef HOST_PLUGIN_DIALOG_ANSWERER_H_
#define HOST_PLUGIN_DIALOG_ANSWERER_H_

#include <string>
#include <utility>
#include <vector>

#include "plugin/plugin_library.h"

namespace zmtcup {

// A message box of the plug-in as a host sees it.
struct PluginMessage {
  std::string text;
  std::string caption;
  unsigned type = 0;  // the MB_ICON* value where the plug-in tells it
};

// While one lives, the plug-in's windows on this thread are answered for an
// operator who is not there.
//
// Made without arguments it answers the way the native plug-in behaves, so
// both builds print the same: each message box's text goes to standard
// error with a line feed and the box is closed with OK; the setup dialog
// ("ZMT CUP") is cancelled.
//
// Made for a loaded plug-in with a list, it collects each message box into
// the list instead, and answers the next setup dialog with the texts given
// to AnswerNextSetupDialog (boxes named by their labels), pressing OK.
// Natively the plug-in has no windows: it is asked through its entry points
// for hosts without them (AnswerSetupDialog0, SetMessageHandler0); on
// Windows the real dialog is filled in and its OK button pressed.
class DialogAnswerer {
 public:
  DialogAnswerer();
  DialogAnswerer(const PluginLibrary& plugin,
                 std::vector<PluginMessage>* messages);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  // False when the plug-in cannot be answered (a native plug-in without the
  // two entry points); its messages then go to standard error as before.
  bool AnswerNextSetupDialog(
      const std::vector<std::pair<std::string, std::string>>& answers);

 private:
  const PluginLibrary* plugin_ = nullptr;
  std::vector<PluginMessage>* messages_ = nullptr;
};

}  // namespace zmtcup

#endif  // HOST_PLUGIN_DIALOG_ANSWERER_H_

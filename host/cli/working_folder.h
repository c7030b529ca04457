#ifndef HOST_CLI_WORKING_FOLDER_H_
#define HOST_CLI_WORKING_FOLDER_H_

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "files/files.h"

namespace zmtcup {

// The logger's working folder for one run: entered, held against other
// runs of zmtcup for as long as this lives, with the call-history file in
// place.
class WorkingFolder {
 public:
  WorkingFolder() = default;
  // Releases the folder; a call-history file placed for the run is taken
  // away again, and kept settings are put back, so the folder is left as it
  // was found.
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // Enters the folder, makes its Plugins folder when missing and takes the
  // lock file Plugins/zmtcup.lock: waits for another run unless --no-wait.
  // False with a message.
  bool Enter(const CommonOptions& common, std::string* error);

  // Makes sure Plugins/ZMT_CallHistory.txt is there: --history FILE puts a
  // copy in place for the run (refused when a different file is already
  // there); without it the file must exist unless --no-history. False with
  // a message.
  bool PrepareHistory(const CommonOptions& common, std::string* error);

  // Keeps a file of the folder as it is now, to be put back by PutBack: a
  // committee's run answers the setup dialog for every log it exports, and
  // the folder's settings are its station's own. False with a message when
  // the file is there but cannot be read.
  bool Keep(const std::string& relative, std::string* error);
  // Puts every kept file back: its bytes, or no file when there was none.
  // False with a message naming the first that could not be.
  bool PutBack(std::string* error);

  // A file of the folder as messages name it: "work/QQ1ABC-ubn.txt" for
  // "--dir work".
  std::string Shown(const std::string& relative) const;

 private:
  std::string dir_;
  std::string history_;  // the --history file, absolute
  files::Lock lock_;
  bool placedHistory_ = false;
  struct KeptFile {
    std::string path;
    bool wasThere = false;
    std::string bytes;
  };
  std::vector<KeptFile> kept_;
};

// The call-history file's place in the working folder.
extern const char kCallHistoryFile[];
// The plug-in's settings file's, and its Cabrillo insert file's.
extern const char kSettingsFile[];
extern const char kCabrilloInsertFile[];

}  // namespace zmtcup

#endif  // HOST_CLI_WORKING_FOLDER_H_

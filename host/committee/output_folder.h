#ifndef HOST_COMMITTEE_OUTPUT_FOLDER_H_
#define HOST_COMMITTEE_OUTPUT_FOLDER_H_

#include <string>
#include <utility>
#include <vector>

#include "committee/log_intake.h"

namespace zmtcup {
namespace report {

// A file of an output folder: its name in the folder ("FOLDER/NAME" for a
// file of a log's own folder in it) and its bytes.
using OutputFile = std::pair<std::string, std::string>;

// A folder written as a whole: files go into a new folder beside it, which
// takes its place at Commit, so pages of an earlier run that are not among
// the new ones are gone, and a run that fails or never commits leaves what
// was there as it was (the new folder is removed when this is destroyed).
// A folder that holds anything but what such a run writes (a log, say) is
// left alone and refused at Open. Messages start with the folder or the
// file's path.
class StagedFolder : public ModuleReportSink {
 public:
  StagedFolder() = default;
  ~StagedFolder() override;
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  // Checks that `folder` may be replaced, makes the folders above it when
  // missing and the new folder beside it.
  bool Open(const std::string& folder, std::string* error);
  // Writes one file ("FOLDER/NAME" for a file of a log's own folder) into
  // the new folder.
  bool Write(const OutputFile& file, std::string* error);
  bool Keep(const std::string& path, const std::string& bytes,
            std::string* error) override {
    return Write(OutputFile(path, bytes), error);
  }
  // The new folder takes the place of the old one, which is then removed;
  // a failed step puts the old one back.
  bool Commit(std::string* error);

 private:
  std::string folder_;   // as given, without trailing separators
  std::string staging_;  // empty once committed or when never opened
};

// Makes `folder` hold `files` and nothing else, as a whole: they are
// written into a new folder beside it, which then takes its place, so a
// failure leaves what was there as it was, and pages of an earlier run
// that are not among `files` are gone. A folder that holds anything but
// what such a run writes (a log, say) is left alone and refused. The folders above it are made when missing. False
// with a message that starts with the folder or the file's path.
bool WriteFolderWhole(const std::string& folder,
                      const std::vector<OutputFile>& files,
                      std::string* error);

// Writes one file whole into `folder` (made when missing, with the folders
// above it) and leaves the folder's other files alone. False with a
// message that starts with the folder or the file's path.
bool WriteFileInFolder(const std::string& folder, const OutputFile& file,
                       std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_OUTPUT_FOLDER_H_

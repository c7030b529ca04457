#ifndef HOST_COMMITTEE_OUTPUT_FOLDER_H_
#define HOST_COMMITTEE_OUTPUT_FOLDER_H_

#include <string>
#include <utility>
#include <vector>

namespace zmtcup {
namespace report {

// A file of an output folder: its name in the folder ("FOLDER/NAME" for a
// file of a log's own folder in it) and its bytes.
using OutputFile = std::pair<std::string, std::string>;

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

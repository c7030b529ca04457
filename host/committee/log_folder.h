#ifndef HOST_COMMITTEE_LOG_FOLDER_H_
#define HOST_COMMITTEE_LOG_FOLDER_H_

#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// The logs of a committee's folder: its regular files named *.adi, *.adif,
// *.cbr or *.log (any case), sorted by name; other files are left alone.
// False with a reason when the folder cannot be listed.
bool ListLogFolder(const std::string& dir, std::vector<std::string>* paths,
                   std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_LOG_FOLDER_H_

#ifndef HOST_COMMITTEE_LOG_FOLDER_H_
#define HOST_COMMITTEE_LOG_FOLDER_H_

#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// A file of a committee's folder that is no log, and why.
struct IgnoredFile {
  std::string path;
  std::string reason;  // "not a log's extension (.txt)", "empty", ...
};

// The logs of a committee's folder: its regular files named *.adi, *.adif,
// *.cbr or *.log (any case) that hold a log (see NotALogContent), sorted by
// name. Every other entry goes to `ignored` (when given) with its reason,
// sorted by name. False with a reason when the folder cannot be listed.
bool ListLogFolder(const std::string& dir, std::vector<std::string>* paths,
                   std::string* error,
                   std::vector<IgnoredFile>* ignored = nullptr);

// Empty when the file may hold a log: it begins with a Cabrillo log's
// START-OF-LOG: (or is an ADX file, which the reader names as such), or
// holds an ADIF field's tag ("<CALL:6>") or <EOH> or <EOR> anywhere.
// Otherwise why it is no log: "holds only blanks", "not a log: ...", or
// that it cannot be read. A log is read only up to its first tag.
std::string NotALogContent(const std::string& path);

// A folder name for each log's own files under the output folder, made of
// its station's call: letters upper case, digits kept, anything else `_`,
// at most kLongestFolderName characters, "log" for no call. Calls that
// would give one name ("qq1abc/p", "QQ1ABC_P", "QQ1ABC\\P") get "-2",
// "-3" ... after the first, in the order given.
std::vector<std::string> LogFolderNames(const std::vector<std::string>& calls);

constexpr std::size_t kLongestFolderName = 40;

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_LOG_FOLDER_H_

#include "committee/output_folder.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "system/host_system.h"
#include "files/files.h"

namespace zmtcup {
namespace report {
namespace {

// Paths stay in the narrow form the rest of the host passes to the system.
namespace fs = std::filesystem;

// Makes `folder` and the folders above it that are missing.
bool MakeFolders(const std::string& folder, std::string* error) {
  std::string reason;
  if (MakeFolder(folder, &reason)) return true;
  const std::size_t end = folder.find_last_not_of("/\\");
  const std::size_t slash =
      end == std::string::npos ? end : folder.find_last_of("/\\", end);
  std::string ignored;
  if (slash == std::string::npos || slash == 0 ||
      !MakeFolders(folder.substr(0, slash), &ignored) ||
      !MakeFolder(folder, &reason)) {
    *error = folder + ": cannot be made: " + reason;
    return false;
  }
  return true;
}

// True when `folder` is missing or holds only what a committee's run
// writes (regular .html, .json, .csv and .txt files, and folders of the
// logs' module reports), the one kind of folder that is replaced whole;
// otherwise the reason.
bool MayBeReplaced(const fs::path& folder, std::string* reason,
                   int depth = 0) {
  std::error_code code;
  const fs::file_status status = fs::symlink_status(folder, code);
  if (status.type() == fs::file_type::not_found) return true;
  if (status.type() != fs::file_type::directory) {
    *reason = "it is not a folder";
    return false;
  }
  fs::directory_iterator entry(folder, code);
  for (; !code && entry != fs::directory_iterator(); entry.increment(code)) {
    const fs::path name = entry->path().filename();
    const std::string kind = name.extension().string();
    const fs::file_type type = entry->symlink_status().type();
    // A log's own folder holds the module's reports (check report,
    // Cabrillo log) only.
    const bool reports = type == fs::file_type::directory && depth == 0 &&
                         MayBeReplaced(entry->path(), reason, depth + 1);
    const std::string text = name.string();
    const bool moduleReport =
        text.size() > 8 && (text.compare(text.size() - 8, 8, "-ubn.txt") == 0 ||
                            kind == ".cbr");
    const bool page = type == fs::file_type::regular &&
                      (depth > 0 ? moduleReport
                                 : kind == ".html" || kind == ".json" ||
                                       kind == ".csv" || kind == ".txt");
    if (!reports && !page) {
      *reason = "it holds " + name.string() +
                ", which no run of the committee wrote; name a new or an "
                "empty folder";
      return false;
    }
  }
  if (code) *reason = code.message();
  return !code;
}

// A new, empty folder beside `folder`, of a name no other run takes.
bool MakeStagingFolder(const std::string& folder, std::string* staging,
                       std::string* reason) {
  std::random_device random;
  std::error_code code;
  for (int attempt = 0; attempt < 16; ++attempt) {
    *staging = files::TemporaryName(folder, static_cast<unsigned long>(random()), 0);
    if (fs::create_directory(fs::path(*staging), code)) return true;
    if (code) break;
  }
  *reason = code ? code.message() : "no free name beside it";
  return false;
}

}  // namespace

StagedFolder::~StagedFolder() {
  std::error_code ignored;
  if (!staging_.empty()) fs::remove_all(fs::path(staging_), ignored);
}

bool StagedFolder::Open(const std::string& folderGiven, std::string* error) {
  folder_ = folderGiven;
  while (folder_.size() > 1 && (folder_.back() == '/' || folder_.back() == '\\'))
    folder_.pop_back();
  std::string reason;
  if (!MayBeReplaced(fs::path(folder_), &reason)) {
    *error = folder_ + ": cannot be replaced: " + reason;
    return false;
  }
  const std::size_t slash = folder_.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0 &&
      !MakeFolders(folder_.substr(0, slash), error))
    return false;
  if (!MakeStagingFolder(folder_, &staging_, &reason)) {
    staging_.clear();
    *error = folder_ + ": cannot be made: " + reason;
    return false;
  }
  return true;
}

bool StagedFolder::Write(const OutputFile& file, std::string* error) {
  if (staging_.empty()) {
    *error = folder_ + ": not open for writing";
    return false;
  }
  // A name "FOLDER/FILE" is a file of a log's own folder.
  const std::size_t inner = file.first.find('/');
  std::string reason;
  if (inner != std::string::npos) {
    const std::string sub = staging_ + "/" + file.first.substr(0, inner);
    if (!MakeFolder(sub, &reason) && !fs::is_directory(fs::path(sub))) {
      *error = folder_ + "/" + file.first.substr(0, inner) +
               ": cannot be made: " + reason;
      return false;
    }
  }
  if (!WriteWholeFile(staging_ + "/" + file.first, file.second, &reason)) {
    *error = folder_ + "/" + file.first + ": cannot be written: " + reason;
    return false;
  }
  return true;
}

bool StagedFolder::Commit(std::string* error) {
  if (staging_.empty()) {
    *error = folder_ + ": not open for writing";
    return false;
  }
  // The earlier pages step aside, the new ones take their place, and only
  // then are the earlier ones removed; a failed step puts them back.
  const fs::path target = fs::path(folder_);
  std::error_code code, ignored;
  fs::path earlier;
  if (fs::exists(fs::symlink_status(target, code))) {
    std::random_device random;
    earlier = fs::path(
        files::TemporaryName(folder_, static_cast<unsigned long>(random()), 0));
    fs::rename(target, earlier, code);
    if (code) {
      *error = folder_ + ": cannot be replaced: " + code.message();
      return false;
    }
  }
  fs::rename(fs::path(staging_), target, code);
  if (code) {
    *error = folder_ + ": cannot be replaced: " + code.message();
    if (!earlier.empty()) fs::rename(earlier, target, ignored);
    return false;
  }
  staging_.clear();
  if (!earlier.empty()) fs::remove_all(earlier, ignored);
  return true;
}

bool WriteFolderWhole(const std::string& folder,
                      const std::vector<OutputFile>& files,
                      std::string* error) {
  StagedFolder staged;
  if (!staged.Open(folder, error)) return false;
  for (const OutputFile& file : files)
    if (!staged.Write(file, error)) return false;
  return staged.Commit(error);
}

bool WriteFileInFolder(const std::string& folder, const OutputFile& file,
                       std::string* error) {
  if (!MakeFolders(folder, error)) return false;
  const std::string path = folder + "/" + file.first;
  std::string reason;
  if (WriteWholeFile(path, file.second, &reason)) return true;
  *error = path + ": cannot be written: " + reason;
  return false;
}

}  // namespace report
}  // namespace zmtcup

#include "committee/log_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace zmtcup {
namespace report {
namespace {

// Empty when the name is a log's; otherwise why the file is ignored.
std::string NotALogName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "no extension, not a log's";
  std::string ext = name.substr(dot + 1);
  for (char& c : ext)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "adi" || ext == "adif" || ext == "cbr" || ext == "log")
    return std::string();
  return "not a log's extension (." + name.substr(dot + 1) + ")";
}

}  // namespace

bool ListLogFolder(const std::string& dir, std::vector<std::string>* paths,
                   std::string* error, std::vector<IgnoredFile>* ignored) {
  namespace fs = std::filesystem;
  paths->clear();
  std::error_code code;
  fs::directory_iterator it(fs::u8path(dir), code);
  if (code) {
    *error = dir + ": cannot be listed: " + code.message();
    return false;
  }
  std::vector<std::string> names;
  std::vector<IgnoredFile> others;
  for (; it != fs::directory_iterator(); it.increment(code)) {
    if (code) {
      *error = dir + ": cannot be listed: " + code.message();
      return false;
    }
    const std::string name = it->path().filename().u8string();
    std::error_code typeCode;
    std::string reason;
    if (it->is_directory(typeCode)) {
      reason = "a folder";
    } else if (!it->is_regular_file(typeCode)) {
      reason = "not a regular file";
    } else {
      reason = NotALogName(name);
      std::error_code sizeCode;
      if (reason.empty() && it->file_size(sizeCode) == 0 && !sizeCode)
        reason = "empty";
    }
    if (reason.empty()) {
      names.push_back(name);
    } else {
      others.push_back(IgnoredFile{name, reason});
    }
  }
  std::sort(names.begin(), names.end());
  const std::string prefix =
      dir.empty() || dir.back() == '/' || dir.back() == '\\' ? dir : dir + "/";
  for (const std::string& name : names) paths->push_back(prefix + name);
  if (ignored != nullptr) {
    std::sort(others.begin(), others.end(),
              [](const IgnoredFile& a, const IgnoredFile& b) {
                return a.path < b.path;
              });
    for (IgnoredFile& file : others) {
      file.path = prefix + file.path;
      ignored->push_back(std::move(file));
    }
  }
  return true;
}

std::vector<std::string> LogFolderNames(const std::vector<std::string>& calls) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (const std::string& call : calls) {
    std::string base;
    for (char c : call.substr(0, kLongestFolderName)) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      const bool plain = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      base += plain ? c : '_';
    }
    if (base.empty()) base = "log";
    std::string name = base;
    for (int n = 2; !taken.insert(name).second; ++n)
      name = base + "-" + std::to_string(n);
    names.push_back(name);
  }
  return names;
}

}  // namespace report
}  // namespace zmtcup

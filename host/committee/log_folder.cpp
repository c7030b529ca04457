#include "committee/log_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace zmtcup {
namespace report {
namespace {

bool IsLogName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot + 1);
  for (char& c : ext)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "adi" || ext == "adif" || ext == "cbr" || ext == "log";
}

}  // namespace

bool ListLogFolder(const std::string& dir, std::vector<std::string>* paths,
                   std::string* error) {
  namespace fs = std::filesystem;
  paths->clear();
  std::error_code code;
  fs::directory_iterator it(fs::u8path(dir), code);
  if (code) {
    *error = dir + ": cannot be listed: " + code.message();
    return false;
  }
  std::vector<std::string> names;
  for (; it != fs::directory_iterator(); it.increment(code)) {
    if (code) {
      *error = dir + ": cannot be listed: " + code.message();
      return false;
    }
    std::error_code typeCode;
    if (!it->is_regular_file(typeCode)) continue;
    const std::string name = it->path().filename().u8string();
    if (IsLogName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  const std::string prefix =
      dir.empty() || dir.back() == '/' || dir.back() == '\\' ? dir : dir + "/";
  for (const std::string& name : names) paths->push_back(prefix + name);
  return true;
}

}  // namespace report
}  // namespace zmtcup

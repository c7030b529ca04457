#include "committee/log_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "logs/cabrillo_reader.h"
#include "system/host_system.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

// Longer than any field name an ADIF file uses.
constexpr std::size_t kLongestTagName = 64;

std::string FolderPrefix(const std::string& dir) {
  return dir.empty() || dir.back() == '/' || dir.back() == '\\' ? dir
                                                                : dir + "/";
}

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

// The blanks the readers pass over before a log begins.
bool IsBlankByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether `text` at `at` (a '<') begins an ADIF field's tag ("<CALL:6",
// "<qso_date:8:d") or "<EOH>" / "<EOR>"; false as well when the text ends
// before the tag can be told.
bool AdifTagAt(const std::string& text, std::size_t at) {
  const std::string head = UpperCopy(std::string_view(text).substr(at, 5));
  if (head == "<EOH>" || head == "<EOR>") return true;
  std::size_t i = at + 1;
  const std::size_t nameEnd = std::min(text.size(), at + 1 + kLongestTagName);
  while (i < nameEnd && text[i] != '<' && text[i] != '>' && text[i] != ':' &&
         !IsBlankByte(text[i]))
    ++i;
  return i > at + 1 && i + 1 < text.size() && text[i] == ':' &&
         std::isdigit(static_cast<unsigned char>(text[i + 1]));
}

}  // namespace

std::string NotALogContent(const std::string& path) {
  std::string reason;
  std::FILE* file = OpenRegularFile(path, &reason);
  if (file == nullptr) return "cannot be read: " + reason;
  // Read in pieces, each searched with the last bytes of the one before, so
  // that a log stops the reading at its first tag.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string text;
  bool anyByte = false;
  bool started = false;
  std::string verdict = "not a log: no ADIF field, and no START-OF-LOG: line "
                        "of a Cabrillo log";
  char piece[kPiece];
  for (;;) {
    const std::size_t got = std::fread(piece, 1, kPiece, file);
    if (got == 0) break;
    text.append(piece, got);
    std::size_t from = 0;
    if (!started) {
      if (!anyByte) from = TextStart(text);
      while (from < text.size() && IsBlankByte(text[from])) ++from;
      if (from == text.size()) {
        text.clear();
        anyByte = true;
        continue;
      }
      // Enough is there to tell how it begins.
      if (text.size() - from < 13 && got == kPiece) continue;
      started = true;
      // Told as the log's reader tells it.
      if (LooksLikeCabrillo(text) ||
          UpperCopy(std::string_view(text).substr(from, 5)) == "<?XML") {
        verdict.clear();
        break;
      }
    }
    anyByte = true;
    bool found = false;
    for (std::size_t at = text.find('<', from); at != std::string::npos;
         at = text.find('<', at + 1)) {
      if (AdifTagAt(text, at)) {
        found = true;
        break;
      }
    }
    if (found) {
      verdict.clear();
      break;
    }
    // A tag cut by the end of the piece is found with the next one.
    if (text.size() > kLongestTagName + 8)
      text.erase(0, text.size() - (kLongestTagName + 8));
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return "cannot be read";
  if (!started && verdict.size() > 0) return "holds only blanks";
  return verdict;
}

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
      if (reason.empty()) reason = NotALogContent(FolderPrefix(dir) + name);
    }
    if (reason.empty()) {
      names.push_back(name);
    } else {
      others.push_back(IgnoredFile{name, reason});
    }
  }
  std::sort(names.begin(), names.end());
  const std::string prefix = FolderPrefix(dir);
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

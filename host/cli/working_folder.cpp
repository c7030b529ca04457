#include "cli/working_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "system/host_system.h"
#include "system/whole_file.h"

namespace zmtcup {

const char kCallHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
const char kSettingsFile[] = "Plugins/KESTA.ini";
const char kCabrilloInsertFile[] = "cabrillo.ini";

namespace {

const char kLockFile[] = "Plugins/zmtcup.lock";

// Compares two regular files chunk by chunk. -1 when one cannot be read.
int SameBytes(const std::string& a, const std::string& b) {
  std::string reason;
  std::FILE* fa = OpenRegularFile(a, &reason);
  std::FILE* fb = OpenRegularFile(b, &reason);
  int same = fa != nullptr && fb != nullptr ? 1 : -1;
  char ba[65536], bb[65536];
  while (same == 1) {
    const std::size_t na = std::fread(ba, 1, sizeof ba, fa);
    const std::size_t nb = std::fread(bb, 1, sizeof bb, fb);
    if (na != nb || std::memcmp(ba, bb, na) != 0) same = 0;
    if (na == 0 || same == 0) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return same;
}

bool CopyFile(const std::string& from, const std::string& to,
              std::string* reason) {
  std::FILE* in = OpenRegularFile(from, reason);
  if (in == nullptr) return false;
  errno = 0;
  std::FILE* out = std::fopen(to.c_str(), "wb");
  bool ok = out != nullptr;
  char buffer[65536];
  std::size_t got;
  while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    ok = std::fwrite(buffer, 1, got, out) == got;
  }
  ok = ok && !std::ferror(in);
  std::fclose(in);
  if (out != nullptr) ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    *reason = errno != 0 ? std::strerror(errno) : "a write failed";
    if (out != nullptr) std::remove(to.c_str());
  }
  return ok;
}

}  // namespace

WorkingFolder::~WorkingFolder() {
  if (placedHistory_) std::remove(kCallHistoryFile);
  std::string ignored;
  PutBack(&ignored);
}

bool WorkingFolder::Keep(const std::string& relative, std::string* error) {
  KeptFile file;
  file.path = relative;
  file.wasThere = !FileState(relative).empty();
  std::string reason;
  if (file.wasThere && !ReadWholeFile(relative, &file.bytes, &reason)) {
    *error = Shown(relative) +
             " cannot be read to be kept as it is: " + reason;
    return false;
  }
  kept_.push_back(std::move(file));
  return true;
}

bool WorkingFolder::PutBack(std::string* error) {
  bool ok = true;
  for (const KeptFile& file : kept_) {
    const char* path = file.path.c_str();
    const bool there = !FileState(file.path).empty();
    std::string bytes, reason;
    if (!file.wasThere) {
      if (!there || std::remove(path) == 0) continue;
      reason = std::strerror(errno);
    } else if (there && ReadWholeFile(file.path, &bytes, &reason) &&
               bytes == file.bytes) {
      continue;
    } else if (WriteWholeFile(file.path, file.bytes, &reason)) {
      continue;
    }
    if (ok) {
      *error = Shown(file.path) +
               " cannot be put back as it was before the run: " + reason;
    }
    ok = false;
  }
  kept_.clear();
  return ok;
}

std::string WorkingFolder::Shown(const std::string& relative) const {
  return dir_.empty() ? relative : dir_ + "/" + relative;
}

bool WorkingFolder::Enter(const CommonOptions& common, std::string* error) {
  dir_ = common.dir;
  if (!common.history.empty()) history_ = AbsolutePath(common.history);
  std::string reason;
  if (!dir_.empty() && !ChangeDirectory(dir_, &reason)) {
    *error = "cannot work in " + dir_ + ": " + reason;
    return false;
  }
  if (!MakeFolder("Plugins", &reason)) {
    *error = "cannot make the folder " + Shown("Plugins") + ": " + reason;
    return false;
  }
  bool busy = false;
  files::TakeLock(kLockFile, false, &lock_, &busy, &reason);
  if (!lock_.held() && busy && !common.noWait) {
    std::fprintf(stderr,
                 "zmtcup: another run works in %s; waiting for it to end\n",
                 dir_.empty() ? "this folder" : dir_.c_str());
    std::fflush(stderr);
    files::TakeLock(kLockFile, true, &lock_, &busy, &reason);
  }
  if (!lock_.held()) {
    *error = busy ? "another run works in " +
                        (dir_.empty() ? std::string("this folder") : dir_) +
                        " (it holds " + Shown(kLockFile) +
                        "); try again when it has ended, or leave out "
                        "--no-wait to wait for it"
                  : "cannot lock " + Shown(kLockFile) + ": " + reason;
    return false;
  }
  return true;
}

bool WorkingFolder::PrepareHistory(const CommonOptions& common,
                                   std::string* error) {
  const std::string shown = Shown(kCallHistoryFile);
  if (!history_.empty()) {
    std::string reason;
    std::FILE* check = OpenRegularFile(history_, &reason);
    if (check == nullptr) {
      *error = common.history + ": cannot be read: " + reason;
      return false;
    }
    std::fclose(check);
    if (IsRegularFile(kCallHistoryFile)) {
      const int same = SameBytes(history_, kCallHistoryFile);
      if (same == 1) return true;
      *error = shown + " is already there and differs from " +
               common.history +
               "; it is left as it is: remove it, or leave out --history "
               "to use it";
      return false;
    }
    if (!CopyFile(history_, kCallHistoryFile, &reason)) {
      *error = "cannot put " + common.history + " in place as " + shown +
               ": " + reason;
      return false;
    }
    placedHistory_ = true;
    return true;
  }
  if (IsRegularFile(kCallHistoryFile) || common.noHistory) return true;
  *error = shown +
           " not found: without the call-history file no club member "
           "counts as a ZMT multiplier. Give it with --history FILE, or "
           "score without it with --no-history";
  return false;
}

}  // namespace zmtcup

#include "test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace stats {
namespace testing_support {

RecordingSystem::RecordingSystem() : real_(&CurrentSystem()) {
  InstallSystemForTesting(this);
}

RecordingSystem::~RecordingSystem() { InstallSystemForTesting(nullptr); }

void RecordingSystem::ShowMessage(const Message& message) {
  messages.push_back(message);
}

std::string RecordingSystem::FormatDateTime(const OleDateTime& value) {
  if (fixedDateText != nullptr && value.status == kDateValid) {
    return fixedDateText;
  }
  return real_->FormatDateTime(value);
}

std::string RecordingSystem::NativePath(const std::string& modulePath) {
  return real_->NativePath(modulePath);
}

System::FileRead RecordingSystem::ReadProfileValues(
    const std::string& modulePath, const std::string& section,
    std::vector<ProfileValue>* values) {
  ++profileReads;
  return real_->ReadProfileValues(modulePath, section, values);
}

bool RecordingSystem::WriteProfileValues(
    const std::string& modulePath, const std::string& section,
    const std::vector<ProfileValue>& values) {
  ++profileWrites;
  return real_->WriteProfileValues(modulePath, section, values);
}

bool RecordingSystem::ReplaceFileContents(const std::string& nativePath,
                                          const std::string& bytes) {
  if (failReplaceFile) return false;
  return real_->ReplaceFileContents(nativePath, bytes);
}

std::unique_ptr<System::OpenFile> RecordingSystem::OpenForWriting(
    const std::string& nativePath, WriteMode mode) {
  return real_->OpenForWriting(nativePath, mode);
}

bool RecordingSystem::CreateEmptyFile(const std::string& nativePath) {
  return real_->CreateEmptyFile(nativePath);
}

bool RecordingSystem::EditSettings(SettingsDialogValues* values) {
  settingsDialogs.push_back(*values);
  return editSettings ? editSettings(values) : false;
}

bool RecordingSystem::StatRegularFile(const std::string& nativePath,
                                      FileStamp* stamp) {
  return real_->StatRegularFile(nativePath, stamp);
}

System::FileRead RecordingSystem::ReadRegularFile(const std::string& nativePath,
                                                  std::string* bytes,
                                                  FileStamp* stamp) {
  return real_->ReadRegularFile(nativePath, bytes, stamp);
}

int64_t RecordingSystem::FileClockNow() { return real_->FileClockNow(); }

int64_t RecordingSystem::FileTimeGranularity(const FileStamp& stamp) {
  return real_->FileTimeGranularity(stamp);
}

namespace {

// Scratch folders live in memory where the system keeps a tmpfs at
// /dev/shm and TMPDIR names no other place: the module flushes every file
// it replaces to the disk, milliseconds each on a real one, and scenario
// tests replace the settings file thousands of times.
std::filesystem::path ScratchBase() {
  if (std::getenv("TMPDIR") == nullptr && access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchDir::ScratchDir() {
  namespace fs = std::filesystem;
  previous_ = fs::current_path().string();
  std::string pattern = (ScratchBase() / "zmtcup-XXXXXX").string();
  if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& relative,
                       const std::string& bytes) const {
  namespace fs = std::filesystem;
  fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDir::Read(const std::string& relative) const {
  std::ifstream in(path_ + "/" + relative, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

bool ScratchDir::Exists(const std::string& relative) const {
  return std::filesystem::exists(path_ + "/" + relative);
}

void ScratchDir::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(path_ + "/" + relative);
}

void ScratchDir::MakeFifo(const std::string& relative) const {
  namespace fs = std::filesystem;
  const fs::path fifo = fs::path(path_) / relative;
  fs::create_directories(fifo.parent_path());
  if (mkfifo(fifo.c_str(), 0666) != 0) throw std::runtime_error("mkfifo");
}

void ScratchDir::MakeLink(const std::string& relative,
                          const std::string& target) const {
  namespace fs = std::filesystem;
  const fs::path link = fs::path(path_) / relative;
  fs::create_directories(link.parent_path());
  fs::create_symlink(target, link);
}

std::string ScratchDir::KindOf(const std::string& relative) const {
  struct stat st;
  if (lstat((path_ + "/" + relative).c_str(), &st) != 0) return "missing";
  if (S_ISREG(st.st_mode)) return "file";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISLNK(st.st_mode)) return "link";
  return "other";
}

std::vector<std::string> ScratchDir::List() const {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(path_)) {
    names.push_back(entry.path().lexically_relative(path_).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
}  // namespace stats

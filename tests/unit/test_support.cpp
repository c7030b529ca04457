#include "test_support.h"

#include <unistd.h>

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

std::string RecordingSystem::ReadProfileString(const std::string& modulePath,
                                               const std::string& section,
                                               const std::string& key,
                                               const std::string& fallback) {
  return real_->ReadProfileString(modulePath, section, key, fallback);
}

bool RecordingSystem::WriteProfileString(const std::string& modulePath,
                                         const std::string& section,
                                         const std::string& key,
                                         const std::string& value) {
  return real_->WriteProfileString(modulePath, section, key, value);
}

bool RecordingSystem::ReplaceFile(const std::string& source,
                                  const std::string& target) {
  if (failReplaceFile) return false;
  return real_->ReplaceFile(source, target);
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

ScratchDir::ScratchDir() {
  namespace fs = std::filesystem;
  previous_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "zmtcup-XXXXXX").string();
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

}  // namespace testing_support
}  // namespace stats

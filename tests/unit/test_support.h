#ifndef TESTS_UNIT_TEST_SUPPORT_H_
#define TESTS_UNIT_TEST_SUPPORT_H_

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace stats {
namespace testing_support {

// Records every message box instead of showing it and otherwise behaves
// like the real system. Installed for its lifetime.
class RecordingSystem : public System {
 public:
  RecordingSystem();
  ~RecordingSystem() override;

  void ShowMessage(const Message& message) override;
  void StartCompanion() override { ++companionStarts; }
  std::string FormatDateTime(const OleDateTime& value) override;
  std::string NativePath(const std::string& modulePath) override;
  FileRead ReadProfileValues(const std::string& modulePath,
                             const std::string& section,
                             std::vector<ProfileValue>* values) override;
  bool WriteProfileValues(const std::string& modulePath,
                          const std::string& section,
                          const std::vector<ProfileValue>& values) override;
  bool ReplaceFileContents(const std::string& nativePath,
                           const std::string& bytes) override;
  bool CreateEmptyFile(const std::string& nativePath) override;
  std::unique_ptr<OpenFile> OpenForWriting(const std::string& nativePath,
                                           WriteMode mode) override;
  bool EditSettings(SettingsDialogValues* values) override;
  bool StatRegularFile(const std::string& nativePath,
                       FileStamp* stamp) override;
  FileRead ReadRegularFile(const std::string& nativePath, std::string* bytes,
                           FileStamp* stamp) override;
  int64_t FileClockNow() override;
  int64_t FileTimeGranularity(const FileStamp& stamp) override;

  std::vector<Message> messages;
  int companionStarts = 0;
  // When set, FormatDateTime returns it for a valid value instead of the
  // locale's rendering.
  const char* fixedDateText = nullptr;
  // The setup dialog: every opening is recorded with the values it showed;
  // `editSettings` (when set) plays the operator and answers OK (true) or
  // Cancel. Unset, the dialog answers Cancel.
  std::vector<SettingsDialogValues> settingsDialogs;
  std::function<bool(SettingsDialogValues*)> editSettings;
  // When set, ReplaceFileContents fails without touching a file.
  bool failReplaceFile = false;
  // How often the settings file was read and written, one count per call
  // however many keys it carried.
  int profileReads = 0;
  int profileWrites = 0;

 private:
  System* real_;
};

// A fresh empty directory that the test works in (it becomes the current
// directory) and that is removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  // Writes `bytes` to `relative` (with "/" separators), folders created.
  void Write(const std::string& relative, const std::string& bytes) const;
  // The file's bytes; "<missing>" when it does not exist.
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Puts a folder, a FIFO or a symbolic link to `target` in place of a
  // file (folders above created).
  void MakeFolder(const std::string& relative) const;
  void MakeFifo(const std::string& relative) const;
  void MakeLink(const std::string& relative, const std::string& target) const;
  // What is there, not following a link: "file", "folder", "fifo", "link",
  // "other" or "missing".
  std::string KindOf(const std::string& relative) const;
  // Every name below the folder ("Plugins/KESTA.ini"), sorted.
  std::vector<std::string> List() const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace testing_support
}  // namespace stats

#endif  // TESTS_UNIT_TEST_SUPPORT_H_

#include "reports/ubn_report.h"

#include <cstdio>

#include "common/file_name.h"
#include "common/text_file.h"

namespace stats {
namespace {

bool WriteText(const std::string& path, const char* mode,
               const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return false;
  const std::string bytes = ToTextModeBytes(text);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace

std::string FormatCheckLine(const RefusedContact& c, Refusal reason) {
  const std::string stamp = FormatContactStamp(c.time);
  std::string line = "QSO: " + std::to_string(c.frequencyHz / 1000);
  for (const std::string* field :
       {&c.mode, &stamp, &c.stationCall, &c.rstSent, &c.exchSent, &c.call,
        &c.rstReceived, &c.exchReceived}) {
    line += "  " + *field;
  }
  line += reason == Refusal::kNoContestMode ? " No contest mode \n"
                                            : "No RX number\n";
  return line;
}

std::string UbnReport::FileNameFor(const std::string& ownCall) {
  return SafeFileNamePart(ownCall) + "-ubn.txt";
}

void UbnReport::Start(const std::string& nativeDirPrefix,
                      const std::string& ownCall) {
  path_ = nativeDirPrefix + FileNameFor(ownCall);
  open_ = WriteText(path_, "wb", "ZMT CUP UBN file " + ownCall + "\n\n");
}

void UbnReport::Append(const RefusedContact& contact, Refusal reason) {
  if (!open_) return;
  WriteText(path_, "ab", FormatCheckLine(contact, reason));
}

}  // namespace stats

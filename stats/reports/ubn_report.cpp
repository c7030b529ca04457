#include "reports/ubn_report.h"

#include "common/file_name.h"
#include "common/text_file.h"
#include "platform/platform.h"

namespace stats {
namespace {

// Never opens a folder, a FIFO or a device of the report's name.
bool WriteText(const std::string& path, System::WriteMode mode,
               const std::string& text) {
  return CurrentSystem().WriteRegularFile(path, ToTextModeBytes(text), mode);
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
  open_ = WriteText(path_, System::WriteMode::kTruncate,
                    "ZMT CUP UBN file " + ownCall + "\n\n");
}

void UbnReport::Append(const RefusedContact& contact, Refusal reason) {
  if (!open_) return;
  WriteText(path_, System::WriteMode::kAppend,
            FormatCheckLine(contact, reason));
}

}  // namespace stats

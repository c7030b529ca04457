#include "reports/ubn_report.h"

#include "common/file_name.h"
#include "common/text_file.h"
#include "platform/platform.h"

namespace stats {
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

void UbnReport::Start(System& system, const std::string& ownCall) {
  // The previous run's report is closed before its name is opened again.
  file_.reset();
  // Never opens a folder, a FIFO or a device of the report's name.
  file_ = system.OpenForWriting(FileNameFor(ownCall),
                                System::WriteMode::kTruncate);
  if (file_ &&
      !file_->Append(ToTextModeBytes("ZMT CUP UBN file " + ownCall + "\n\n"))) {
    file_.reset();
  }
}

void UbnReport::Append(const RefusedContact& contact, Refusal reason) {
  if (!file_) return;
  file_->Append(ToTextModeBytes(FormatCheckLine(contact, reason)));
}

}  // namespace stats

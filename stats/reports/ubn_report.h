#ifndef STATS_REPORTS_UBN_REPORT_H_
#define STATS_REPORTS_UBN_REPORT_H_

#include <memory>
#include <string>

#include "common/ole_date.h"
#include "platform/platform.h"
#include "scoring/ledger.h"

namespace stats {

// The fields of a refused contact as the host passed them.
struct RefusedContact {
  std::string stationCall;
  std::string call;
  OleDateTime time;
  uint32_t frequencyHz = 0;
  std::string mode;
  std::string rstSent;
  std::string rstReceived;
  std::string exchSent;
  std::string exchReceived;
};

// One check line, line feed included (before text-mode translation).
std::string FormatCheckLine(const RefusedContact& contact, Refusal reason);

// The check report of refused contacts, "<own call>-ubn.txt" in the current
// directory. Written as the C runtime's text mode writes on Windows, so
// every line ends in CR LF on every platform.
class UbnReport {
 public:
  // Starts the report afresh through `system`: creates or empties the file
  // and writes its title. When that fails, check lines are dropped until
  // the next Start.
  void Start(System& system, const std::string& ownCall);

  // Appends a check line; dropped before the first Start or when the report
  // could not be created.
  void Append(const RefusedContact& contact, Refusal reason);

  // The file name the report uses for an own call sign.
  static std::string FileNameFor(const std::string& ownCall);

 private:
  // Held open from one reset to the next: opening the file for every line
  // would cost far more than the line.
  std::unique_ptr<System::OpenFile> file_;
};

}  // namespace stats

#endif  // STATS_REPORTS_UBN_REPORT_H_

#ifndef HOST_COMMITTEE_PARTICIPANT_REPORT_H_
#define HOST_COMMITTEE_PARTICIPANT_REPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// One contact of the participant's log in a section of its report; all
// texts UTF-8.
struct ReportLine {
  std::size_t contact = 0;  // in the log, from 0
  std::string what;         // "QQ2BXB → QQ2BBB", "16 → 29", ...
  // The other log's line that shows it (its time, band, mode, call and
  // exchanges as logged); empty when the other log has none.
  std::string evidence;
};

struct ReportSection {
  std::string id;     // for the page: "incorrect-calls"
  std::string title;  // "Incorrect calls (call logged → correct call)"
  std::vector<ReportLine> lines;
};

// What a participant is sent about its log: the scores, the clock and the
// multipliers lost, then every removed contact by reason, the unique
// calls, and the stations that miscopied its call.
struct ParticipantReport {
  std::string call;  // UTF-8
  std::vector<std::pair<std::string, std::string>> summary;  // label, value
  std::vector<ReportSection> sections;  // only those with lines
  int64_t removed = 0;                  // contacts left out of the score
};

// The report of one readable log (an index into report.logs).
ParticipantReport MakeParticipantReport(const CommitteeReport& report,
                                        std::size_t log);

// The report as plain text ready to send: UTF-8, LF line ends.
std::string ParticipantText(const CommitteeReport& report, std::size_t log);

// Its file name beside the check page: "report-NNNN-CALL.txt".
std::string ParticipantTextName(const CommitteeReport& report,
                                std::size_t log);

// "#12 2026-12-05 10:00 20 CW QQ2BXB 29": a contact as its log has it.
std::string ContactText(const CheckContact& contact, std::size_t index);

// "+1 h 2 min 5 s", "0 (none found)": a clock offset.
std::string OffsetText(int32_t seconds);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_PARTICIPANT_REPORT_H_

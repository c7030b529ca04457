#ifndef HOST_REPORT_OPERATOR_REPORT_H_
#define HOST_REPORT_OPERATOR_REPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logs/report_log.h"
#include "plugin/contact.h"
#include "plugin/results_table.h"
#include "report/check_report_text.h"
#include "report/scoring_module.h"

namespace zmtcup {
namespace report {

// Accepted contacts of one clock hour (UTC).
struct HourActivity {
  int64_t start = 0;            // seconds, see civil_time.h
  std::vector<int32_t> byBand;  // in the order of OperatorReport::bands
  int32_t cw = 0, ssb = 0, bpsk = 0;
};

// The module's result after the contacts up to the end of an hour; the last
// point is the whole log's result.
struct ScorePoint {
  int64_t end = 0;  // seconds; the end of the hour, or the last contact
  bool wholeLog = false;
  int32_t score = 0, points = 0, zmtMults = 0, ituMults = 0;
};

enum class MultiplierKind { kZmt, kItu };

// A contact that the module's call check, asked just before the contact was
// handed over, announced as a new multiplier (result 2), and that the
// module then accepted.
struct NewMultiplier {
  std::size_t record = 0;  // from 1, in log order
  bool hasTime = false;
  int64_t time = 0;
  std::string call, band, mode;
  MultiplierKind kind = MultiplierKind::kItu;
  // What the multiplier counts: the member number for a club member, the
  // ITU zone for any other station; the exchange the call check expects.
  std::string key;
  std::string message;  // the module's text, code page 1251
};

// The most accepted contacts inside any window of `minutes` minutes, and
// the times of the first and last contact of the earliest such window.
struct BestRate {
  int minutes = 0;
  int32_t contacts = 0;
  int64_t first = 0, last = 0;
};

// A stretch of operating: contacts no more than a break apart.
struct OnPeriod {
  int64_t start = 0, end = 0;  // the first and the last contact's time
  int32_t contacts = 0;
};

// Why the module refused a contact, from the end of its check line.
enum class RefusalReason { kNoContestMode, kNoExchange, kOther };

// A contact the module refused, paired with the check line it wrote for
// it: the module writes one line per refused contact, in log order.
struct RefusedContact {
  std::size_t record = 0;
  bool hasTime = false;
  int64_t time = 0;
  std::string call, band, mode;
  RefusalReason reason = RefusalReason::kOther;
  std::string line;  // the check line, code page 1251; empty when missing
};

// A gap between contacts of at least this long is a break.
constexpr int64_t kBreakSeconds = 30 * 60;

// A contact the call check answered as a repeat (0): the same call, band
// and mode is already in the module's ledger.
struct Repeat {
  std::size_t record = 0;
  std::size_t firstRecord = 0;  // the accepted contact it repeats
  bool hasTime = false;
  int64_t time = 0;
  std::string call, band, mode;
  bool accepted = false;
};

struct OperatorReport {
  std::string logPath;
  OwnStation own;
  std::string resultsText;         // as the module returned it (code page 1251)
  ResultsTable results;            // read back from resultsText
  std::vector<std::string> bands;  // the results' band rows, in their order
  std::size_t contactsRead = 0, accepted = 0, refused = 0;
  std::size_t acceptedWithoutTime = 0;
  // The earliest and latest contact times; no hourly charts when they lie
  // more than a month apart (`hours` empty, one whole-log score point).
  int64_t firstTime = 0, lastTime = 0;
  bool hoursLeftOut = false;
  std::vector<HourActivity> hours;  // every hour from the first to the last
  std::vector<ScorePoint> scoreOverTime;
  std::vector<NewMultiplier> newMultipliers;
  std::string checkReportName;
  std::vector<RefusalGroup> refusals;
  std::vector<RefusedContact> refusedContacts;
  std::vector<Repeat> repeats;
  // Over the accepted contacts with a time: the best 60 and 10 minutes
  // (empty without such contacts), and the stretches between breaks.
  std::vector<BestRate> bestRates;
  std::vector<OnPeriod> onPeriods;
  // What reading the log warned about (file, record, line, field).
  std::vector<std::string> warnings;
  // Contacts without ITUZ handed over in zone 0: "LOG record 3 (CALL)".
  std::vector<std::string> zoneZero;
};

// Builds the report of one log through the module: one run over the timed
// contacts with the results asked at each hour's end, then the whole log
// with the call check before each contact; the check report is that last
// run's.
// False with a message when the module's results cannot be read.
bool BuildOperatorReport(const ReportLog& log, const OwnStation& own,
                         ScoringModule* module, OperatorReport* report,
                         std::string* error);

// The own station of an ADIF log from its own records, as zmtcup score
// takes it without options: false with the reason when the log lacks the
// call, zone or region. The contest date is the earliest contact.
bool OwnStationOfLog(const ReportLog& log, OwnStation* own, std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_OPERATOR_REPORT_H_

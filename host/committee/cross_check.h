#ifndef HOST_COMMITTEE_CROSS_CHECK_H_
#define HOST_COMMITTEE_CROSS_CHECK_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// One contact as the cross-check sees it.
struct CheckContact {
  std::string call;  // worked call sign
  std::string band;  // the logger's band text ("20")
  std::string mode;  // the logger's mode ("CW", "SSB", "BPSK63", ...)
  std::string exchSent;
  std::string exchReceived;
  bool hasTime = false;
  int64_t time = 0;  // seconds, see civil_time.h
  // The worked station's region and ITU zone as this log holds them (empty,
  // 0: not known).
  std::string region;
  int32_t zone = 0;
};

struct CheckLog {
  std::string call;  // the station that kept the log
  std::vector<CheckContact> contacts;
  // What the station's log says of itself (empty, 0: not known); its member
  // number is what it sends as its exchange.
  std::string ownRegion;
  int32_t ownZone = 0;
  // A later log of the same station takes this one's place in the matching.
  bool superseded = false;
};

struct CrossCheckOptions {
  int64_t windowSeconds = 5 * 60;
  int64_t maxShiftSeconds = 60 * 60;
  // The contest period: a contact whose time, its log's clock corrected,
  // is before periodStart or at or after periodEnd takes no part in the
  // matching.
  bool hasPeriod = false;
  int64_t periodStart = 0;
  int64_t periodEnd = 0;
};

enum class Verdict : uint8_t {
  kUnverifiable,  // the worked station sent no log, or the contact has no time
  kConfirmed,
  kNotInLog,
  kBustedCall,
  kTimeShift,
  // The other log has the contact on another band, or in another mode, and
  // this side is the one at fault; the other side's contact is confirmed.
  kWrongBand,
  kWrongMode,
  // A second contact of the same call, band and mode that the other log
  // does not have twice.
  kDuplicate,
  // The call is in no other log and is not a participant.
  kUnique,
  // Outside the contest period.
  kOutOfPeriod,
};

// Which side of a busted call miscopied a call: this log the worked
// station's, or the other log this log's station's.
enum class Miscopied : uint8_t { kNone, kByThisLog, kByOtherLog };

// The cross-check's answer for one contact. A confirmed, busted or shifted
// contact names its counterpart in the other log.
struct ContactVerdict {
  Verdict verdict = Verdict::kUnverifiable;
  // The exchange received differs from what the other station logged as
  // sent; a finding of its own beside the verdict.
  bool exchangeMismatch = false;
  // The worked station's region or zone as this log holds it differs from
  // what that station's own log says of itself; its member number (an
  // exchange that is a member number) from what it logged as sent.
  bool regionMismatch = false;
  bool zoneMismatch = false;
  bool memberMismatch = false;
  // For a busted call, the side that miscopied.
  Miscopied miscopied = Miscopied::kNone;
  int32_t partnerLog = -1;
  int32_t partnerContact = -1;
  // This contact's time minus the counterpart's.
  int32_t shiftSeconds = 0;
};

struct CrossCheck {
  // One verdict per contact, by log and contact, in the input's order.
  std::vector<std::vector<ContactVerdict>> verdicts;
  // For each log, the log that takes its place in the matching when two
  // logs name the same station (the first of them that is not superseded);
  // its own index if none.
  std::vector<int32_t> primaryLog;
  // For each log, its clock's offset found from its matched contacts: its
  // times minus the true ones, in seconds (0 when none was found).
  std::vector<int32_t> clockOffsetSeconds;
};

// Cross-checks every contact against the logs of the other stations; see
// cross_check.cpp for the rules. Memory grows with the number of contacts.
CrossCheck CrossCheckLogs(const std::vector<CheckLog>& logs,
                          const CrossCheckOptions& options);

// Counts of one log's verdicts, as the results page shows them.
struct CheckCounts {
  int32_t confirmed = 0;  // confirmed with the exchange as sent
  int32_t notInLog = 0;
  int32_t bustedCall = 0;
  int32_t exchangeMismatch = 0;
  int32_t timeShift = 0;
  int32_t unverifiable = 0;
  int32_t wrongBand = 0;
  int32_t wrongMode = 0;
  int32_t duplicate = 0;
  int32_t unique = 0;
  int32_t outOfPeriod = 0;
  int32_t regionMismatch = 0;
  int32_t zoneMismatch = 0;
  int32_t memberMismatch = 0;
};
CheckCounts CountVerdicts(const std::vector<ContactVerdict>& verdicts);

// Whether two exchanges say the same: outer blanks dropped, letters
// compared without case, all-digit exchanges compared as numbers (029 and
// 29 are the same zone).
bool SameExchange(const std::string& a, const std::string& b);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CROSS_CHECK_H_

#ifndef HOST_COMMITTEE_CHECKED_SCORE_H_
#define HOST_COMMITTEE_CHECKED_SCORE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "committee/cross_check.h"
#include "logs/report_log.h"
#include "plugin/results_table.h"
#include "report/scoring_module.h"

namespace zmtcup {
namespace report {

// The contest's rules for what the cross-check costs a log.
struct ScoringPolicy {
  // A call in no other log and of no participant is removed too; by
  // default it stays, since the other station may simply have sent no log.
  bool removeUnique = false;
  // How many contacts' worth of points each not-in-log contact and each
  // call busted by the log costs on top of its removal.
  int32_t penaltyContacts = 0;
};

// Why a contact leaves the checked score; kKept when it stays.
enum class Removal : uint8_t {
  kKept,
  kNotInLog,
  kBustedCall,  // this log miscopied the call
  kWrongBand,
  kWrongMode,
  kDuplicate,
  kUnique,
  kOutOfPeriod,
  kWrongExchange,  // the exchange (the member number) received
  kWrongRegion,
  kWrongZone,
};

// The first reason, in the order above, for which the policy removes a
// contact with this verdict.
Removal RemovalOf(const ContactVerdict& verdict, const ScoringPolicy& policy);

// Whether a removal also draws the penalty.
bool Penalized(Removal removal);

// A short name of the reason ("not in log"), as the reports print it.
const char* RemovalName(Removal removal);

// One log scored again through the module with the contacts that fail
// the check removed.
struct CheckedScore {
  bool scored = false;
  std::string notScored;  // why not, when not
  ResultsTable results;   // the module's answer for the contacts kept
  int32_t removed = 0;    // contacts left out
  int32_t penalized = 0;  // of them, not in log and busted by this log
  // What one contact is worth to this log: its checked points per
  // accepted contact, rounded half up, times its checked multipliers.
  int32_t contactWorth = 0;
  int64_t penalty = 0;  // penalized * penaltyContacts * contactWorth
  int64_t score = 0;    // results.score less the penalty, never below 0
};

// Scores `log` again through `module`: a reset with the own station of the
// log, then every contact whose verdict the policy keeps. `verdicts` holds
// one verdict per contact of the log, in its order.
void ScoreChecked(const ReportLog& log,
                  const std::vector<ContactVerdict>& verdicts,
                  const ScoringPolicy& policy, ScoringModule* module,
                  CheckedScore* checked);

// Claimed minus checked, in tenths of a per cent of the claimed score (0
// when nothing was claimed); rounded half up.
int64_t ReductionTenths(int64_t claimed, int64_t checked);

// Removed contacts in tenths of a per cent of all contacts, rounded half up.
int64_t ErrorRateTenths(int64_t removed, int64_t contacts);

// The policy in force, in one paragraph of plain text, as the results
// print it at their top.
std::string PolicyText(const ScoringPolicy& policy);

// "12.5": tenths as a decimal.
std::string Tenths(int64_t tenths);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CHECKED_SCORE_H_

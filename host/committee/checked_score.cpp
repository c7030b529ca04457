#include "committee/checked_score.h"

#include "report/operator_report.h"

namespace zmtcup {
namespace report {
namespace {

// a / b rounded half up, for a >= 0 and b > 0.
int64_t RoundedRatio(int64_t a, int64_t b) { return (2 * a + b) / (2 * b); }

}  // namespace

Removal RemovalOf(const ContactVerdict& v, const ScoringPolicy& policy) {
  switch (v.verdict) {
    case Verdict::kNotInLog:
      return Removal::kNotInLog;
    case Verdict::kBustedCall:
      // A bust of this log's own call by the other station costs this log
      // nothing: it copied the other call right.
      if (v.miscopied != Miscopied::kByOtherLog) return Removal::kBustedCall;
      break;
    case Verdict::kWrongBand:
      return Removal::kWrongBand;
    case Verdict::kWrongMode:
      return Removal::kWrongMode;
    case Verdict::kDuplicate:
      return Removal::kDuplicate;
    case Verdict::kUnique:
      if (policy.removeUnique) return Removal::kUnique;
      break;
    case Verdict::kOutOfPeriod:
      return Removal::kOutOfPeriod;
    default:
      break;
  }
  // The member number is what a member sends as its exchange.
  if (v.exchangeMismatch || v.memberMismatch) return Removal::kWrongExchange;
  if (v.regionMismatch) return Removal::kWrongRegion;
  if (v.zoneMismatch) return Removal::kWrongZone;
  return Removal::kKept;
}

bool Penalized(Removal removal) {
  return removal == Removal::kNotInLog || removal == Removal::kBustedCall;
}

const char* RemovalName(Removal removal) {
  switch (removal) {
    case Removal::kNotInLog:
      return "not in log";
    case Removal::kBustedCall:
      return "incorrect call";
    case Removal::kWrongBand:
      return "wrong band";
    case Removal::kWrongMode:
      return "wrong mode";
    case Removal::kDuplicate:
      return "duplicate";
    case Removal::kUnique:
      return "unique call";
    case Removal::kOutOfPeriod:
      return "outside the contest period";
    case Removal::kWrongExchange:
      return "incorrect exchange";
    case Removal::kWrongRegion:
      return "incorrect region";
    case Removal::kWrongZone:
      return "incorrect zone";
    case Removal::kKept:
      break;
  }
  return "kept";
}

void ScoreChecked(const ReportLog& log,
                  const std::vector<ContactVerdict>& verdicts,
                  const ScoringPolicy& policy, ScoringModule* module,
                  CheckedScore* checked) {
  *checked = CheckedScore();
  if (verdicts.size() != log.contacts.size()) {
    checked->notScored = "the log changed while it was checked";
    return;
  }
  OwnStation own;
  std::string reason;
  if (!OwnStationOfLog(log, &own, &reason)) {
    checked->notScored = reason;
    return;
  }
  module->Reset(own);
  for (std::size_t i = 0; i < log.contacts.size(); ++i) {
    const Removal removal = RemovalOf(verdicts[i], policy);
    if (removal == Removal::kKept) {
      module->Add(own.call, log.contacts[i]);
      continue;
    }
    ++checked->removed;
    if (Penalized(removal)) ++checked->penalized;
  }
  int score = 0;
  const std::string text = module->Result(&score);
  if (!ParseResultsText(text, &checked->results, &reason)) {
    checked->notScored = "the module's answer cannot be read: " + reason;
    return;
  }
  const ResultsTable& t = checked->results;
  if (t.total.qsos > 0) {
    checked->contactWorth = static_cast<int32_t>(
        RoundedRatio(t.points, t.total.qsos) * (t.zmtMults + t.ituMults));
  }
  checked->penalty = int64_t{checked->penalized} * policy.penaltyContacts *
                     checked->contactWorth;
  checked->score = t.score > checked->penalty ? t.score - checked->penalty : 0;
  checked->scored = true;
}

int64_t ReductionTenths(int64_t claimed, int64_t checked) {
  if (claimed <= 0) return 0;
  const int64_t lost = claimed - checked;
  return lost >= 0 ? RoundedRatio(lost * 1000, claimed)
                   : -RoundedRatio(-lost * 1000, claimed);
}

int64_t ErrorRateTenths(int64_t removed, int64_t contacts) {
  return contacts > 0 ? RoundedRatio(removed * 1000, contacts) : 0;
}

std::string PolicyText(const ScoringPolicy& policy) {
  std::string text =
      "Checked score: each log scored again by the contest module without "
      "its contacts not in the other log, calls it busted, contacts on the "
      "wrong band or in the wrong mode, duplicates the other log does not "
      "confirm, exchanges, regions and zones it copied wrong, and contacts "
      "outside the contest period. Unique calls are ";
  text += policy.removeUnique ? "removed" : "kept";
  text += ". Penalty: ";
  if (policy.penaltyContacts == 0) {
    text += "none beyond the removal.";
  } else {
    text += std::to_string(policy.penaltyContacts) +
            (policy.penaltyContacts == 1 ? " contact's" : " contacts'") +
            " worth for each contact not in log and each busted call; a "
            "contact's worth is the log's checked points per contact, "
            "rounded, times its checked multipliers.";
  }
  return text;
}

std::string Tenths(int64_t tenths) {
  const int64_t size = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." +
         std::to_string(size % 10);
}

}  // namespace report
}  // namespace zmtcup

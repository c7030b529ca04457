/*
 * Builds the committee's JSON document from a finished CommitteeReport. CommitteeJson walks
 * report.logs once and writes each unreadable log as its path and error. Each readable log gets
 * its claimed and checked scores, check counts, findings and intake. It then adds the ranking
 * groups, the missing and costliest logs, and the run's window and policy settings. Findings reads
 * the same cross-check data the check pages use, through the log's checkLog index into checkLogs
 * and check.verdicts, and numbers contacts from 1. The document is dumped with two-space
 * indentation and a trailing newline.
 */
#include "committee/committee_json.h"

#include "committee/contest_findings.h"
#include "committee/intake_json.h"

#include "report/civil_time.h"
#include "report/html_page.h"
#include "report/results_json.h"

namespace zmtcup {
namespace report {
namespace {

// Only these six tallies of CheckCounts reach each log's "check" object, one key per field.
Json Counts(const CheckCounts& c) {
  return Json{
      {"confirmed", c.confirmed},   {"notInLog", c.notInLog},
      {"bustedCall", c.bustedCall}, {"exchangeMismatch", c.exchangeMismatch},
      {"timeShift", c.timeShift},   {"unverifiable", c.unverifiable}};
}

// kUnverifiable breaks out to the final return, so it, and any value not listed, comes out as
// "unverifiable".
const char* VerdictName(Verdict v) {
  switch (v) {
    case Verdict::kConfirmed:
      return "confirmed";
    case Verdict::kNotInLog:
      return "notInLog";
    case Verdict::kBustedCall:
      return "bustedCall";
    case Verdict::kTimeShift:
      return "timeShift";
    case Verdict::kWrongBand:
      return "wrongBand";
    case Verdict::kWrongMode:
      return "wrongMode";
    case Verdict::kDuplicate:
      return "duplicate";
    case Verdict::kUnique:
      return "unique";
    case Verdict::kOutOfPeriod:
      return "outOfPeriod";
    case Verdict::kUnverifiable:
      break;
  }
  return "unverifiable";
}

// Lists one object per contact of this log that has a finding. Indexes checkLogs and
// check.verdicts by log.checkLog unchecked, so it is only called for readable logs, after
// CommitteeJson has skipped the unreadable ones.
Json Findings(const CommitteeReport& r, const CommitteeLog& log) {
  const CheckLog& check = r.checkLogs[static_cast<std::size_t>(log.checkLog)];
  const auto& verdicts =
      r.check.verdicts[static_cast<std::size_t>(log.checkLog)];
  Json findings = Json::array();
  // verdicts[i] and check.contacts[i] describe the same contact, so both vectors are read with one
  // index.
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const ContactVerdict& v = verdicts[i];
    const Removal removal = RemovalOf(v, r.policy);
    // A finding is any verdict other than confirmed or unverifiable, any of the four mismatch
    // flags, or a removal. For example, a confirmed contact with only zoneMismatch set is listed,
    // with removed false unless the policy removes it.
    const bool finding =
        (v.verdict != Verdict::kConfirmed &&
         v.verdict != Verdict::kUnverifiable) ||
        v.exchangeMismatch || v.regionMismatch || v.zoneMismatch ||
        v.memberMismatch || removal != Removal::kKept;
    if (!finding) continue;
    const CheckContact& c = check.contacts[i];
    Json f{{"contact", i + 1},
           {"time", TimeJson(c.hasTime, c.time)},
           {"band", Utf8Of(c.band)},
           {"mode", Utf8Of(c.mode)},
           {"call", Utf8Of(c.call)},
           {"verdict", VerdictName(v.verdict)},
           {"exchangeMismatch", v.exchangeMismatch},
           {"regionMismatch", v.regionMismatch},
           {"zoneMismatch", v.zoneMismatch},
           {"memberMismatch", v.memberMismatch},
           {"removed", removal != Removal::kKept}};
    // A kept contact has no removal key at all, only removed false.
    if (removal != Removal::kKept) f["removal"] = RemovalName(removal);
    // Only a non-negative partnerLog names another log; without one no otherLog, region or zone
    // comparison is written.
    if (v.partnerLog >= 0) {
      const CheckLog& other =
          r.checkLogs[static_cast<std::size_t>(v.partnerLog)];
      f["otherLog"] = Utf8Of(other.call);
      // The value this log holds beside the one the other station's own
      // log gives of itself.
      if (v.regionMismatch) {
        f["regionLogged"] = Utf8Of(c.region);
        f["otherRegion"] = Utf8Of(other.ownRegion);
      }
      if (v.zoneMismatch) {
        f["zoneLogged"] = c.zone;
        f["otherZone"] = other.ownZone;
      }
    }
    // Fields of the partner's own contact need both indices. shiftSeconds is written whenever such
    // a contact exists, not only for time shifts.
    if (v.partnerLog >= 0 && v.partnerContact >= 0) {
      const CheckContact& other =
          r.checkLogs[static_cast<std::size_t>(v.partnerLog)]
              .contacts[static_cast<std::size_t>(v.partnerContact)];
      f["otherContact"] = v.partnerContact + 1;
      f["otherTime"] = TimeJson(other.hasTime, other.time);
      f["shiftSeconds"] = v.shiftSeconds;
      // Any miscopied value other than kByOtherLog is written as "thisLog".
      if (v.verdict == Verdict::kBustedCall) {
        f["miscopiedBy"] =
            v.miscopied == Miscopied::kByOtherLog ? "otherLog" : "thisLog";
        f["otherLoggedCall"] = Utf8Of(other.call);
      }
      // Exchange and member mismatches both show what this log received beside what the partner
      // logged as sent.
      if (v.exchangeMismatch || v.memberMismatch) {
        f["exchangeReceived"] = Utf8Of(c.exchReceived);
        f["otherSent"] = Utf8Of(other.exchSent);
      }
    }
    findings.push_back(f);
  }
  return findings;
}

}  // namespace

std::string CommitteeJson(const CommitteeReport& r) {
  Json logs = Json::array();
  for (const CommitteeLog& log : r.logs) {
    Json entry{{"path", Utf8OfName(log.path)}, {"readable", log.readable}};
    // An unreadable log gets only path, readable and error, and skips every field that needs
    // checkLog.
    if (!log.readable) {
      entry["error"] = Utf8OfName(log.error);
      logs.push_back(entry);
      continue;
    }
    // Any kind other than kCabrillo is written as "adif".
    entry["kind"] = log.kind == LogKind::kCabrillo ? "cabrillo" : "adif";
    entry["call"] = Utf8Of(log.call);
    entry["category"] = Utf8Of(log.category);
    entry["contacts"] = log.contactsRead;
    entry["scored"] = log.scored;
    if (log.scored) {
      entry["accepted"] = log.accepted;
      entry["refused"] = log.refused;
      entry["results"] = ResultsJson(log.results);
    } else {
      entry["notScored"] = Utf8OfName(log.notScored);
    }
    entry["warnings"] = Json::array();
    for (const std::string& warning : log.warnings)
      entry["warnings"].push_back(Utf8OfName(warning));
    // Both scores are null, not zero, when the log was not scored or not checked, so a real score
    // of 0 stays distinguishable.
    entry["claimedScore"] =
        log.scored ? Json(log.results.score) : Json(nullptr);
    entry["checkedScore"] =
        log.checked.scored ? Json(log.checked.score) : Json(nullptr);
    // Percentages come in tenths and are divided by 10.0: 123 tenths is written as 12.3. The error
    // rate sets removed contacts against all contacts read.
    if (log.checked.scored) {
      const int64_t contacts = static_cast<int64_t>(log.contactsRead);
      entry["reductionPercent"] =
          ReductionTenths(log.results.score, log.checked.score) / 10.0;
      entry["removed"] = log.checked.removed;
      entry["errorRatePercent"] =
          ErrorRateTenths(log.checked.removed, contacts) / 10.0;
      entry["penalty"] = log.checked.penalty;
      entry["checkedResults"] = ResultsJson(log.checked.results);
    } else if (log.scored) {
      entry["notChecked"] = Utf8OfName(log.checked.notScored);
    }
    const std::size_t checkLog = static_cast<std::size_t>(log.checkLog);
    // A checkLog past the end of clockOffsetSeconds writes 0 instead of reading outside the
    // vector.
    entry["clockOffsetSeconds"] =
        checkLog < r.check.clockOffsetSeconds.size()
            ? r.check.clockOffsetSeconds[checkLog]
            : 0;
    entry["check"] = Counts(log.counts);
    entry["findings"] = Findings(r, log);
    entry["intake"] = LogIntakeJson(r, log);
    logs.push_back(entry);
  }
  Json ranking = Json::array();
  for (const RankGroup& group : r.ranking) {
    Json calls = Json::array();
    for (std::size_t k = 0; k < group.logs.size(); ++k) {
      // group.logs holds indices into r.logs, and group.places runs beside it, so tied logs show
      // the same place.
      const CommitteeLog& log = r.logs[group.logs[k]];
      calls.push_back(Json{{"place", group.places[k]},
                           {"call", Utf8Of(log.call)},
                           {"score", RankedScore(log)},
                           {"claimedScore", log.results.score}});
    }
    ranking.push_back(Json{
        {"category",
         group.category.empty() ? Json(nullptr) : Json(Utf8Of(group.category))},
        {"logs", calls}});
  }
  Json missing = Json::array();
  for (const MissingLog& m : MissingLogs(r, kMissingLogMinimum))
    missing.push_back(Json{{"call", Utf8Of(m.call)}, {"workedBy", m.workedBy}});
  Json costly = Json::array();
  for (const CostlyLog& c : CostliestLogs(r, kCostliestShown)) {
    costly.push_back(Json{{"call", Utf8Of(r.checkLogs[c.checkLog].call)},
                          {"notInLog", c.notInLog},
                          {"busted", c.busted}});
  }
  Json doc{{"windowSeconds", r.options.windowSeconds},
           {"maxShiftSeconds", r.options.maxShiftSeconds},
           {"policy",
            {{"removeUnique", r.policy.removeUnique},
             {"penaltyContacts", r.policy.penaltyContacts},
             {"text", PolicyText(r.policy)}}},
           {"intake", CommitteeIntakeJson(r)},
           {"ranking", ranking},
           {"missingLogMinimum", kMissingLogMinimum},
           {"missingLogs", missing},
           {"costliestLogs", costly},
           {"logs", logs}};
  return doc.dump(2) + "\n";
}

}  // namespace report
}  // namespace zmtcup

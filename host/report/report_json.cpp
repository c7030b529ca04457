#include "report_json.h"

#include <nlohmann/json.hpp>

#include "civil_time.h"
#include "html_page.h"

namespace zmtcup {
namespace report {
namespace {

using Json = nlohmann::ordered_json;

Json Row(const ResultsRow& row) {
  return Json{{"band", Utf8Of(row.band)}, {"qsos", row.qsos},
              {"points", row.points},     {"zmt", row.zmtMults},
              {"itu", row.ituMults},      {"cw", row.cwQsos},
              {"ssb", row.ssbQsos}};
}

Json Results(const ResultsTable& t) {
  Json bands = Json::array();
  for (const ResultsRow& row : t.bands) bands.push_back(Row(row));
  return Json{{"contestDate", Utf8Of(t.contestDate)},
              {"ownCall", Utf8Of(t.ownCall)},
              {"bands", bands},
              {"total", Row(t.total)},
              {"points", t.points},
              {"zmt", t.zmtMults},
              {"itu", t.ituMults},
              {"score", t.score}};
}

Json Time(bool hasTime, int64_t time) {
  return hasTime ? Json(FormatMinute(time)) : Json(nullptr);
}

Json Counts(const CheckCounts& c) {
  return Json{
      {"confirmed", c.confirmed},   {"notInLog", c.notInLog},
      {"bustedCall", c.bustedCall}, {"exchangeMismatch", c.exchangeMismatch},
      {"timeShift", c.timeShift},   {"unverifiable", c.unverifiable}};
}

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
    case Verdict::kUnverifiable:
      break;
  }
  return "unverifiable";
}

Json Findings(const CommitteeReport& r, const CommitteeLog& log) {
  const CheckLog& check = r.checkLogs[static_cast<std::size_t>(log.checkLog)];
  const auto& verdicts =
      r.check.verdicts[static_cast<std::size_t>(log.checkLog)];
  Json findings = Json::array();
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const ContactVerdict& v = verdicts[i];
    const bool finding = v.verdict == Verdict::kNotInLog ||
                         v.verdict == Verdict::kBustedCall ||
                         v.verdict == Verdict::kTimeShift || v.exchangeMismatch;
    if (!finding) continue;
    const CheckContact& c = check.contacts[i];
    Json f{{"contact", i + 1},
           {"time", Time(c.hasTime, c.time)},
           {"band", Utf8Of(c.band)},
           {"mode", Utf8Of(c.mode)},
           {"call", Utf8Of(c.call)},
           {"verdict", VerdictName(v.verdict)},
           {"exchangeMismatch", v.exchangeMismatch},
           {"otherLog",
            Utf8Of(r.checkLogs[static_cast<std::size_t>(v.partnerLog)].call)}};
    if (v.partnerContact >= 0) {
      const CheckContact& other =
          r.checkLogs[static_cast<std::size_t>(v.partnerLog)]
              .contacts[static_cast<std::size_t>(v.partnerContact)];
      f["otherContact"] = v.partnerContact + 1;
      f["otherTime"] = Time(other.hasTime, other.time);
      f["shiftSeconds"] = v.shiftSeconds;
      if (v.verdict == Verdict::kBustedCall) {
        f["miscopiedBy"] =
            v.miscopied == Miscopied::kByOtherLog ? "otherLog" : "thisLog";
        f["otherLoggedCall"] = Utf8Of(other.call);
      }
      if (v.exchangeMismatch) {
        f["exchangeReceived"] = Utf8Of(c.exchReceived);
        f["otherSent"] = Utf8Of(other.exchSent);
      }
    }
    findings.push_back(f);
  }
  return findings;
}

}  // namespace

std::string OperatorJson(const OperatorReport& r) {
  const bool hasTimes = !r.hours.empty() || r.hoursLeftOut;
  Json bands = Json::array();
  for (const std::string& b : r.bands) bands.push_back(Utf8Of(b));
  Json hours = Json::array();
  for (const HourActivity& h : r.hours) {
    hours.push_back(Json{{"start", FormatMinute(h.start)},
                         {"byBand", h.byBand},
                         {"cw", h.cw},
                         {"ssb", h.ssb},
                         {"bpsk63", h.bpsk}});
  }
  Json score = Json::array();
  for (const ScorePoint& p : r.scoreOverTime) {
    // A log without a time has one point, the whole log, at no hour.
    score.push_back(Json{
        {"end", r.hours.empty() ? Json(nullptr) : Json(FormatMinute(p.end))},
        {"wholeLog", p.wholeLog},
        {"score", p.score},
        {"points", p.points},
        {"zmt", p.zmtMults},
        {"itu", p.ituMults}});
  }
  Json mults = Json::array();
  for (const NewMultiplier& m : r.newMultipliers) {
    mults.push_back(
        Json{{"record", m.record},
             {"time", Time(m.hasTime, m.time)},
             {"call", Utf8Of(m.call)},
             {"band", Utf8Of(m.band)},
             {"mode", Utf8Of(m.mode)},
             {"kind", m.kind == MultiplierKind::kZmt ? "ZMT" : "ITU"},
             {"message", Utf8Of(m.message)}});
  }
  Json refused = Json::array();
  for (const RefusalGroup& g : r.refusals) {
    Json lines = Json::array();
    for (const std::string& line : g.lines) lines.push_back(Utf8Of(line));
    refused.push_back(Json{{"reason", Utf8Of(g.reason)}, {"lines", lines}});
  }
  Json repeats = Json::array();
  for (const Repeat& p : r.repeats) {
    repeats.push_back(Json{{"record", p.record},
                           {"repeats", p.firstRecord},
                           {"time", Time(p.hasTime, p.time)},
                           {"call", Utf8Of(p.call)},
                           {"band", Utf8Of(p.band)},
                           {"mode", Utf8Of(p.mode)}});
  }
  Json warnings = Json::array();
  for (const std::string& w : r.warnings) warnings.push_back(Utf8OfName(w));
  Json doc{
      {"log", Utf8OfName(r.logPath)},
      {"ownCall", Utf8Of(r.own.call)},
      {"resultsText", Utf8Of(r.resultsText)},
      {"results", Results(r.results)},
      {"contactsRead", r.contactsRead},
      {"accepted", r.accepted},
      {"refused", r.refused},
      {"acceptedWithoutTime", r.acceptedWithoutTime},
      {"firstTime", hasTimes ? Json(FormatMinute(r.firstTime)) : Json(nullptr)},
      {"lastTime", hasTimes ? Json(FormatMinute(r.lastTime)) : Json(nullptr)},
      {"hoursLeftOut", r.hoursLeftOut},
      {"bands", bands},
      {"hours", hours},
      {"scoreOverTime", score},
      {"newMultipliers", mults},
      {"checkReport", Utf8OfName(r.checkReportName)},
      {"refusedByReason", refused},
      {"repeats", repeats},
      {"warnings", warnings}};
  return doc.dump(2) + "\n";
}

std::string CommitteeJson(const CommitteeReport& r) {
  Json logs = Json::array();
  for (const CommitteeLog& log : r.logs) {
    Json entry{{"path", Utf8OfName(log.path)}, {"readable", log.readable}};
    if (!log.readable) {
      entry["error"] = Utf8OfName(log.error);
      logs.push_back(entry);
      continue;
    }
    entry["kind"] = log.kind == LogKind::kCabrillo ? "cabrillo" : "adif";
    entry["call"] = Utf8Of(log.call);
    entry["category"] = Utf8Of(log.category);
    entry["contacts"] = log.contactsRead;
    entry["scored"] = log.scored;
    if (log.scored) {
      entry["accepted"] = log.accepted;
      entry["refused"] = log.refused;
      entry["results"] = Results(log.results);
    } else {
      entry["notScored"] = Utf8OfName(log.notScored);
    }
    entry["warnings"] = Json::array();
    for (const std::string& warning : log.warnings)
      entry["warnings"].push_back(Utf8OfName(warning));
    entry["check"] = Counts(log.counts);
    entry["findings"] = Findings(r, log);
    logs.push_back(entry);
  }
  Json ranking = Json::array();
  for (const RankGroup& group : r.ranking) {
    Json calls = Json::array();
    for (std::size_t i : group.logs) {
      calls.push_back(Json{{"call", Utf8Of(r.logs[i].call)},
                           {"score", r.logs[i].results.score}});
    }
    ranking.push_back(Json{
        {"category",
         group.category.empty() ? Json(nullptr) : Json(Utf8Of(group.category))},
        {"logs", calls}});
  }
  Json doc{{"windowSeconds", r.options.windowSeconds},
           {"maxShiftSeconds", r.options.maxShiftSeconds},
           {"ranking", ranking},
           {"logs", logs}};
  return doc.dump(2) + "\n";
}

}  // namespace report
}  // namespace zmtcup

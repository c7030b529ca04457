/*
 * Turns an OperatorReport into the JSON document for other tools. Each vector of the report
 * becomes an array of objects. Module texts pass through Utf8Of, and file names and warnings pass
 * through Utf8OfName. Times become minute strings through FormatMinute or TimeJson. The top-level
 * object is dumped with two-blank indentation and ends with a line feed.
 */
#include "report/report_json.h"

#include "report/civil_time.h"
#include "report/html_page.h"
#include "report/results_json.h"

namespace zmtcup {
namespace report {
namespace {

// Gives each refusal reason the label written under a refused contact's "reason". kOther breaks
// out of the switch to the shared "other", so every value of the enum gets a text.
const char* ReasonName(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::kNoContestMode:
      return "no contest mode";
    case RefusalReason::kNoExchange:
      return "no exchange";
    case RefusalReason::kOther:
      break;
  }
  return "other";
}

}  // namespace

std::string OperatorJson(const OperatorReport& r) {
  // A timed contact always leaves either hourly rows or hoursLeftOut set, so this is true exactly
  // when the log had any time. Without one, firstTime and lastTime are written as null rather than
  // as a formatted zero.
  const bool hasTimes = !r.hours.empty() || r.hoursLeftOut;
  Json bands = Json::array();
  for (const std::string& b : r.bands) bands.push_back(Utf8Of(b));
  Json hours = Json::array();
  for (const HourActivity& h : r.hours) {
    // The counter named bpsk goes out under the key bpsk63. byBand lines up by index with the
    // bands array written below.
    hours.push_back(Json{{"start", FormatMinute(h.start)},
                         {"byBand", h.byBand},
                         {"cw", h.cw},
                         {"ssb", h.ssb},
                         {"bpsk63", h.bpsk}});
  }
  Json score = Json::array();
  // When hours is empty, every point's end is null. That includes a log whose hours were left out,
  // whose single whole-log point carries end 0.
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
    // The key is the member number or the zone, with its line end already stripped when the report
    // was built.
    mults.push_back(
        Json{{"record", m.record},
             {"time", TimeJson(m.hasTime, m.time)},
             {"call", Utf8Of(m.call)},
             {"band", Utf8Of(m.band)},
             {"mode", Utf8Of(m.mode)},
             {"kind", m.kind == MultiplierKind::kZmt ? "ZMT" : "ITU"},
             {"message", Utf8Of(m.message)},
             {"key", Utf8Of(m.key)}});
  }
  Json refused = Json::array();
  // These groups come from the check report as a whole, while refusedContacts pairs each refused
  // contact with its own check line.
  for (const RefusalGroup& g : r.refusals) {
    Json lines = Json::array();
    for (const std::string& line : g.lines) lines.push_back(Utf8Of(line));
    refused.push_back(Json{{"reason", Utf8Of(g.reason)}, {"lines", lines}});
  }
  Json repeats = Json::array();
  for (const Repeat& p : r.repeats) {
    // The "repeats" field is firstRecord, which is 0 when no earlier accepted contact had the same
    // call, band and mode. The repeat's own accepted flag is not written.
    repeats.push_back(Json{{"record", p.record},
                           {"repeats", p.firstRecord},
                           {"time", TimeJson(p.hasTime, p.time)},
                           {"call", Utf8Of(p.call)},
                           {"band", Utf8Of(p.band)},
                           {"mode", Utf8Of(p.mode)}});
  }
  Json refusedContacts = Json::array();
  for (const RefusedContact& c : r.refusedContacts) {
    refusedContacts.push_back(
        Json{{"record", c.record},
             {"time", TimeJson(c.hasTime, c.time)},
             {"call", Utf8Of(c.call)},
             {"band", Utf8Of(c.band)},
             {"mode", Utf8Of(c.mode)},
             {"reason", ReasonName(c.reason)},
             {"line", Utf8Of(c.line)}});
  }
  Json bestRates = Json::array();
  // This is empty when no accepted contact has a time; otherwise it holds two entries, 60 minutes
  // and then 10.
  for (const BestRate& b : r.bestRates) {
    bestRates.push_back(Json{{"minutes", b.minutes},
                             {"contacts", b.contacts},
                             {"first", FormatMinute(b.first)},
                             {"last", FormatMinute(b.last)}});
  }
  Json onPeriods = Json::array();
  for (const OnPeriod& p : r.onPeriods) {
    onPeriods.push_back(Json{{"start", FormatMinute(p.start)},
                             {"end", FormatMinute(p.end)},
                             {"contacts", p.contacts}});
  }
  Json warnings = Json::array();
  // Warnings name files, records and fields, so they take Utf8OfName, as the log path and the
  // check report name do.
  for (const std::string& w : r.warnings) warnings.push_back(Utf8OfName(w));
  Json doc{
      {"log", Utf8OfName(r.logPath)},
      {"ownCall", Utf8Of(r.own.call)},
      {"resultsText", Utf8Of(r.resultsText)},
      {"results", ResultsJson(r.results)},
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
      {"warnings", warnings},
      {"refusedContacts", refusedContacts},
      {"bestRates", bestRates},
      {"onPeriods", onPeriods}};
  // The trailing line feed ends the last line of the written file.
  return doc.dump(2) + "\n";
}

}  // namespace report
}  // namespace zmtcup

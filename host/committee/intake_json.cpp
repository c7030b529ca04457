/*
 * Turns a committee run's intake records into JSON objects. LogIntakeJson describes how one log
 * was taken in, reading its intake record and, for a superseded log, the path of the replacing log
 * in the report's log list; CommitteeIntakeJson describes the run as a whole. Absent values are
 * written as JSON null rather than left out, so every key is present in each object built here.
 */
#include "committee/intake_json.h"

#include "report/civil_time.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

// Builds a JSON array of the texts in their given order; an empty list gives an empty array, not
// null.
Json Texts(const std::vector<std::string>& texts) {
  Json list = Json::array();
  for (const std::string& text : texts) list.push_back(Utf8OfName(text));
  return list;
}

}  // namespace

Json LogIntakeJson(const CommitteeReport& r, const CommitteeLog& log) {
  const LogIntake& in = log.intake;
  Json categories = Json::object();
  for (const auto& value : in.categories.values)
    categories[Utf8Of(value.first)] = Utf8Of(value.second);
  Json reports = Json::array();
  for (const std::string& file : in.moduleReports)
    reports.push_back(Utf8OfName(in.folder + "/" + file));
  const FillCounts& f = in.filled;
  // A negative supersededBy means no other submission replaces this log; any other value is used
  // as an index into r.logs, so it must lie within that list.
  return Json{
      {"overrides", Texts(in.overrides)},
      {"categories", categories},
      {"categoryNotValid", Texts(in.categories.invalid)},
      {"categoryContradicted", Texts(in.categories.contradictions)},
      {"checkLog", in.categories.checkLog},
      {"supersededBy",
       in.supersededBy < 0
           ? Json(nullptr)
           : Json(Utf8OfName(
                 r.logs[static_cast<std::size_t>(in.supersededBy)].path))},
      {"workedStations",
       Json{{"zoneFromStationsFile", f.zoneFromStations},
            {"zoneFromOwnLog", f.zoneFromOwnLog},
            {"zoneFromExchange", f.zoneFromExchange},
            {"zoneNotFound", f.zoneUnresolved},
            {"regionFromStationsFile", f.regionFromStations},
            {"regionFromOwnLog", f.regionFromOwnLog},
            {"regionNotFound", f.regionUnresolved}}},
      {"outOfPeriod", log.counts.outOfPeriod},
      {"moduleReports", reports}};
}

Json CommitteeIntakeJson(const CommitteeReport& r) {
  Json ignored = Json::array();
  for (const IgnoredFile& file : r.ignored)
    ignored.push_back(Json{{"path", Utf8OfName(file.path)},
                           {"reason", Utf8OfName(file.reason)}});
  return Json{
      {"period", r.options.hasPeriod
                     ? Json{{"start", FormatMinute(r.options.periodStart)},
                            {"end", FormatMinute(r.options.periodEnd)}}
                     : Json(nullptr)},
      {"stationsFile", r.stationsFile.empty()
                           ? Json(nullptr)
                           : Json(Utf8OfName(r.stationsFile))},
      {"ignored", ignored}};
}

}  // namespace report
}  // namespace zmtcup

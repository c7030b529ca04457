#include "report/results_json.h"

#include "report/civil_time.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

Json Row(const ResultsRow& row) {
  return Json{{"band", Utf8Of(row.band)}, {"qsos", row.qsos},
              {"points", row.points},     {"zmt", row.zmtMults},
              {"itu", row.ituMults},      {"cw", row.cwQsos},
              {"ssb", row.ssbQsos}};
}

}  // namespace

Json ResultsJson(const ResultsTable& t) {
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

Json TimeJson(bool hasTime, int64_t time) {
  return hasTime ? Json(FormatMinute(time)) : Json(nullptr);
}

}  // namespace report
}  // namespace zmtcup

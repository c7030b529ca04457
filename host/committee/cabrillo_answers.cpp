#include "committee/cabrillo_answers.h"

#include "common/station_fields.h"

namespace zmtcup {
namespace report {
namespace {

std::string Found(const std::map<std::string, std::string>& values,
                  const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CabrilloHeaderAnswers(
    const ReportLog& log, const std::string& ownCall,
    const CategoryCheck& categories) {
  std::vector<std::pair<std::string, std::string>> answers;
  for (const stats::StationField& field : stats::kStationFields) {
    if (!field.editable) continue;
    const std::string label = field.label;
    const std::string tag = field.headerTag != nullptr ? field.headerTag : "";
    std::string text;
    if (tag == "CALLSIGN") {
      text = ownCall;
    } else if (tag == "OPERATORS") {
      text = log.operators.empty() ? ownCall : log.operators;
    } else if (tag.compare(0, 9, "CATEGORY-") == 0) {
      text = Found(categories.values, tag);
    } else if (!tag.empty()) {
      text = Found(log.stationDetails, tag);
    } else if (label == "CONTEST") {
      text = field.fallback;
    }
    answers.emplace_back(label, text);
  }
  return answers;
}

}  // namespace report
}  // namespace zmtcup

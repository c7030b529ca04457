#include "own_station_in_log.h"

#include <cctype>

namespace zmtcup {
namespace {

// The first non-empty value of `name` in log order.
bool FirstValue(const AdifLog& log, const std::string& name,
                std::string* value) {
  for (const AdifFields& record : log.records) {
    const auto found = record.find(name);
    if (found != record.end() && !found->second.empty()) {
      *value = found->second;
      return true;
    }
  }
  return false;
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

LoggedOwnStation OwnStationInLog(const AdifLog& log,
                                 const MappingRules& rules) {
  LoggedOwnStation own;
  if (!FirstValue(log, "STATION_CALLSIGN", &own.call)) {
    FirstValue(log, "OPERATOR", &own.call);
  }
  own.call = Upper(own.call);
  FirstValue(log, "MY_ITU_ZONE", &own.zone);
  own.hasRegion =
      FirstValue(log, "MY_" + Upper(rules.regionField), &own.region);
  return own;
}

}  // namespace zmtcup

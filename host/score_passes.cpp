/*
 * Reads every record of the given log sources twice through ForEachRecord. SurveyLogs gathers what
 * the whole set says about itself: it counts contacts, lets an OwnStationFinder see each record's
 * fields, keeps the earliest dated contact, the place of the first non-empty MY_ITU_ZONE and every
 * warning. RunScoringPass feeds each contact to the plug-in and needs its calls in order:
 * CallReset first, CallAddData for each contact, and CallGetResult only after all records were
 * read without failure. Both report where a read stopped through the shared position and error
 * outputs.
 */
#include "score_passes.h"

#include <map>
#include <tuple>

#include "plugin_calls.h"

namespace zmtcup {

bool SurveyLogs(const std::vector<LogSource>& sources,
                const MappingRules& rules, bool strict, LogSurvey* survey,
                PassPosition* position, std::string* error) {
  OwnStationFinder finder(rules);
  const bool ok = ForEachRecord(
      sources, rules, strict,
      [&](const LogSource& source, LogEntry& entry) {
        ++survey->contacts;
        finder.Take(entry.fields);
        const auto zone = entry.fields.find("MY_ITU_ZONE");
        // Only the first record with a non-empty MY_ITU_ZONE sets the place; once zonePlace holds
        // text, later zones are not looked at.
        if (survey->zonePlace.empty() && zone != entry.fields.end() &&
            !zone->second.empty()) {
          // An error with no message is described only by its place: the record, the zone field's
          // own line and the field name.
          AdifError place;
          place.record = entry.record;
          place.line = entry.fieldLines[zone->first];
          place.field = zone->first;
          const std::string described = DescribeAdifError(place);
          // Without its ": message" tail.
          survey->zonePlace = source.shownName + ": " +
                              described.substr(0, described.size() - 2);
        }
        const Contact& c = entry.contact;
        // Keeps the smallest day count among timed contacts; while hasDate is false, the first
        // timed contact is taken outright.
        if (c.hasTime && (!survey->hasDate || c.days < survey->earliest)) {
          survey->hasDate = true;
          survey->earliest = c.days;
        }
        // Moved out of the entry, which the callback receives as a mutable reference.
        for (std::string& warning : entry.warnings) {
          survey->warnings.push_back(std::move(warning));
        }
      },
      position, error);
  // Taken even when the read stopped, so the survey holds what was read before the failure.
  survey->own = finder.Found();
  return ok;
}

bool RunScoringPass(const PluginEntryPoints& plugin, const OwnStation& own,
                    bool cabrillo, const std::vector<LogSource>& sources,
                    const MappingRules& rules, bool strict, ScoringPass* pass,
                    PassPosition* position, std::string* error) {
  *pass = ScoringPass();
  // The first accepted contact of each call, band and mode.
  std::map<std::tuple<std::string, std::string, std::string>, ContactPlace>
      worked;
  CallReset(plugin, own, cabrillo);
  const bool ok = ForEachRecord(
      sources, rules, strict,
      [&](const LogSource& source, LogEntry& entry) {
        ++pass->read;
        const Contact& c = entry.contact;
        ContactPlace place;
        place.log = source.shownName;
        place.record = entry.record;
        place.line = entry.line;
        place.call = c.call;
        // A refused contact counts in read but not in accepted, and never enters worked, so a
        // later accepted contact of the same call, band and mode becomes the first.
        if (!CallAddData(plugin, own.call, c)) {
          pass->refused.push_back(place);
          return;
        }
        ++pass->accepted;
        const auto key = std::make_tuple(c.call, c.band, c.mode);
        const auto found = worked.find(key);
        if (found == worked.end()) {
          worked.emplace(key, place);
        } else {
          // Each repeat pairs its own place with the first one: three accepted contacts of one
          // call on one band and mode leave one entry in worked and two repeats, both pointing at
          // the first.
          pass->repeats.push_back({place, found->second, c.band, c.mode});
        }
      },
      position, error);
  // A failed read leaves results and score as the reset left them, with only the counts of the
  // records read so far.
  if (!ok) return false;
  pass->results = CallGetResult(plugin, &pass->score);
  return true;
}

}  // namespace zmtcup

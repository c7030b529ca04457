#include "cli/score_passes.h"

#include "cli/worked_contacts.h"
#include "plugin/plugin_calls.h"

namespace zmtcup {

bool SurveyLogs(const std::vector<LogSource>& sources,
                const MappingRules& rules, bool strict, LogSurvey* survey,
                PassPosition* position, std::string* error) {
  OwnStationFinder finder;
  const bool ok = ForEachRecord(
      sources, rules, strict,
      [&](const LogSource& source, LogEntry& entry) {
        ++survey->contacts;
        finder.Take(*entry.fields, *entry.layout);
        if (survey->zonePlace.empty())
          survey->zonePlace = OwnZonePlace(source, entry);
        const ContactView& c = entry.contact;
        if (c.hasTime && (!survey->hasDate || c.days < survey->earliest)) {
          survey->hasDate = true;
          survey->earliest = c.days;
        }
        for (std::string& warning : entry.warnings) {
          survey->warnings.push_back(std::move(warning));
        }
      },
      position, error, false);
  survey->own = finder.Found();
  return ok;
}

bool RunScoringPass(const PluginEntryPoints& plugin, const OwnStation& own,
                    bool cabrillo, const std::vector<LogSource>& sources,
                    const MappingRules& rules, bool strict, ScoringPass* pass,
                    PassPosition* position, std::string* error) {
  *pass = ScoringPass();
  WorkedContacts worked;
  CallReset(plugin, own, cabrillo);
  const bool ok = ForEachRecord(
      sources, rules, strict,
      [&](const LogSource& source, LogEntry& entry) {
        ++pass->read;
        const ContactView& c = entry.contact;
        const auto named = [&](const WorkedContacts::Place& at) {
          ContactPlace place;
          place.log = sources[at.log].shownName;
          place.record = at.record;
          place.line = at.line;
          place.call = std::string(c.call);
          return place;
        };
        const WorkedContacts::Place here = {
            static_cast<std::size_t>(&source - sources.data()), entry.record,
            entry.line};
        if (!CallAddData(plugin, own.call, c)) {
          pass->refused.push_back(named(here));
          return;
        }
        ++pass->accepted;
        const WorkedContacts::Place* first = worked.FirstOrAdd(c, here);
        if (first != nullptr) {
          pass->repeats.push_back({named(here), named(*first),
                                   std::string(c.band), std::string(c.mode)});
        }
      },
      position, error);
  if (!ok) return false;
  pass->results = CallGetResult(plugin, &pass->score);
  return true;
}

}  // namespace zmtcup

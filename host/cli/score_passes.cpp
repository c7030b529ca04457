/*
 * Runs the two kinds of pass over the logs that scoring needs. SurveyLogs reads every record
 * without the plug-in, gathering counts, warnings, zone sources, own calls and the own station,
 * then takes the contest date as the earliest contact within two days of the median date.
 * RunScoringPass resets the plug-in, hands it each contact in log order, and records refusals,
 * repeats of call, band and mode, and contacts identical in every field the module keeps, then
 * asks for the result. Both walk the records through ForEachRecord, which keeps position current
 * so a caller can say where a failure came.
 */
#include "cli/score_passes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "cli/reading_messages.h"
#include "cli/worked_contacts.h"
#include "common/ole_date.h"
#include "plugin/plugin_calls.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace {

// How far a contact may lie from the middle of the log: a contest lasts a
// day or two, so more is a slip of the date or another contest's contact.
constexpr double kMostDaysFromMiddle = 2.0;

// A timed contact's date in days and where it lies; log indexes the sources.
struct Dated {
  double days;
  std::size_t log;
  std::size_t record;
  std::size_t line;
};

std::string OwnCallOf(const LogEntry& entry) {
  const AdifRecord& fields = *entry.fields;
  const RecordLayout& layout = *entry.layout;
  std::string_view call = fields.Value(layout.stationCallsign);
  // A blank station call falls back to the operator call; only spaces and tabs count as blank.
  if (call.find_first_not_of(" \t") == std::string_view::npos)
    call = fields.Value(layout.operatorCall);
  const std::size_t first = call.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  // Trims both ends: in "  xy1 " the first non-blank is at 2 and the last at 4, so 4 + 1 - 2 = 3
  // characters are kept.
  call = call.substr(first, call.find_last_not_of(" \t") + 1 - first);
  std::string upper(call);
  // Upper case, so calls differing only in case count as one own call.
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

// "2025-12-06 0905" for a warning.
std::string DateTimeText(double days) {
  stats::OleDateTime value;
  value.days = days;
  value.status = stats::kDateValid;
  return stats::FormatContactStamp(value);
}

// The contacts far from the middle of the log are told in one warning and
// left out of the contest date.
void SetContestDate(std::vector<Dated> dated,
                    const std::vector<LogSource>& sources, LogSurvey* survey) {
  if (dated.empty()) return;
  std::vector<double> days;
  days.reserve(dated.size());
  for (const Dated& d : dated) days.push_back(d.days);
  // Places the median without a full sort; with an even count it takes the upper middle, for
  // example the third smallest of four dates.
  std::nth_element(days.begin(), days.begin() + days.size() / 2, days.end());
  const double middle = days[days.size() / 2];
  std::size_t far = 0;
  const Dated* firstFar = nullptr;
  for (const Dated& d : dated) {
    // The bounds are inclusive: a contact exactly two days from the middle is kept.
    if (d.days < middle - kMostDaysFromMiddle ||
        d.days > middle + kMostDaysFromMiddle) {
      if (firstFar == nullptr) firstFar = &d;
      ++far;
      continue;
    }
    // The least kept date wins, wherever it lies in log order.
    if (!survey->hasDate || d.days < survey->earliest) {
      survey->hasDate = true;
      survey->earliest = d.days;
    }
  }
  if (firstFar == nullptr) return;
  survey->warnings.push_back(
      std::to_string(far) + (far == 1 ? " contact lies" : " contacts lie") +
      " more than 48 hours from the middle of the log (" +
      DateTimeText(middle) + "), the first " +
      sources[firstFar->log].shownName + ": " +
      DescribePlace(firstFar->record, firstFar->line, "") + " on " +
      DateTimeText(firstFar->days) +
      "; such contacts are scored, but the contest date comes from the "
      "others");
}

// What makes two contacts one for the module, which keeps the frequency in
// whole kHz: a contact of the same key is stored once.
void IdentityKey(const ContactView& c, std::string* key) {
  key->clear();
  for (const std::string_view text :
       {c.call, c.mode, c.rstSent, c.rstReceived, c.exchSent, c.exchReceived,
        c.region, c.band}) {
    key->append(text.data(), text.size());
    // A null after each text keeps the fields apart, so "AB" then "C" and "A" then "BC" give
    // different keys.
    key->push_back('\0');
  }
  // Cut to whole kHz, so 14025100 Hz and 14025900 Hz both give 14025 and match.
  const uint32_t khz = c.frequencyHz / 1000;
  // The numbers go in as raw bytes, and the last byte tells whether the contact has a time.
  char numbers[sizeof c.days + sizeof khz + sizeof c.ituZone + 1];
  std::memcpy(numbers, &c.days, sizeof c.days);
  std::memcpy(numbers + sizeof c.days, &khz, sizeof khz);
  std::memcpy(numbers + sizeof c.days + sizeof khz, &c.ituZone,
              sizeof c.ituZone);
  numbers[sizeof numbers - 1] = c.hasTime ? 1 : 0;
  key->append(numbers, sizeof numbers);
}

}  // namespace

bool SurveyLogs(const std::vector<LogSource>& sources,
                const MappingRules& rules, bool strict, LogSurvey* survey,
                PassPosition* position, std::string* error) {
  OwnStationFinder finder;
  std::vector<Dated> dated;
  const bool ok = ForEachRecord(
      sources, rules, strict,
      [&](const LogSource& source, LogEntry& entry) {
        ++survey->contacts;
        finder.Take(*entry.fields, *entry.layout);
        // Only the first record's zone place is kept.
        if (survey->zonePlace.empty())
          survey->zonePlace = OwnZonePlace(source, entry);
        const std::size_t log =
            static_cast<std::size_t>(&source - sources.data());
        const ContactView& c = entry.contact;
        if (c.hasTime) dated.push_back({c.days, log, entry.record, entry.line});
        for (std::string& warning : entry.warnings) {
          survey->warnings.push_back(std::move(warning));
        }
        if (entry.zoneFrom == ZoneFrom::kCountryFile) {
          ++survey->zoneFromCountryFile;
        } else if (entry.zoneFrom == ZoneFrom::kNowhere) {
          const std::string_view call = entry.fields->Value(entry.layout->call);
          survey->zoneZero.push_back(
              ZoneZeroPlace(source.shownName, entry.record, std::string(call)));
        }
        const std::string own = OwnCallOf(entry);
        if (!own.empty()) {
          bool known = false;
          for (const auto& seen : survey->ownCalls) {
            known = known || seen.first == own;
          }
          if (!known) survey->ownCalls.emplace_back(own, source.shownName);
        }
      },
      position, error, false, &survey->refused);
  // The own station is taken even after a failed read; the contest date is set only when every
  // record was read.
  survey->own = finder.Found();
  if (ok) SetContestDate(std::move(dated), sources, survey);
  return ok;
}

bool RunScoringPass(const PluginEntryPoints& plugin, const OwnStation& own,
                    bool cabrillo, const std::vector<LogSource>& sources,
                    const MappingRules& rules, bool strict, ScoringPass* pass,
                    PassPosition* position, std::string* error) {
  *pass = ScoringPass();
  WorkedContacts worked;
  std::unordered_map<std::string, WorkedContacts::Place> stored;
  std::string key;
  std::vector<std::string> refusedAlone;  // told by the survey already
  // The reset comes before any contact and tells the plug-in whether this pass exports.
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
        // A refused contact goes to refused only and takes no part in the repeat or identity
        // checks.
        if (!CallAddData(plugin, own.call, c)) {
          pass->refused.push_back(named(here));
          return;
        }
        ++pass->accepted;
        // Not null when an earlier accepted contact had the same call, band and mode; that earlier
        // place is named as the first.
        const WorkedContacts::Place* first = worked.FirstOrAdd(c, here);
        if (first != nullptr) {
          pass->repeats.push_back({named(here), named(*first),
                                   std::string(c.band), std::string(c.mode)});
        }
        IdentityKey(c, &key);
        const auto same = stored.emplace(key, here);
        // The first place stays stored, so each later identical contact names the earliest one.
        if (!same.second) {
          pass->identical.push_back({named(here), named(same.first->second),
                                     std::string(c.band), std::string(c.mode)});
        }
      },
      position, error, true, &refusedAlone);
  if (!ok) return false;
  // The result is asked for only when every record was read; a failed read returns false with the
  // pass as far as it got.
  pass->results = CallGetResult(plugin, &pass->score);
  return true;
}

}  // namespace zmtcup

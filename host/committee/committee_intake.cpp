#include "committee/committee_intake.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

#include "committee/log_folder.h"
#include "committee/submissions.h"
#include "committee/worked_station_facts.h"
#include "logs/contact_mapping.h"
#include "system/whole_file.h"

namespace zmtcup {
namespace report {
namespace {

std::string Shown(const std::string& value) {
  return value.empty() ? std::string("(none)") : value;
}

int64_t FileTime(const std::string& path) {
  std::error_code code;
  const auto time = std::filesystem::last_write_time(
      std::filesystem::u8path(path), code);
  if (code) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(
             time.time_since_epoch())
      .count();
}

// The stations file's word over the log's own: the own region and zone,
// and each category it names.
void ApplyStationsFile(const StationFacts& facts, ReportLog* log,
                       LogIntake* intake) {
  const std::string from =
      " (stations file line " + std::to_string(facts.line) + ")";
  if (facts.hasZone && log->ownZone != std::to_string(facts.zone)) {
    intake->overrides.push_back("own ITU zone " + Shown(log->ownZone) +
                                " -> " + std::to_string(facts.zone) + from);
    log->ownZone = std::to_string(facts.zone);
  }
  if (facts.hasRegion && (!log->hasRegion || log->ownRegion != facts.region)) {
    intake->overrides.push_back(
        "own region " + (log->hasRegion ? Shown(log->ownRegion) : "(none)") +
        " -> " + facts.region + from);
    log->ownRegion = facts.region;
    log->hasRegion = true;
  }
  for (const auto& category : facts.categories) {
    const auto said = log->categories.find(category.first);
    const std::string before =
        said == log->categories.end() ? std::string() : said->second;
    if (before == category.second) continue;
    intake->overrides.push_back(category.first + " " + Shown(before) + " -> " +
                                category.second + from);
    log->categories[category.first] = category.second;
  }
}

// A Cabrillo log states no zone of its own; a station that is no member
// sends its zone as its exchange.
void OwnZoneOfCabrillo(const MemberList& members, ReportLog* log,
                       LogIntake* intake) {
  if (!log->ownZone.empty()) return;
  const bool member = members.IsMember(log->stationCall);
  for (const Contact& c : log->contacts) {
    int32_t zone = 0;
    if (ZoneOfExchange(c.exchSent, member, &zone)) {
      log->ownZone = std::to_string(zone);
      return;
    }
  }
  intake->unscorable =
      member ? "no own ITU zone: a member's log sends its member number; the "
               "stations file must give its zone"
             : "no own ITU zone: no exchange sent is a zone, and the stations "
               "file does not give it";
}

}  // namespace

void ReadCommitteeLogs(const std::vector<LogSource>& sources,
                       const LogReading& reading, const StationsFile& stations,
                       const std::string& memberList,
                       std::vector<CommitteeLog>* entries,
                       std::vector<ReportLog>* logs) {
  const MemberList members(memberList);
  entries->assign(sources.size(), CommitteeLog());
  logs->assign(sources.size(), ReportLog());
  std::vector<Submission> submissions(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    CommitteeLog& entry = (*entries)[i];
    ReportLog& log = (*logs)[i];
    entry.path = sources[i].shownName;
    if (!ReadReportLog(sources[i], reading, &log, &entry.error)) continue;
    if (log.stationCall.size() > kLongestCall) {
      entry.error = sources[i].shownName + ": the own call is " +
                    std::to_string(log.stationCall.size()) +
                    " characters long; no call sign is longer than " +
                    std::to_string(kLongestCall);
      log = ReportLog();
      continue;
    }
    entry.readable = true;
    if (const StationFacts* facts = FindStation(stations, log.stationCall))
      ApplyStationsFile(*facts, &log, &entry.intake);
    if (log.kind == LogKind::kCabrillo)
      OwnZoneOfCabrillo(members, &log, &entry.intake);
    if (log.kind == LogKind::kCabrillo && !log.hasRegion &&
        entry.intake.unscorable.empty()) {
      entry.intake.unscorable =
          "no own region: the log has no LOCATION, and the stations file "
          "does not give it";
    }
    submissions[i] = Submission{log.stationCall, log.created,
                                FileTime(sources[i].path)};
  }

  std::vector<std::string> reasons;
  const std::vector<int32_t> by = SupersededBy(submissions, &reasons);
  std::map<std::string, OwnFacts> ownLogs;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    (*entries)[i].intake.supersededBy = by[i];
    (*entries)[i].intake.supersededReason = reasons[i];
    const ReportLog& log = (*logs)[i];
    if (!(*entries)[i].readable || by[i] >= 0 || log.stationCall.empty())
      continue;
    OwnFacts own;
    own.hasZone = ParseZone(log.ownZone, &own.zone);
    own.region = log.ownRegion;
    own.hasRegion = log.hasRegion;
    ownLogs[log.stationCall] = own;
  }

  std::vector<std::string> calls;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    CommitteeLog& entry = (*entries)[i];
    ReportLog& log = (*logs)[i];
    calls.push_back(log.stationCall);
    if (!entry.readable) continue;
    if (log.kind == LogKind::kCabrillo) {
      FillWorkedStations(stations, ownLogs, members, &log.contacts,
                         &entry.intake.filled);
    }
    entry.intake.categories =
        CheckCategories(log.categories, log.contacts, log.operators);
    const CategoryCheck& categories = entry.intake.categories;
    const auto op = categories.values.find("CATEGORY-OPERATOR");
    entry.category = !categories.invalid.empty() ? kCategoryNotValid
                     : op != categories.values.end() ? op->second
                                                     : std::string();
    entry.kind = log.kind;
    entry.call = log.stationCall;
    entry.contactsRead = log.contacts.size();
    entry.warnings = std::move(log.warnings);
    log.warnings.clear();
  }
  // A station's scored log takes its call's folder name; a superseded one
  // the next ("QQ1ABC-2").
  std::vector<std::size_t> order;
  for (const bool superseded : {false, true}) {
    for (std::size_t i = 0; i < sources.size(); ++i)
      if ((by[i] >= 0) == superseded) order.push_back(i);
  }
  std::vector<std::string> ordered;
  for (std::size_t i : order) ordered.push_back(calls[i]);
  const std::vector<std::string> folders = LogFolderNames(ordered);
  for (std::size_t k = 0; k < order.size(); ++k)
    (*entries)[order[k]].intake.folder = folders[k];
}

std::string MemberListOfWorkingFolder() {
  std::string bytes, reason;
  if (!ReadWholeFile("Plugins/ZMT_CallHistory.txt", &bytes, &reason))
    bytes.clear();
  return bytes;
}

}  // namespace report
}  // namespace zmtcup

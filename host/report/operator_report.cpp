#include "report/operator_report.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "logs/contact_mapping.h"
#include "report/civil_time.h"

namespace zmtcup {
namespace report {
namespace {

// A contest lasts a day or two; a log whose times spread over more than a
// month (a mistyped year) gets no hourly charts rather than one bar for
// every hour in between.
constexpr int64_t kMaxHours = 31 * 24;

int64_t FloorHour(int64_t seconds) {
  const int64_t q = seconds / 3600;
  return (seconds % 3600 != 0 && seconds < 0 ? q - 1 : q) * 3600;
}

bool ReadResults(const std::string& text, ResultsTable* table,
                 std::string* error) {
  std::string reason;
  if (ParseResultsText(text, table, &reason)) return true;
  *error = "the module's answer cannot be read: " + reason;
  return false;
}

ScorePoint PointOf(const ResultsTable& table, int64_t end, bool wholeLog) {
  ScorePoint p;
  p.end = end;
  p.wholeLog = wholeLog;
  p.score = table.score;
  p.points = table.points;
  p.zmtMults = table.zmtMults;
  p.ituMults = table.ituMults;
  return p;
}

// The module's result after each hour but the last, in one run: the timed
// contacts go to one reset in time order (log order among equal times) and
// the results are asked at each hour's end, which leaves the ledger as it
// was. A log in time order thus gets at each hour what a fresh run over the
// contacts before that hour's end would give. An hour without contacts has
// the result of the hour before it.
bool ScoreBeforeEachHour(const ReportLog& log, const OwnStation& own,
                         int64_t firstHour, int64_t lastHour,
                         ScoringModule* module, std::vector<ScorePoint>* points,
                         std::string* error) {
  std::vector<std::pair<int64_t, const Contact*>> timed;
  for (const Contact& c : log.contacts)
    if (c.hasTime) timed.emplace_back(SecondsOfOleDays(c.days), &c);
  std::stable_sort(timed.begin(), timed.end(),
                   [](const std::pair<int64_t, const Contact*>& a,
                      const std::pair<int64_t, const Contact*>& b) {
                     return a.first < b.first;
                   });
  module->Reset(own);
  std::size_t next = 0;
  for (int64_t hour = firstHour; hour < lastHour; hour += 3600) {
    const int64_t end = hour + 3600;
    const std::size_t before = next;
    while (next < timed.size() && timed[next].first < end)
      module->Add(own.call, *timed[next++].second);
    if (next == before && !points->empty()) {
      ScorePoint same = points->back();
      same.end = end;
      points->push_back(same);
      continue;
    }
    ResultsTable table;
    int score = 0;
    if (!ReadResults(module->Result(&score), &table, error)) return false;
    points->push_back(PointOf(table, end, false));
  }
  return true;
}

std::string RepeatKey(const Contact& c) {
  // NUL cannot occur inside the module's texts, so it separates them.
  return c.call + '\0' + c.band + '\0' + c.mode;
}

void CountMode(const std::string& mode, HourActivity* hour) {
  if (mode == "CW") {
    ++hour->cw;
  } else if (mode == "SSB") {
    ++hour->ssb;
  } else {
    ++hour->bpsk;  // the module accepts only CW, SSB and the BPSK modes
  }
}

// The check report's lines after its title and the empty line under it.
std::vector<std::string> CheckLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0, lineNumber = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (++lineNumber > 2 && !line.empty()) lines.push_back(line);
  }
  return lines;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

RefusalReason ReasonOfLine(const std::string& line) {
  if (EndsWith(line, " No contest mode ")) return RefusalReason::kNoContestMode;
  if (EndsWith(line, "No RX number")) return RefusalReason::kNoExchange;
  return RefusalReason::kOther;
}

// The earliest window of `minutes` holding the most of the sorted times.
BestRate BestWindow(const std::vector<int64_t>& sorted, int minutes) {
  BestRate best;
  best.minutes = minutes;
  std::size_t begin = 0;
  for (std::size_t end = 0; end < sorted.size(); ++end) {
    while (sorted[end] - sorted[begin] >= int64_t{minutes} * 60) ++begin;
    const auto count = static_cast<int32_t>(end - begin + 1);
    if (count > best.contacts) {
      best.contacts = count;
      best.first = sorted[begin];
      best.last = sorted[end];
    }
  }
  return best;
}

std::vector<OnPeriod> PeriodsBetweenBreaks(const std::vector<int64_t>& sorted) {
  std::vector<OnPeriod> periods;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (periods.empty() || sorted[i] - periods.back().end >= kBreakSeconds)
      periods.push_back(OnPeriod{sorted[i], sorted[i], 0});
    periods.back().end = sorted[i];
    ++periods.back().contacts;
  }
  return periods;
}

}  // namespace

bool BuildOperatorReport(const ReportLog& log, const OwnStation& own,
                         ScoringModule* module, OperatorReport* report,
                         std::string* error) {
  *report = OperatorReport();
  report->logPath = log.path;
  report->own = own;
  report->contactsRead = log.contacts.size();
  report->warnings = log.warnings;
  report->zoneZero = log.zoneZero;

  std::vector<int64_t> times;
  for (const Contact& c : log.contacts)
    if (c.hasTime) times.push_back(SecondsOfOleDays(c.days));
  std::sort(times.begin(), times.end());
  const bool anyTime = !times.empty();
  const int64_t firstHour = anyTime ? FloorHour(times.front()) : 0;
  const int64_t lastHour = anyTime ? FloorHour(times.back()) : 0;
  if (anyTime) {
    report->firstTime = times.front();
    report->lastTime = times.back();
  }
  report->hoursLeftOut = anyTime && (lastHour - firstHour) / 3600 >= kMaxHours;
  const bool hourly = anyTime && !report->hoursLeftOut;

  if (hourly && !ScoreBeforeEachHour(log, own, firstHour, lastHour, module,
                                     &report->scoreOverTime, error))
    return false;

  // The whole log, with the call check asked before each contact as the
  // logger asks it while the operator types.
  module->Reset(own);
  std::unordered_map<std::string, std::size_t> firstAccepted;
  std::vector<bool> acceptedFlags(log.contacts.size(), false);
  for (std::size_t i = 0; i < log.contacts.size(); ++i) {
    const Contact& c = log.contacts[i];
    const CheckAnswer answer = module->Check(c);
    const bool accepted = module->Add(own.call, c);
    acceptedFlags[i] = accepted;
    const int64_t t = c.hasTime ? SecondsOfOleDays(c.days) : 0;
    if (answer.result == 2 && accepted) {
      NewMultiplier m;
      m.record = i + 1;
      m.hasTime = c.hasTime;
      m.time = t;
      m.call = c.call;
      m.band = c.band;
      m.mode = c.mode;
      m.kind = answer.multiplierAlert.find("ZMT") != std::string::npos
                   ? MultiplierKind::kZmt
                   : MultiplierKind::kItu;
      m.key = answer.expectedExchange;
      // A member number comes as its call-history line holds it, with the
      // line end.
      while (!m.key.empty() && (m.key.back() == '\n' || m.key.back() == '\r'))
        m.key.pop_back();
      m.message = answer.multiplierAlert;
      report->newMultipliers.push_back(m);
    }
    const std::string key = RepeatKey(c);
    if (answer.result == 0 && !c.call.empty()) {
      Repeat r;
      r.record = i + 1;
      const auto first = firstAccepted.find(key);
      r.firstRecord = first != firstAccepted.end() ? first->second : 0;
      r.hasTime = c.hasTime;
      r.time = t;
      r.call = c.call;
      r.band = c.band;
      r.mode = c.mode;
      r.accepted = accepted;
      report->repeats.push_back(r);
    }
    if (accepted) {
      ++report->accepted;
      firstAccepted.emplace(key, i + 1);
    }
  }
  report->refused = report->contactsRead - report->accepted;
  int score = 0;
  report->resultsText = module->Result(&score);
  if (!ReadResults(report->resultsText, &report->results, error)) return false;
  for (const ResultsRow& row : report->results.bands)
    report->bands.push_back(row.band);
  report->scoreOverTime.push_back(
      PointOf(report->results, hourly ? lastHour + 3600 : 0, true));

  // Accepted contacts per hour, by band and by mode.
  if (hourly) {
    for (int64_t hour = firstHour; hour <= lastHour; hour += 3600) {
      HourActivity activity;
      activity.start = hour;
      activity.byBand.assign(report->bands.size(), 0);
      report->hours.push_back(activity);
    }
  }
  std::vector<int64_t> acceptedTimes;
  for (std::size_t i = 0; i < log.contacts.size(); ++i) {
    if (!acceptedFlags[i]) continue;
    const Contact& c = log.contacts[i];
    if (c.hasTime) acceptedTimes.push_back(SecondsOfOleDays(c.days));
    if (!c.hasTime) {
      ++report->acceptedWithoutTime;
      continue;
    }
    if (!hourly) continue;
    HourActivity& hour = report->hours[static_cast<std::size_t>(
        (FloorHour(SecondsOfOleDays(c.days)) - firstHour) / 3600)];
    const auto band =
        std::find(report->bands.begin(), report->bands.end(), c.band);
    if (band != report->bands.end())
      ++hour.byBand[static_cast<std::size_t>(band - report->bands.begin())];
    CountMode(c.mode, &hour);
  }

  std::sort(acceptedTimes.begin(), acceptedTimes.end());
  if (!acceptedTimes.empty()) {
    report->bestRates = {BestWindow(acceptedTimes, 60),
                         BestWindow(acceptedTimes, 10)};
  }
  report->onPeriods = PeriodsBetweenBreaks(acceptedTimes);

  const std::string checkReport =
      module->CheckReport(own.call, &report->checkReportName);
  report->refusals = GroupCheckReport(checkReport);
  const std::vector<std::string> lines = CheckLines(checkReport);
  std::size_t nextLine = 0;
  for (std::size_t i = 0; i < log.contacts.size(); ++i) {
    if (acceptedFlags[i]) continue;
    const Contact& c = log.contacts[i];
    RefusedContact refused;
    refused.record = i + 1;
    refused.hasTime = c.hasTime;
    refused.time = c.hasTime ? SecondsOfOleDays(c.days) : 0;
    refused.call = c.call;
    refused.band = c.band;
    refused.mode = c.mode;
    if (nextLine < lines.size()) {
      refused.line = lines[nextLine++];
      refused.reason = ReasonOfLine(refused.line);
    }
    report->refusedContacts.push_back(refused);
  }
  return true;
}

bool OwnStationOfLog(const ReportLog& log, OwnStation* own,
                     std::string* error) {
  *own = OwnStation();
  if (log.stationCall.empty()) {
    *error = "no own call sign (no STATION_CALLSIGN or OPERATOR)";
    return false;
  }
  own->call = log.stationCall;
  if (log.ownZone.empty()) {
    *error = "no own ITU zone (no MY_ITU_ZONE)";
    return false;
  }
  if (!ParseZone(log.ownZone, &own->zone)) {
    *error = "MY_ITU_ZONE '" + log.ownZone + "' is not an ITU zone";
    return false;
  }
  if (!log.hasRegion) {
    *error = "no own region";
    return false;
  }
  own->region = log.ownRegion;
  for (const Contact& c : log.contacts) {
    if (c.hasTime && (!own->hasDate || c.days < own->contestStart)) {
      own->hasDate = true;
      own->contestStart = c.days;
    }
  }
  return true;
}

}  // namespace report
}  // namespace zmtcup

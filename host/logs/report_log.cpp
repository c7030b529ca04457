#include "logs/report_log.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "adif/adif_reader.h"
#include "logs/cabrillo_reader.h"
#include "logs/logger_names.h"
#include "logs/ole_days.h"
#include "logs/own_station_in_log.h"
#include "system/host_system.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsCategoryField(const std::string& name) {
  return name == "CATEGORY_OPERATOR" || EndsWith(name, "_CATEGORY_OPERATOR");
}

// "CATEGORY-BAND" for an ADIF header's CATEGORY_BAND or a logger's
// XX_CATEGORY_BAND; empty for a field that names no category.
std::string CategoryTagOfField(const std::string& name) {
  const std::size_t at = name.rfind("CATEGORY_");
  if (at == std::string::npos || (at != 0 && name[at - 1] != '_') ||
      name.size() == at + 9)
    return std::string();
  std::string tag = name.substr(at);
  for (char& c : tag)
    if (c == '_') c = '-';
  return tag;
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// Reads on until `bytes` holds the file's first text past blanks and a
// byte order mark, enough to tell a Cabrillo log; `all` reads to the end.
bool ReadBytes(std::FILE* file, bool all, std::string* bytes) {
  char buffer[4096];
  // Each byte is looked at once, however many blanks lead the text.
  std::size_t blanks = 0;
  for (;;) {
    if (!all) {
      const std::size_t text =
          bytes->find_first_not_of(" \t\r\n\xEF\xBB\xBF", blanks);
      if (text == std::string::npos) {
        blanks = bytes->size();
      } else {
        blanks = text;
        if (bytes->size() >= text + 16) return true;
      }
    }
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    if (got == 0) return !std::ferror(file);
    bytes->append(buffer, got);
  }
}

// The logger's mode for a Cabrillo mode code; PM stands for both BPSK
// modes of the contest and reads as BPSK63.
std::string LoggerModeOfCode(const std::string& code) {
  const std::string upper = UpperCopy(code);
  if (upper == "PH") return "SSB";
  if (upper == "PM") return "BPSK63";
  return upper;
}

bool FromCabrillo(const std::string& name, const std::string& bytes,
                  ReportLog* log, std::string* error) {
  CabrilloLog cabrillo;
  CabrilloError fault;
  if (!ReadCabrillo(bytes, &cabrillo, &fault)) {
    *error = name + ": " + DescribeCabrilloError(fault);
    return false;
  }
  log->kind = LogKind::kCabrillo;
  const auto call = cabrillo.header.find("CALLSIGN");
  if (call != cabrillo.header.end()) log->stationCall = UpperCopy(call->second);
  if (log->stationCall.empty() && !cabrillo.qsos.empty())
    log->stationCall = UpperCopy(cabrillo.qsos.front().ownCall);
  const auto category = cabrillo.header.find("CATEGORY-OPERATOR");
  if (category != cabrillo.header.end())
    log->categoryOperator = category->second;
  for (const auto& tag : cabrillo.header)
    if (tag.first.compare(0, 9, "CATEGORY-") == 0 && tag.first.size() > 9)
      log->categories[tag.first] = tag.second;
  const auto created = cabrillo.header.find("CREATED");
  if (created != cabrillo.header.end()) log->created = DigitsOf(created->second);
  // LOCATION is where Cabrillo logs state the station's region.
  const auto location = cabrillo.header.find("LOCATION");
  if (location != cabrillo.header.end() && !location->second.empty()) {
    log->ownRegion = location->second;
    log->hasRegion = true;
  }
  const auto operators = cabrillo.header.find("OPERATORS");
  if (operators != cabrillo.header.end()) log->operators = operators->second;
  for (const char* tag : {"NAME", "ADDRESS", "EMAIL", "CLUB", "SOAPBOX"}) {
    const auto said = cabrillo.header.find(tag);
    if (said != cabrillo.header.end() && !said->second.empty())
      log->stationDetails[tag] = said->second;
  }

  for (std::size_t i = 0; i < cabrillo.qsos.size(); ++i) {
    const CabrilloQso& q = cabrillo.qsos[i];
    auto fail = [&](const char* field, const char* message) {
      fault.record = i + 1;
      fault.line = q.line;
      fault.field = field;
      fault.message = message;
      *error = name + ": " + DescribeCabrilloError(fault);
      return false;
    };
    Contact c;
    c.call = UpperCopy(q.call);
    if (!q.date.empty()) {
      if (!OleDaysFromAdif(q.date, q.time, &c.days))
        return fail("DATE", "not a real date and time");
      c.hasTime = true;
    }
    if (q.frequencyKhz > 4294967u) return fail("FREQ", "above 4294967 kHz");
    c.frequencyHz = q.frequencyKhz * 1000u;
    c.mode = LoggerModeOfCode(q.mode);
    c.rstSent = q.rstSent;
    c.rstReceived = q.rstReceived;
    c.exchSent = q.exchSent;
    c.exchReceived = q.exchReceived;
    c.band = BandOfFrequency(c.frequencyHz);
    log->contacts.push_back(std::move(c));
  }
  return true;
}

struct AdifHeaderFacts {
  std::string categoryOperator;
  std::map<std::string, std::string> categories;
  std::string created;
};

// CATEGORY_OPERATOR (or a field ending in _CATEGORY_OPERATOR), the other
// categories and CREATED_TIMESTAMP of an ADIF header. Only the header and
// the first record are read; a fault is left to the reading of the records
// to tell.
AdifHeaderFacts FactsInHeader(std::FILE* file) {
  std::rewind(file);
  std::unique_ptr<AdifInput> input(new AdifInput(file));
  // Every field of the header is kept; the first record's too, which is
  // all that is read of the records.
  AdifReader reader(input.get(), nullptr, AdifReadOptions());
  AdifError fault;
  reader.Next(&fault);
  AdifHeaderFacts facts;
  for (const auto& field : reader.header()) {
    if (IsCategoryField(field.first) && facts.categoryOperator.empty())
      facts.categoryOperator = field.second;
    const std::string tag = CategoryTagOfField(field.first);
    if (!tag.empty()) facts.categories.emplace(tag, field.second);
    if (field.first == "CREATED_TIMESTAMP") facts.created = DigitsOf(field.second);
  }
  return facts;
}

}  // namespace

bool ReadAdifLogs(const std::vector<LogSource>& logs, const LogReading& reading,
                  ReportLog* log, std::string* error, PassPosition* position) {
  *log = ReportLog();
  for (const LogSource& source : logs)
    log->path += (log->path.empty() ? "" : ", ") + source.shownName;
  OwnStationFinder finder;
  PassPosition reached;
  const bool ok = ForEachRecord(
      logs, reading.rules, reading.strict,
      [&](const LogSource& source, LogEntry& entry) {
        finder.Take(*entry.fields, *entry.layout);
        if (log->ownZonePlace.empty())
          log->ownZonePlace = OwnZonePlace(source, entry);
        for (std::string& warning : entry.warnings)
          log->warnings.push_back(std::move(warning));
        if (entry.zoneFrom == ZoneFrom::kCountryFile)
          ++log->zoneFromCountryFile;
        if (entry.zoneFrom == ZoneFrom::kNowhere)
          log->zoneZero.push_back(
              source.shownName + " record " + std::to_string(entry.record) +
              " (" + std::string(entry.fields->Value(entry.layout->call)) +
              ")");
        log->contacts.push_back(CopyOf(entry.contact));
      },
      position != nullptr ? position : &reached, error, true,
      &log->refusedRecords);
  if (!ok) return false;
  const LoggedOwnStation own = finder.Found();
  log->stationCall = own.call;
  log->ownZone = own.zone;
  log->ownRegion = own.region;
  log->hasRegion = own.hasRegion;
  return true;
}

bool ReadReportLog(const LogSource& source, const LogReading& reading,
                   ReportLog* log, std::string* error) {
  *log = ReportLog();
  std::string reason;
  std::FILE* file = OpenRegularFile(source.path, &reason);
  if (file == nullptr) {
    *error = source.shownName + ": cannot be read: " + reason;
    return false;
  }
  std::string bytes;
  bool ok = ReadBytes(file, false, &bytes);
  const bool cabrillo = ok && LooksLikeCabrillo(bytes);
  // A Cabrillo log is read whole: its lines are short and few, and our
  // reader takes the text at once.
  if (cabrillo) ok = ReadBytes(file, true, &bytes);
  const AdifHeaderFacts header =
      ok && !cabrillo ? FactsInHeader(file) : AdifHeaderFacts();
  std::fclose(file);
  if (!ok) {
    *error = source.shownName + ": cannot be read to its end";
    return false;
  }
  if (cabrillo) {
    log->path = source.shownName;
    return FromCabrillo(source.shownName, bytes, log, error);
  }
  if (!ReadAdifLogs({source}, reading, log, error)) return false;
  log->categoryOperator = header.categoryOperator;
  log->categories = header.categories;
  log->created = header.created;
  return true;
}

bool ReadReportLog(const std::string& path, const MappingRules& rules,
                   ReportLog* log, std::string* error) {
  LogReading reading;
  reading.rules = rules;
  return ReadReportLog(LogSource{path, path}, reading, log, error);
}

}  // namespace report
}  // namespace zmtcup

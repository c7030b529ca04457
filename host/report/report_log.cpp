#include "report_log.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "cabrillo_reader.h"
#include "log_file.h"
#include "logger_names.h"
#include "ole_days.h"
#include "own_station_in_log.h"

namespace zmtcup {
namespace report {
namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool ReadAll(const std::string& path, std::string* bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in),
                std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = path + ": cannot be read";
    return false;
  }
  return true;
}

// The logger's mode for a Cabrillo mode code; PM stands for both BPSK
// modes of the contest and reads as BPSK63.
std::string LoggerModeOfCode(const std::string& code) {
  const std::string upper = Upper(code);
  if (upper == "PH") return "SSB";
  if (upper == "PM") return "BPSK63";
  return upper;
}

bool FromCabrillo(const std::string& path, const std::string& bytes,
                  ReportLog* log, std::string* error) {
  CabrilloLog cabrillo;
  CabrilloError fault;
  if (!ReadCabrillo(bytes, &cabrillo, &fault)) {
    *error = path + ": " + DescribeCabrilloError(fault);
    return false;
  }
  log->kind = LogKind::kCabrillo;
  const auto call = cabrillo.header.find("CALLSIGN");
  if (call != cabrillo.header.end()) log->stationCall = Upper(call->second);
  if (log->stationCall.empty() && !cabrillo.qsos.empty())
    log->stationCall = Upper(cabrillo.qsos.front().ownCall);
  const auto category = cabrillo.header.find("CATEGORY-OPERATOR");
  if (category != cabrillo.header.end())
    log->categoryOperator = category->second;

  for (std::size_t i = 0; i < cabrillo.qsos.size(); ++i) {
    const CabrilloQso& q = cabrillo.qsos[i];
    Contact c;
    c.call = Upper(q.call);
    if (!q.date.empty()) {
      if (!OleDaysFromAdif(q.date, q.time, &c.days)) {
        *error = path + ": record " + std::to_string(i + 1) +
                 ", field DATE: not a real date and time";
        return false;
      }
      c.hasTime = true;
    }
    if (q.frequencyKhz > 4294967u) {
      *error = path + ": record " + std::to_string(i + 1) +
               ", field FREQ: above 4294967 kHz";
      return false;
    }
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

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool FromAdif(const std::string& path, const MappingRules& rules,
              ReportLog* log, std::string* error) {
  LoadedLog loaded;
  if (!LoadLog(path, rules, &loaded, error)) return false;
  log->kind = LogKind::kAdif;
  const LoggedOwnStation own = OwnStationInLog(loaded.adif, rules);
  log->stationCall = own.call;
  log->ownZone = own.zone;
  log->ownRegion = own.region;
  log->hasRegion = own.hasRegion;
  for (const auto& field : loaded.adif.header) {
    if (field.first == "CATEGORY_OPERATOR" ||
        EndsWith(field.first, "_CATEGORY_OPERATOR")) {
      log->categoryOperator = field.second;
      break;
    }
  }
  log->contacts = std::move(loaded.contacts);
  return true;
}

}  // namespace

bool ReadReportLog(const std::string& path, const MappingRules& rules,
                   ReportLog* log, std::string* error) {
  *log = ReportLog();
  log->path = path;
  std::string bytes;
  if (!ReadAll(path, &bytes, error)) return false;
  if (LooksLikeCabrillo(bytes)) return FromCabrillo(path, bytes, log, error);
  bytes.clear();
  bytes.shrink_to_fit();
  return FromAdif(path, rules, log, error);
}

}  // namespace report
}  // namespace zmtcup

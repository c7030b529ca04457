/*
 * Reads one log file into a ReportLog. The whole file is read as bytes first. A file that looks
 * like Cabrillo goes through the Cabrillo reader, and each QSO line becomes a Contact directly.
 * Any other file is read as ADIF, with each record mapped by the given rules. Both paths fill the
 * own call and the operator category, but only the ADIF path fills the own zone and region. The
 * first faulty record stops the read with a message naming the path and, where known, the record,
 * line and field.
 */
#include "report_log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "adif_reader.h"
#include "cabrillo_reader.h"
#include "logger_names.h"
#include "ole_days.h"
#include "own_station_in_log.h"

namespace zmtcup {
namespace report {
namespace {

// Each byte goes to toupper through unsigned char, so bytes above 127 never reach it as negative
// values.
std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Binary mode keeps every byte, carriage returns included, for the format check and the readers. A
// failed open takes its reason from errno.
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
  // Any code other than PH and PM, such as CW, passes through upper-cased.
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
  // The CALLSIGN header line wins. Without it, the own call of the first QSO line is used.
  const auto call = cabrillo.header.find("CALLSIGN");
  if (call != cabrillo.header.end()) log->stationCall = Upper(call->second);
  if (log->stationCall.empty() && !cabrillo.qsos.empty())
    log->stationCall = Upper(cabrillo.qsos.front().ownCall);
  const auto category = cabrillo.header.find("CATEGORY-OPERATOR");
  if (category != cabrillo.header.end())
    log->categoryOperator = category->second;

  for (std::size_t i = 0; i < cabrillo.qsos.size(); ++i) {
    const CabrilloQso& q = cabrillo.qsos[i];
    // A fault found after reading is reported in the reader's error shape, with the QSO's record
    // number from 1 and its source line.
    auto fail = [&](const char* field, const char* message) {
      fault.record = i + 1;
      fault.line = q.line;
      fault.field = field;
      fault.message = message;
      *error = path + ": " + DescribeCabrilloError(fault);
      return false;
    };
    Contact c;
    c.call = Upper(q.call);
    // A QSO without a date keeps hasTime false, so no timed count, chart or rate includes it.
    if (!q.date.empty()) {
      if (!OleDaysFromAdif(q.date, q.time, &c.days))
        return fail("DATE", "not a real date and time");
      c.hasTime = true;
    }
    // This keeps kHz times 1000 within an unsigned 32-bit value: 4294967 × 1000 = 4294967000,
    // which is below 4294967295.
    if (q.frequencyKhz > 4294967u) return fail("FREQ", "above 4294967 kHz");
    c.frequencyHz = q.frequencyKhz * 1000u;
    c.mode = LoggerModeOfCode(q.mode);
    c.rstSent = q.rstSent;
    c.rstReceived = q.rstReceived;
    c.exchSent = q.exchSent;
    c.exchReceived = q.exchReceived;
    // Cabrillo QSO lines carry a frequency but no band, so the band is derived from the frequency.
    c.band = BandOfFrequency(c.frequencyHz);
    log->contacts.push_back(std::move(c));
  }
  return true;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The line of field `field` in record `record` (from 1), found by walking
// the tags by their lengths as the reader does; 0 when it is not found.
// The reader keeps no place of a record it read well, and a field's value
// can fail only later, in the mapping.
std::size_t LineOfField(const std::string& bytes, std::size_t record,
                        const std::string& field) {
  std::size_t line = 1, current = 1, i = 0;
  // A file not starting with '<' opens with a header that runs to EOH, and its fields belong to no
  // record. A file starting with a tag has no header, so records count from its first tag.
  bool inHeader = !bytes.empty() && bytes[0] != '<';
  auto advance = [&](std::size_t to) {
    for (; i < to && i < bytes.size(); ++i)
      if (bytes[i] == '\n') ++line;
  };
  for (;;) {
    const std::size_t open = bytes.find('<', i);
    if (open == std::string::npos) return 0;
    // The line feeds are counted up to each tag's '<', so the line is the one where the tag
    // starts.
    advance(open);
    const std::size_t close = bytes.find('>', open);
    if (close == std::string::npos) return 0;
    const std::string tag = Upper(bytes.substr(open + 1, close - open - 1));
    const std::size_t colon = tag.find(':');
    const std::string name = tag.substr(0, colon);
    // Tag names are upper-cased before the comparison, so only an upper-case field name can match.
    if (!inHeader && current == record && name == field) return line;
    std::size_t length = 0;
    // The length after the colon tells how many value bytes follow the '>'. Those bytes are
    // skipped whole, so a '<' inside a value is not taken for a tag. For example, <CALL:4>UA1A
    // moves past the four bytes UA1A.
    if (colon != std::string::npos) {
      length = static_cast<std::size_t>(
          std::strtoul(tag.c_str() + colon + 1, nullptr, 10));
    }
    // EOH restarts the count at record 1. EOR closes a record only outside the header.
    if (name == "EOH") {
      inHeader = false;
      current = 1;
    } else if (name == "EOR" && !inHeader) {
      ++current;
    }
    advance(close + 1 + length);
  }
}

bool FromAdif(const std::string& path, const std::string& bytes,
              const MappingRules& rules, ReportLog* log, std::string* error) {
  AdifLog adif;
  AdifError adifError;
  if (!ReadAdif(bytes, &adif, &adifError)) {
    *error = path + ": " + DescribeAdifError(adifError);
    return false;
  }
  log->kind = LogKind::kAdif;
  log->contacts.reserve(adif.records.size());
  for (std::size_t i = 0; i < adif.records.size(); ++i) {
    Contact contact;
    FieldFault fault;
    // The mapping's fault carries no place, so the line is found again by walking the bytes to
    // that record's field. It is 0 when the walk does not reach it.
    if (!MapRecord(adif.records[i], rules, &contact, &fault)) {
      AdifError where;
      where.record = i + 1;
      where.line = LineOfField(bytes, i + 1, fault.field);
      where.field = fault.field;
      where.message = fault.message;
      *error = path + ": " + DescribeAdifError(where);
      return false;
    }
    log->contacts.push_back(std::move(contact));
  }
  const LoggedOwnStation own = OwnStationInLog(adif, rules);
  log->stationCall = own.call;
  log->ownZone = own.zone;
  log->ownRegion = own.region;
  log->hasRegion = own.hasRegion;
  // The first header field named CATEGORY_OPERATOR, or ending in _CATEGORY_OPERATOR after any
  // prefix, gives the category.
  for (const auto& field : adif.header) {
    if (field.first == "CATEGORY_OPERATOR" ||
        EndsWith(field.first, "_CATEGORY_OPERATOR")) {
      log->categoryOperator = field.second;
      break;
    }
  }
  return true;
}

}  // namespace

// Starting from an empty ReportLog means nothing from an earlier read survives into this one. The
// Cabrillo check decides the format before any ADIF parse is tried.
bool ReadReportLog(const std::string& path, const MappingRules& rules,
                   ReportLog* log, std::string* error) {
  *log = ReportLog();
  log->path = path;
  std::string bytes;
  if (!ReadAll(path, &bytes, error)) return false;
  if (LooksLikeCabrillo(bytes)) return FromCabrillo(path, bytes, log, error);
  return FromAdif(path, bytes, rules, log, error);
}

}  // namespace report
}  // namespace zmtcup

// The plain model of a record's mapping, as zmtcup first did it: fields in a
// map by upper-case name, every value copied, trimmed and upper-cased into
// strings of its own. The fast mapping on the reader's table must hand over
// the same contacts and name the same faults. The rules for one value (a
// frequency, a zone, a date, the logger's names) are the real ones, called
// here, so the model follows every change to them; what it checks is the
// record's walk from fields to a contact.
#include "mapping_model.h"

#include <cctype>
#include <cstdint>

#include "logs/contact_mapping.h"
#include "logs/logger_names.h"
#include "logs/ole_days.h"

namespace zmtcup {
namespace model {
namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The mapping.

std::string Field(const AdifFields& record, const std::string& name) {
  const auto found = record.find(name);
  return found == record.end() ? std::string() : found->second;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string FirstNotEmpty(const AdifFields& record, const char* preferred,
                          const char* fallback) {
  const std::string value = Field(record, preferred);
  return value.empty() ? Field(record, fallback) : value;
}

bool Fault(FieldFault* fault, const char* field, const std::string& value,
           const char* expected) {
  fault->field = field;
  fault->message = "'" + value + "' is not " + expected;
  return false;
}

const char* const kMappedFields[] = {
    "CALL",    "QSO_DATE",   "TIME_ON",  "FREQ",     "MODE",
    "SUBMODE", "BAND",       "RST_SENT", "RST_RCVD", "STX_STRING",
    "STX",     "SRX_STRING", "SRX",      "ITUZ"};

// Of those, the ones the plug-in writes into a line of its own.
const char* const kSingleLineFields[] = {
    "CALL",     "MODE",       "SUBMODE", "BAND",       "RST_SENT",
    "RST_RCVD", "STX_STRING", "STX",     "SRX_STRING", "SRX"};

}  // namespace

bool MappingReads(const std::string& field, const MappingRules& rules) {
  for (const char* name : kMappedFields) {
    if (field == name) return true;
  }
  return field == Upper(rules.regionField);
}

std::string FieldWithControlCharacter(const AdifFields& record,
                                      const MappingRules& rules,
                                      unsigned char* byte) {
  const std::string region = Upper(rules.regionField);
  for (const auto& field : record) {
    bool singleLine = field.first == region || field.first == "MY_" + region ||
                      field.first == "STATION_CALLSIGN" ||
                      field.first == "OPERATOR";
    for (const char* name : kSingleLineFields) {
      singleLine = singleLine || field.first == name;
    }
    const int found = singleLine ? ControlCharacterIn(field.second) : -1;
    if (found >= 0) {
      *byte = static_cast<unsigned char>(found);
      return field.first;
    }
  }
  return std::string();
}

bool MapRecord(const AdifFields& record, const MappingRules& rules,
               Contact* contact, FieldFault* fault,
               std::vector<FieldFault>* warnings) {
  auto warn = [warnings](const char* field, const std::string& message) {
    if (warnings != nullptr) warnings->push_back({field, message});
  };
  Contact c;
  c.call = Upper(Trimmed(Field(record, "CALL")));

  const std::string date = Trimmed(Field(record, "QSO_DATE"));
  const std::string time = Trimmed(Field(record, "TIME_ON"));
  if (!date.empty()) {
    if (!OleDaysFromAdif(date, "", &c.days)) {
      return Fault(fault, "QSO_DATE", date, "a date YYYYMMDD");
    }
    if (!OleDaysFromAdif(date, time, &c.days)) {
      return Fault(fault, "TIME_ON", time, "a time HHMM or HHMMSS");
    }
    c.hasTime = true;
    if (time.empty()) {
      warn("TIME_ON", "missing; the contact is handed over at 00:00");
    }
  } else {
    warn("QSO_DATE", "missing; the contact is handed over without a date");
  }

  const std::string freq = Field(record, "FREQ");
  if (!Trimmed(freq).empty() && !ParseFrequencyHz(freq, &c.frequencyHz)) {
    return Fault(fault, "FREQ", freq, "a frequency in MHz up to 4294.967295");
  }

  c.mode = LoggerMode(Field(record, "MODE"), Field(record, "SUBMODE"));
  c.rstSent = Field(record, "RST_SENT");
  c.rstReceived = Field(record, "RST_RCVD");
  c.exchSent = FirstNotEmpty(record, "STX_STRING", "STX");
  c.exchReceived = FirstNotEmpty(record, "SRX_STRING", "SRX");

  const std::string zone = Field(record, "ITUZ");
  if (!Trimmed(zone).empty() && !ParseZone(zone, &c.ituZone)) {
    return Fault(fault, "ITUZ", zone, "an ITU zone");
  }

  c.region = Field(record, Upper(rules.regionField));
  const std::string band = Trimmed(Field(record, "BAND"));
  c.band = LoggerBand(band);
  if (c.band.empty() && c.frequencyHz != 0)
    c.band = BandOfFrequency(c.frequencyHz);
  if (Trimmed(freq).empty() && !band.empty()) {
    c.frequencyHz = LowerEdgeOfBand(band);
    warn("FREQ", c.frequencyHz != 0
                     ? "missing; the lower edge of the band " + band + ", " +
                           std::to_string(c.frequencyHz) + " Hz, is handed over"
                     : "missing, and the band '" + band +
                           "' has no known edge; 0 Hz is handed over");
  }

  *contact = c;
  return true;
}

}  // namespace model
}  // namespace zmtcup

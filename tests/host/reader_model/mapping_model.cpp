// The plain model of a record's mapping, as zmtcup first did it: fields in a
// map by upper-case name, every value copied, trimmed and upper-cased into
// strings of its own. The fast mapping on the reader's table must hand over
// the same contacts and name the same faults.
#include "mapping_model.h"

#include <cctype>
#include <cstdint>

#include "common/ole_date.h"

namespace zmtcup {
namespace model {
namespace {

// The logger's names for modes and bands.

std::string TrimmedBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct BandEdges {
  const char* band;
  uint32_t lowHz;
  uint32_t highHz;
};

// The ADIF band table, up to the highest band a 32-bit Hz count can hold.
const BandEdges kBands[] = {
    {"2190m", 135700, 137800},          {"630m", 472000, 479000},
    {"560m", 501000, 504000},           {"160m", 1800000, 2000000},
    {"80m", 3500000, 4000000},          {"60m", 5060000, 5450000},
    {"40m", 7000000, 7300000},          {"30m", 10100000, 10150000},
    {"20m", 14000000, 14350000},        {"17m", 18068000, 18168000},
    {"15m", 21000000, 21450000},        {"12m", 24890000, 24990000},
    {"10m", 28000000, 29700000},        {"8m", 40000000, 45000000},
    {"6m", 50000000, 54000000},         {"5m", 54000001, 69900000},
    {"4m", 70000000, 71000000},         {"2m", 144000000, 148000000},
    {"1.25m", 222000000, 225000000},    {"70cm", 420000000, 450000000},
    {"33cm", 902000000, 928000000},     {"23cm", 1240000000, 1300000000},
    {"13cm", 2300000000u, 2450000000u}, {"9cm", 3300000000u, 3500000000u},
};

std::string LoggerMode(const std::string& mode, const std::string& submode) {
  const std::string m = Upper(TrimmedBlanks(mode));
  const std::string s = Upper(TrimmedBlanks(submode));
  if (m == "CW") return "CW";
  if (m == "SSB" || m == "USB" || m == "LSB") return "SSB";
  if ((m == "PSK" && s == "PSK63") || m == "PSK63") return "BPSK63";
  return s.empty() ? m : s;
}

std::string LoggerBand(const std::string& band) {
  const std::string b = Lower(TrimmedBlanks(band));
  if (b.size() < 2 || b.back() != 'm') return b;
  const std::string number = b.substr(0, b.size() - 1);
  for (char c : number) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return b;
  }
  return number;
}

std::string BandOfFrequency(uint32_t hz) {
  for (const BandEdges& edges : kBands) {
    if (hz >= edges.lowHz && hz <= edges.highHz) return LoggerBand(edges.band);
  }
  return std::string();
}

uint32_t LowerEdgeOfBand(const std::string& band) {
  const std::string b = Lower(TrimmedBlanks(band));
  for (const BandEdges& edges : kBands) {
    if (b == edges.band) return edges.lowHz;
  }
  return 0;
}

// The date-time value.

bool Digits(const std::string& text, std::size_t from, std::size_t count,
            int* value) {
  if (from + count > text.size()) return false;
  int result = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    result = result * 10 + (text[i] - '0');
  }
  *value = result;
  return true;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The years an OLE date can hold.
bool ValidDate(int y, int m, int d) {
  return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 &&
         d <= DaysInMonth(y, m);
}

bool OleDaysFromAdif(const std::string& date, const std::string& time,
                     double* days) {
  int y, m, d;
  if (date.size() != 8 || !Digits(date, 0, 4, &y) || !Digits(date, 4, 2, &m) ||
      !Digits(date, 6, 2, &d) || !ValidDate(y, m, d)) {
    return false;
  }
  int hour = 0, minute = 0, second = 0;
  if (!time.empty()) {
    if ((time.size() != 4 && time.size() != 6) || !Digits(time, 0, 2, &hour) ||
        !Digits(time, 2, 2, &minute) ||
        (time.size() == 6 && !Digits(time, 4, 2, &second))) {
      return false;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
  }
  *days = stats::OleDaysFromCivil(y, m, d, hour * 3600 + minute * 60 + second);
  return true;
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

int ControlCharacterIn(const std::string& text) {
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return byte;
  }
  return -1;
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

bool ParseFrequencyHz(const std::string& mhz, uint32_t* hz) {
  const std::string text = Trimmed(mhz);
  uint64_t value = 0;
  int fractionDigits = -1;  // -1: before the decimal point
  bool anyDigit = false;
  for (char c : text) {
    if (c == '.') {
      if (fractionDigits >= 0) return false;
      fractionDigits = 0;
      continue;
    }
    if (c < '0' || c > '9') return false;
    anyDigit = true;
    if (fractionDigits >= 6) continue;  // below one Hz
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (fractionDigits >= 0) ++fractionDigits;
    if (value > 0xFFFFFFFFull * 1000000ull) return false;
  }
  if (!anyDigit) return false;
  for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < 6; ++i) value *= 10;
  if (value > 0xFFFFFFFFull) return false;
  *hz = static_cast<uint32_t>(value);
  return true;
}

bool ParseZone(const std::string& text, int32_t* zone) {
  const std::string t = Trimmed(text);
  const bool negative = !t.empty() && t[0] == '-';
  const std::string digits = negative ? t.substr(1) : t;
  if (digits.empty() || digits.size() > 3) return false;
  int32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *zone = negative ? -value : value;
  return true;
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

#include "logs/contact_mapping.h"

#include "logs/country_file.h"
#include "logs/logger_names.h"
#include "logs/ole_days.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  const char* first = text.data();
  const char* end = first + text.size();
  while (first < end && IsBlank(*first)) ++first;
  while (end > first && IsBlank(end[-1])) --end;
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void AssignUpper(std::string_view text, std::string* out) {
  out->assign(text.data(), text.size());
  for (char& c : *out) c = AsciiUpper(c);
}

bool Fault(FieldFault* fault, const char* field, std::string_view value,
           const char* expected) {
  fault->field = field;
  fault->message = "'" + std::string(value) + "' is not " + expected;
  return false;
}

}  // namespace

std::size_t FieldWithControlCharacter(const AdifRecord& record,
                                      const RecordLayout& layout,
                                      unsigned char* byte) {
  for (const std::size_t slot : layout.singleLine) {
    if (!record.HoldsControl(slot)) continue;
    const std::string_view value =
        layout.refuseRecords ? WithoutTrailingBlanks(record.Value(slot))
                             : record.Value(slot);
    const int found = ControlCharacterIn(value);
    if (found >= 0) {
      *byte = static_cast<unsigned char>(found);
      return slot;
    }
  }
  return AdifFieldSet::kNone;
}

void WarnTrailingBlanks(const AdifRecord& record, const RecordLayout& layout,
                        std::vector<FieldFault>* warnings) {
  if (!layout.refuseRecords) return;
  for (const std::size_t slot : layout.singleLine) {
    const std::string_view value = record.Value(slot);
    if (value.empty() || !IsBlank(value.back())) continue;
    const std::string_view kept = WithoutTrailingBlanks(value);
    const bool lineBreak =
        value.find_first_of("\r\n", kept.size()) != std::string_view::npos;
    warnings->push_back(
        {layout.fields.name(slot),
         std::string(lineBreak ? "ends in a line break" : "ends in blanks") +
             ", which is dropped; the value handed over is '" +
             std::string(kept) + "'"});
  }
}

std::string_view SwallowedTagStart(std::string_view value) {
  const std::size_t open = value.rfind('<');
  if (open == std::string_view::npos) return std::string_view();
  for (std::size_t i = open + 1; i < value.size(); ++i) {
    const char c = value[i];
    const bool nameChar = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '_';
    if (!nameChar) return std::string_view();
  }
  return value.substr(open);
}

bool ParseFrequencyHz(std::string_view mhz, uint32_t* hz) {
  const std::string_view text = Trimmed(mhz);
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

bool ParseZone(std::string_view text, int32_t* zone) {
  const std::string_view t = Trimmed(text);
  const bool negative = !t.empty() && t[0] == '-';
  const std::string_view digits = negative ? t.substr(1) : t;
  if (digits.empty() || digits.size() > 3) return false;
  int32_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  *zone = negative ? -value : value;
  return true;
}

bool MapRecord(const AdifRecord& record, const RecordLayout& layout,
               MappedContact* mapped, FieldFault* fault,
               std::vector<FieldFault>* warnings, bool texts) {
  auto warn = [warnings](const char* field, const std::string& message) {
    if (warnings != nullptr) warnings->push_back({field, message});
  };
  // Trailing line breaks and blanks are dropped when records are refused
  // alone; the warnings come from WarnTrailingBlanks.
  auto value = [&record, &layout](std::size_t slot) {
    return layout.refuseRecords ? WithoutTrailingBlanks(record.Value(slot))
                                : record.Value(slot);
  };

  // What can be at fault first, so that a faulty record changes nothing.
  bool hasTime = false;
  double days = 0.0;
  const std::string_view date = Trimmed(value(layout.qsoDate));
  const std::string_view time = Trimmed(value(layout.timeOn));
  if (!date.empty()) {
    if (!OleDaysFromAdif(date, time, &days)) {
      return OleDaysFromAdif(date, "", &days)
                 ? Fault(fault, "TIME_ON", time, "a time HHMM or HHMMSS")
                 : Fault(fault, "QSO_DATE", date, "a date YYYYMMDD");
    }
    hasTime = true;
    if (time.empty()) {
      warn("TIME_ON", "missing; the contact is handed over at 00:00");
    }
  } else {
    warn("QSO_DATE", "missing; the contact is handed over without a date");
  }

  const std::string_view freq = value(layout.freq);
  const bool noFrequency = Trimmed(freq).empty();
  uint32_t frequencyHz = 0;
  if (!noFrequency && !ParseFrequencyHz(freq, &frequencyHz)) {
    return Fault(fault, "FREQ", freq, "a frequency in MHz up to 4294.967295");
  }

  const std::string_view zone = value(layout.ituZone);
  int32_t ituZone = 0;
  ZoneFrom zoneFrom = ZoneFrom::kItuzField;
  if (Trimmed(zone).empty()) {
    zoneFrom = ZoneFrom::kNowhere;
    if (layout.countries != nullptr) {
      std::string call;
      AssignUpper(Trimmed(value(layout.call)), &call);
      if (layout.countries->ItuZoneOf(call, &ituZone)) {
        zoneFrom = ZoneFrom::kCountryFile;
      }
    }
  } else if (!ParseZone(zone, &ituZone)) {
    return Fault(fault, "ITUZ", zone, "an ITU zone");
  }

  const std::string_view band = Trimmed(value(layout.band));
  if (noFrequency && !band.empty()) {
    frequencyHz = LowerEdgeOfBand(band);
    const std::string named(band);
    warn("FREQ", frequencyHz != 0
                     ? "missing; the lower edge of the band " + named + ", " +
                           std::to_string(frequencyHz) + " Hz, is handed over"
                     : "missing, and the band '" + named +
                           "' has no known edge; 0 Hz is handed over");
  }

  mapped->zoneFrom = zoneFrom;
  ContactView& c = mapped->contact;
  c = ContactView();
  c.hasTime = hasTime;
  c.days = days;
  c.frequencyHz = frequencyHz;
  c.ituZone = ituZone;
  if (!texts) return true;
  AssignUpper(Trimmed(value(layout.call)), &mapped->call);
  c.call = mapped->call;
  mapped->mode = LoggerMode(value(layout.mode), value(layout.submode));
  c.mode = mapped->mode;
  c.rstSent = value(layout.rstSent);
  c.rstReceived = value(layout.rstReceived);
  const std::string_view stxString = value(layout.stxString);
  c.exchSent = stxString.empty() ? value(layout.stx) : stxString;
  const std::string_view srxString = value(layout.srxString);
  c.exchReceived = srxString.empty() ? value(layout.srx) : srxString;
  c.region = value(layout.region);
  mapped->band = LoggerBand(band);
  // The band of the frequency given, not of the band's edge.
  if (mapped->band.empty() && !noFrequency && frequencyHz != 0) {
    mapped->band = BandOfFrequency(frequencyHz);
  }
  c.band = mapped->band;
  return true;
}

}  // namespace zmtcup

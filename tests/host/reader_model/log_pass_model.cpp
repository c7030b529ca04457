// The plain model of a pass over a log, as zmtcup first read it: the
// reader's maps of fields handed to the mapping one record at a time.
#include "log_pass_model.h"

#include <cctype>

#include "mapping_model.h"

namespace zmtcup {
namespace model {
namespace {

// Writes a byte as "0x" and two upper-case hex digits from its high and low nibble; 27 gives 27>>4
// = 1 and 27&15 = 11, so "0x1B".
std::string Hex(unsigned char byte) {
  const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// The cast to unsigned char keeps bytes above 0x7F from reaching toupper as negative values, which
// it does not accept.
std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// These are the fields OwnStationFinder reads. The region field is "MY_" plus the run's region
// field upper-cased, so a regionField of "state" gives MY_STATE.
bool OwnStationReads(const std::string& field, const MappingRules& rules) {
  return field == "STATION_CALLSIGN" || field == "OPERATOR" ||
         field == "MY_ITU_ZONE" || field == "MY_" + Upper(rules.regionField);
}

// Keeps the first non-empty value of `name`.
void First(const AdifFields& record, const std::string& name,
           std::string* value, bool* found = nullptr) {
  // Once a value is set, later records never replace it; this is what makes each own-station value
  // come from the first record that gives it.
  if (!value->empty()) return;
  const auto at = record.find(name);
  // A field that is absent or empty leaves both `value` and `found` untouched, so a later record
  // can still supply it.
  if (at == record.end() || at->second.empty()) return;
  *value = at->second;
  if (found != nullptr) *found = true;
}

}  // namespace

LogPass::LogPass(std::FILE* stream, const std::string& shownName,
                 const MappingRules& rules, bool strict)
    : rules_(rules), shownName_(shownName), input_(stream) {
  AdifReadOptions options;
  options.strict = strict;
  // The filter gets its own copy of the rules by value instead of reaching back into this object.
  const MappingRules kept = rules_;
  // The reader keeps only the fields that the mapping or the own-station finder reads; every other
  // field is dropped while reading.
  options.keepField = [kept](const std::string& field) {
    return MappingReads(field, kept) || OwnStationReads(field, kept);
  };
  // The reader is given the address of input_, which is declared before reader_, so input_ is
  // built first and outlives the reader.
  reader_.reset(new AdifReader(&input_, options));
}

bool LogPass::Next(LogEntry* entry, std::string* error) {
  // Cleared first so that a clean end of the log returns false with an empty error.
  error->clear();
  AdifRecord record;
  AdifError fault;
  if (!reader_->Next(&record, &fault)) {
    // A false return with no message is the end of the log, not a fault.
    if (!fault.message.empty()) {
      *error = shownName_ + ": " + DescribeAdifError(fault);
    }
    return false;
  }
  *entry = LogEntry();
  entry->record = record.number;
  entry->line = record.line;
  // Places a fault at the field's own line when the record has one for it, and otherwise at the
  // line where the record starts.
  const auto place = [&](const std::string& field) {
    AdifError at;
    at.record = record.number;
    const auto line = record.lines.find(field);
    at.line = line != record.lines.end() ? line->second : record.line;
    at.field = field;
    return at;
  };
  for (const AdifWarning& warning : record.warnings) {
    entry->warnings.push_back(shownName_ + ": " + DescribeAdifError(warning));
  }
  unsigned char byte = 0;
  const std::string broken =
      FieldWithControlCharacter(record.fields, rules_, &byte);
  // The control-character check runs before the mapping, so a record that has both problems is
  // refused for the control character.
  if (!broken.empty()) {
    AdifError at = place(broken);
    at.message = "holds the control character " + Hex(byte) +
                 ", which would break a line of the reports; the log is "
                 "refused";
    *error = shownName_ + ": " + DescribeAdifError(at);
    return false;
  }
  FieldFault mappingFault;
  std::vector<FieldFault> notes;
  if (!MapRecord(record.fields, rules_, &entry->contact, &mappingFault,
                 &notes)) {
    AdifError at = place(mappingFault.field);
    at.message = mappingFault.message;
    *error = shownName_ + ": " + DescribeAdifError(at);
    return false;
  }
  for (const FieldFault& note : notes) {
    AdifError at = place(note.field);
    at.message = note.message;
    entry->warnings.push_back(shownName_ + ": " + DescribeAdifError(at));
  }
  // The fields and lines are moved only at the end, because `place` reads record.lines by
  // reference until the notes are placed.
  entry->fields = std::move(record.fields);
  entry->fieldLines = std::move(record.lines);
  return true;
}

OwnStationFinder::OwnStationFinder(const MappingRules& rules)
    : myRegionField_("MY_" + Upper(rules.regionField)) {}

// Must be called with the records in file order for "first record that gives it" to hold.
void OwnStationFinder::Take(const AdifFields& record) {
  First(record, "STATION_CALLSIGN", &stationCallsign_);
  First(record, "OPERATOR", &operator_);
  First(record, "MY_ITU_ZONE", &zone_);
  First(record, myRegionField_, &region_, &hasRegion_);
}

LoggedOwnStation OwnStationFinder::Found() const {
  LoggedOwnStation own;
  // The call comes from STATION_CALLSIGN and falls back to OPERATOR when that is empty; only the
  // call is upper-cased, while the zone and region are kept as written.
  own.call = Upper(stationCallsign_.empty() ? operator_ : stationCallsign_);
  own.zone = zone_;
  own.region = region_;
  own.hasRegion = hasRegion_;
  return own;
}

}  // namespace model
}  // namespace zmtcup

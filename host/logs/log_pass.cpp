/*
 * Reads an ADIF log one record at a time and turns each record into a LogEntry. Open or Read sets
 * up the reader. Each Next then reads a record, checks the single-line fields for control
 * characters and the call fields for length, maps it with MapRecord and gathers warnings. With the
 * layout's refuseRecords and without strict, a bad record is refused alone: entry_.refusal is set
 * and Next still returns true. Otherwise the whole log is refused. refuseRecords also adds
 * warnings for trailing blanks, swallowed tag starts and bands. entry_, mapped_ and notes_ are
 * reused, so an entry is only good until the next Next.
 */
#include "logs/log_pass.h"

#include "logs/logger_names.h"
#include "system/host_system.h"

namespace zmtcup {
namespace {

// Strips blanks, tabs and line breaks at both ends, so a value made only of them counts as
// missing.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                           text.front() == '\r' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' ||
                           text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// Compares against band names as LoggerBand gives them, without the unit.
bool IsContestBand(const std::string& band) {
  for (const char* contest : {"160", "80", "40", "20", "15", "10"}) {
    if (band == contest) return true;
  }
  return false;
}

// A LoggerBand result ends in a digit only for a metre band ("20", "1.25"); others keep their unit
// ("70cm"). It decides whether the message adds " m".
bool IsMetreBand(const std::string& band) {
  return !band.empty() && band.back() >= '0' && band.back() <= '9';
}

std::string Hex(unsigned char byte) {
  const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

LogPass::LogPass(const MappingRules& rules, bool strict, bool texts)
    : layout_(rules), texts_(texts) {
  options_.strict = strict;
  entry_.layout = &layout_;
}

LogPass::~LogPass() {
  reader_.reset();
  input_.reset();
  if (file_ != nullptr) std::fclose(file_);
}

bool LogPass::Open(const std::string& path, const std::string& shownName,
                   std::string* error) {
  std::string reason;
  file_ = OpenRegularFile(path, &reason);
  if (file_ == nullptr) {
    *error = shownName + ": cannot be read: " + reason;
    return false;
  }
  Read(file_, shownName);
  return true;
}

void LogPass::Read(std::FILE* stream, const std::string& shownName,
                   std::size_t window) {
  shownName_ = shownName;
  input_.reset(new AdifInput(stream, window));
  reader_.reset(new AdifReader(input_.get(), &layout_.fields, options_));
  entry_.fields = &reader_->record();
}

// "LOG.adi: record 3 (line 17), field FREQ: ..." at the line of the field's
// tag, or of the record when it lacks the field.
std::string LogPass::Describe(const AdifRecord& record,
                              const std::string& field,
                              const std::string& message) const {
  AdifError at;
  at.record = record.number;
  const std::size_t slot = layout_.fields.Find(field);
  at.line = slot != AdifFieldSet::kNone ? record.LineOf(slot) : record.line;
  at.field = field;
  at.message = message;
  return shownName_ + ": " + DescribeAdifError(at);
}

// A band the contest does not have, and a BAND that FREQ contradicts: the
// contact is handed over all the same, as the logger would.
void LogPass::WarnOfBand(const AdifRecord& record,
                         std::vector<FieldFault>* notes) const {
  // Reads the frequency that MapRecord put into mapped_, so this must run after a successful
  // mapping.
  const uint32_t hz = mapped_.contact.frequencyHz;
  const bool fromBand = !Trimmed(record.Value(layout_.band)).empty();
  const bool hasFrequency = !Trimmed(record.Value(layout_.freq)).empty();
  // A non-empty BAND wins. Without it the band comes from FREQ, and a zero or missing frequency
  // gives no band and no warning.
  const std::string band =
      fromBand ? LoggerBand(Trimmed(record.Value(layout_.band)))
               : (hasFrequency && hz != 0 ? BandOfFrequency(hz) : "");
  if (!band.empty() && !IsContestBand(band)) {
    notes->push_back(
        {fromBand ? "BAND" : "FREQ",
         "the band " + band + (IsMetreBand(band) ? " m" : "") +
             " is not a band of the contest (160, 80, 40, 20, 15 and 10 m); "
             "the module scores the contact on it all the same"});
  }
  // The contradiction check needs both fields. For example, BAND "20m" with FREQ "7.025" gives
  // "40" against "20" and a warning.
  if (!fromBand || !hasFrequency) return;
  const std::string ofFrequency = BandOfFrequency(hz);
  // A frequency outside the band table gives an empty name and no warning.
  if (ofFrequency.empty() || ofFrequency == band) return;
  notes->push_back(
      {"FREQ", "'" + std::string(Trimmed(record.Value(layout_.freq))) +
                   "' MHz lies in the " + ofFrequency +
                   " m band, not in BAND '" +
                   std::string(Trimmed(record.Value(layout_.band))) +
                   "'; the contact is scored on the BAND's band"});
}

// A value longer than any call in a call's field: the record is refused
// (`alone`) or, strict, the log.
bool LogPass::CallsFit(const AdifRecord& record, bool alone,
                       std::string* error) {
  for (const std::size_t slot :
       {layout_.call, layout_.stationCallsign, layout_.operatorCall}) {
    const std::size_t size = record.Value(slot).size();
    // The first over-long field ends the check, so a record gets at most one such message.
    if (size <= kLongestCall) continue;
    const std::string why =
        "is " + std::to_string(size) +
        " bytes long, longer than any call sign can be (at most " +
        std::to_string(kLongestCall) + "); the " + (alone ? "record" : "log") +
        " is refused";
    (alone ? entry_.refusal : *error) =
        Describe(record, layout_.fields.name(slot), why);
    return false;
  }
  return true;
}

bool LogPass::Next(std::string* error) {
  error->clear();
  AdifError fault;
  if (!reader_->Next(&fault)) {
    if (!fault.message.empty()) {
      *error = shownName_ + ": " + DescribeAdifError(fault);
    }
    return false;
  }
  const AdifRecord& record = reader_->record();
  entry_.record = record.number;
  entry_.line = record.line;
  entry_.warnings.clear();
  for (const AdifWarning& warning : record.warnings) {
    entry_.warnings.push_back(shownName_ + ": " + DescribeAdifError(warning));
  }
  // Cleared for every record, since entry_ carries the last record's refusal otherwise.
  entry_.refusal.clear();
  // strict overrides refuseRecords: a bad record then refuses the whole log.
  const bool alone = layout_.refuseRecords && !options_.strict;
  unsigned char byte = 0;
  const std::size_t broken = FieldWithControlCharacter(record, layout_, &byte);
  if (broken != AdifFieldSet::kNone) {
    const std::string why = "holds the control character " + Hex(byte) +
                            ", which would break a line of the reports; the " +
                            (alone ? "record is refused (--strict refuses the "
                                     "log)"
                                   : "log is refused");
    (alone ? entry_.refusal : *error) =
        Describe(record, layout_.fields.name(broken), why);
    // Returning `alone` makes Next true for a refused record, which callers skip by its refusal.
    // It makes Next false, ending the pass, when the log is refused.
    return alone;
  }
  // Call lengths are checked only under refuseRecords.
  if (layout_.refuseRecords && !CallsFit(record, alone, error)) return alone;
  FieldFault mappingFault;
  notes_.clear();
  // These notes are gathered before mapping, so they come ahead of the mapping's own warnings in
  // entry_.warnings.
  if (layout_.refuseRecords) {
    WarnTrailingBlanks(record, layout_, &notes_);
    for (const std::size_t slot : layout_.singleLine) {
      const std::string_view value = record.Value(slot);
      const std::string_view swallowed = SwallowedTagStart(value);
      if (swallowed.empty()) continue;
      // For example, the value "001<SRX_ST" swallows "<SRX_ST": the declared 10 is too long by 7.
      notes_.push_back(
          {layout_.fields.name(slot),
           "the value '" + std::string(value) + "' takes in '" +
               std::string(swallowed) +
               "', the start of the next tag: likely a length error in the "
               "log (the declared " +
               std::to_string(value.size()) + " is too long by " +
               std::to_string(swallowed.size()) +
               "), and the next field is lost"});
    }
  }
  // A value not of its type fails the whole log even under refuseRecords.
  if (!MapRecord(record, layout_, &mapped_, &mappingFault, &notes_, texts_)) {
    *error = Describe(record, mappingFault.field, mappingFault.message);
    return false;
  }
  entry_.contact = mapped_.contact;
  entry_.zoneFrom = mapped_.zoneFrom;
  // Runs after MapRecord because it reads the mapped frequency; its notes come last.
  if (layout_.refuseRecords) WarnOfBand(record, &notes_);
  for (const FieldFault& note : notes_) {
    entry_.warnings.push_back(Describe(record, note.field, note.message));
  }
  return true;
}

}  // namespace zmtcup

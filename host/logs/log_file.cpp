/*
 * Drives one pass over an ADIF log. Open or Read must come first: they build the input and the
 * reader that Next uses. Each Next reads one record and refuses the whole log at the first control
 * character in a checked field. It then maps the record with MapRecord and turns the reader's
 * warnings and the mapping's notes into messages in entry_. entry_ points at the reader's record
 * and copies the mapped contact, whose texts live in mapped_, so an entry is only good until the
 * next call. Any fault ends the pass with a message naming the file and, where known, the record,
 * line and field.
 */
#include "logs/log_file.h"

#include "system/host_system.h"

namespace zmtcup {
namespace {

// Gives a byte as "0x" and two upper-case hex digits, taking the high nibble, then the low one;
// for example 9 gives "0x09".
std::string Hex(unsigned char byte) {
  const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

// The strict flag reaches the reader through options_. entry_.layout can be set once, because
// layout_ lives as long as the pass.
LogPass::LogPass(const MappingRules& rules, bool strict, bool texts)
    : layout_(rules), texts_(texts) {
  options_.strict = strict;
  entry_.layout = &layout_;
}

// The reader is destroyed before its input and the input before the stream is closed. file_ is set
// only by Open, so a stream handed to Read is left to its caller.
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
  // The opened stream stays in file_ and is closed by the destructor, not here.
  Read(file_, shownName);
  return true;
}

void LogPass::Read(std::FILE* stream, const std::string& shownName,
                   std::size_t window) {
  shownName_ = shownName;
  input_.reset(new AdifInput(stream, window));
  reader_.reset(new AdifReader(input_.get(), &layout_.fields, options_));
  // Re-pointed on every Read because each new reader owns its own record.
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
  // Points at the field's own tag line when the layout knows the field, else at the record's first
  // line.
  at.line = slot != AdifFieldSet::kNone ? record.LineOf(slot) : record.line;
  at.field = field;
  at.message = message;
  return shownName_ + ": " + DescribeAdifError(at);
}

bool LogPass::Next(std::string* error) {
  error->clear();
  AdifError fault;
  if (!reader_->Next(&fault)) {
    // An empty fault message means the log simply ended. error then stays empty, so callers can
    // tell the end from a failure.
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
  unsigned char byte = 0;
  const std::size_t broken = FieldWithControlCharacter(record, layout_, &byte);
  if (broken != AdifFieldSet::kNone) {
    *error = Describe(record, layout_.fields.name(broken),
                      "holds the control character " + Hex(byte) +
                          ", which would break a line of the reports; the "
                          "log is refused");
    return false;
  }
  FieldFault mappingFault;
  notes_.clear();
  // mapped_ is reused from record to record. With texts_ false the contact's texts stay empty.
  if (!MapRecord(record, layout_, &mapped_, &mappingFault, &notes_, texts_)) {
    *error = Describe(record, mappingFault.field, mappingFault.message);
    return false;
  }
  // Only the contact view is copied; its texts still point into mapped_ or the reader's record.
  entry_.contact = mapped_.contact;
  for (const FieldFault& note : notes_) {
    entry_.warnings.push_back(Describe(record, note.field, note.message));
  }
  return true;
}

}  // namespace zmtcup

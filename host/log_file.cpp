#include "log_file.h"

#include "host_system.h"
#include "own_station_in_log.h"

namespace zmtcup {
namespace {

std::string Hex(unsigned char byte) {
  const char digits[] = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

LogPass::LogPass(const MappingRules& rules, bool strict)
    : rules_(rules), strict_(strict) {}

LogPass::~LogPass() {
  reader_.reset();
  input_.reset();
  if (file_ != nullptr) std::fclose(file_);
}

bool LogPass::Open(const std::string& path, const std::string& shownName,
                   std::string* error) {
  shownName_ = shownName;
  std::string reason;
  file_ = OpenRegularFile(path, &reason);
  if (file_ == nullptr) {
    *error = shownName + ": cannot be read: " + reason;
    return false;
  }
  input_.reset(new AdifInput(file_));
  AdifReadOptions options;
  options.strict = strict_;
  const MappingRules rules = rules_;
  options.keepField = [rules](const std::string& field) {
    return MappingReads(field, rules) || OwnStationFinder::Reads(field, rules);
  };
  reader_.reset(new AdifReader(input_.get(), options));
  return true;
}

bool LogPass::Next(LogEntry* entry, std::string* error) {
  error->clear();
  AdifRecord record;
  AdifError fault;
  if (!reader_->Next(&record, &fault)) {
    if (!fault.message.empty()) {
      *error = shownName_ + ": " + DescribeAdifError(fault);
    }
    return false;
  }
  *entry = LogEntry();
  entry->record = record.number;
  entry->line = record.line;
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
  entry->fields = std::move(record.fields);
  entry->fieldLines = std::move(record.lines);
  return true;
}

}  // namespace zmtcup

// Our own reader: no library reads ADI files record by record with the
// place of each fault (record, line, field) that the messages need.
#include "adif/adif_reader.h"

#include <algorithm>
#include <cstring>

#include "adif/adif_tag.h"

namespace zmtcup {
namespace {

bool StartsWithNoCase(const char* text, std::size_t size, const char* upper) {
  for (std::size_t i = 0; upper[i] != '\0'; ++i) {
    if (i >= size || AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

AdifReader::AdifReader(AdifInput* input, const AdifFieldSet* wanted,
                       AdifReadOptions options)
    : input_(input),
      wanted_(wanted != nullptr ? wanted : &none_),
      keepAll_(wanted == nullptr),
      options_(options),
      record_(*wanted_, keepAll_) {
  input_->set_views(&record_);
}

AdifReader::~AdifReader() { input_->set_views(nullptr); }

bool AdifReader::Fail(std::size_t line, std::size_t record,
                      const std::string& field, const std::string& message,
                      AdifError* error) {
  ended_ = true;
  error->record = record;
  error->line = line;
  error->field = field;
  error->message = message;
  return false;
}

// A fault before the first <EOR> or <EOH> may lie in a header that begins
// with a tag: it is then the header's.
bool AdifReader::Place(std::size_t line, const std::string& field,
                       const std::string& message, AdifError* error) {
  const std::size_t number =
      !headerDone_ && HeaderComesFirst() ? 0 : records_ + 1;
  return Fail(line, number, field, message, error);
}

bool AdifReader::Start(AdifError* error) {
  started_ = true;
  if (input_->Ensure(3) >= 3 &&
      std::memcmp(input_->at(), "\xEF\xBB\xBF", 3) == 0) {
    input_->Advance(3);
  }
  for (;;) {
    if (input_->Ensure(1) == 0) return true;
    const char c = *input_->at();
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    input_->Advance(1);
  }
  const std::size_t line = input_->line();
  const std::size_t head = std::min<std::size_t>(input_->Ensure(13), 13);
  if (StartsWithNoCase(input_->at(), head, "<?XML")) {
    return Fail(line, 0, "", "an ADX (XML) file; only ADI files are read",
                error);
  }
  if (StartsWithNoCase(input_->at(), head, "START-OF-LOG:")) {
    return Fail(line, 0, "",
                "a Cabrillo log, which cannot be scored: its QSO lines carry "
                "neither the worked station's region nor a member's ITU "
                "zone; export the log from the logger as ADIF",
                error);
  }
  if (*input_->at() != '<') {
    if (!ReadHeaderText(error)) return false;
    headerDone_ = true;
  }
  return true;
}

// A header that begins with free text: tags in it count only when they are
// well formed, since the text may hold a '<' of its own. Reading goes on
// just after a '<' that began no tag.
bool AdifReader::ReadHeaderText(AdifError* error) {
  for (;;) {
    if (!input_->SkipTo('<')) {
      return Fail(input_->line(), 0, "", "the header does not end with <EOH>",
                  error);
    }
    AdifTag tag;
    std::size_t resume = 0;
    if (ReadAdifTag(input_, &tag, &resume) != AdifTagFault::kNone) {
      input_->Advance(1);
      continue;
    }
    if (tag.kind != AdifTagKind::kField) {
      input_->Advance(tag.size, tag.lineEnds);
      if (tag.kind == AdifTagKind::kEndOfHeader) return true;
      if (tag.kind == AdifTagKind::kEndOfRecord) {
        return Fail(tag.line, 0, "", "<EOR> before the header's <EOH>",
                    error);
      }
      continue;
    }
    if (!keepAll_ &&
        wanted_->Find(AdifNameKey::OfPadded(tag.name, tag.nameSize), tag.name,
                      tag.nameSize) == AdifFieldSet::kNone) {
      // A value that runs past the end takes the rest of the input with it.
      input_->Advance(tag.size, tag.lineEnds);
      input_->Take(tag.valueSize, nullptr);
      continue;
    }
    // The value of a field that is kept must be there whole: when it runs
    // past the end the tag was none, and reading goes on after its '<'.
    const std::size_t whole = tag.size + tag.valueSize;
    if (input_->Ensure(whole) < whole) {
      input_->Advance(1);
      continue;
    }
    // The window may have moved: the tag is still at the position.
    const std::string name = AdifUpperName(input_->at() + 1, tag.nameSize);
    header_[name].assign(input_->at() + tag.size, tag.valueSize);
    input_->Advance(tag.size, tag.lineEnds);
    input_->Advance(tag.valueSize);
  }
}

// After a fault before the first <EOR> or <EOH> of a log that begins with a
// tag: true when an <EOH> comes before any <EOR>, so the fault lies in the
// header. Reads on without keeping anything.
bool AdifReader::HeaderComesFirst() {
  while (input_->SkipTo('<')) {
    input_->Advance(1);
    char name[4];
    std::size_t size = 0;
    while (size < 4 && input_->Ensure(1) > 0) {
      const char c = *input_->at();
      input_->Advance(1);
      if (c == '>' || c == ':' || c == '<') break;
      name[size++] = c;
    }
    if (IsAdifName(name, size, "EOH")) return true;
    if (IsAdifName(name, size, "EOR")) return false;
  }
  return false;
}

// The field whose tag is at the position, with its value.
bool AdifReader::ReadField(const AdifTag& tag, AdifError* error) {
  const AdifRecord::Placed placed =
      record_.Put(AdifNameKey::OfPadded(tag.name, tag.nameSize), tag.name,
                  tag.nameSize, tag.line);
  input_->Advance(tag.size, tag.lineEnds);
  const bool refused = placed.previousLine != 0 && options_.strict;
  AdifRecord::Field* field = refused ? nullptr : placed.field;
  std::size_t taken;
  if (field == nullptr) {
    taken = input_->Take(tag.valueSize, nullptr);
  } else if (input_->available() >= tag.valueSize) {
    field->value = std::string_view(input_->at(), tag.valueSize);
    input_->AdvanceOver(tag.valueSize, &field->control);
    taken = tag.valueSize;
  } else {
    taken = input_->Take(tag.valueSize, &field->storage);
    field->value = field->storage;
    field->control = false;
    for (const char c : field->storage) {
      const unsigned char byte = static_cast<unsigned char>(c);
      field->control = field->control || byte < 0x20 || byte == 0x7F;
    }
  }
  if (taken < tag.valueSize) {
    return ValueShort(tag.line, *placed.name, tag.lengthSize, tag.valueSize,
                      error);
  }
  return placed.previousLine == 0 || Repeated(tag.line, placed, error);
}

// The common tag, <NAME:LENGTH>, with its value, read without detours;
// anything else is left to the general way (kNotPlain: nothing is read).
AdifReader::Plain AdifReader::ReadPlainField(bool* any,
                                             std::size_t* lastTagLine,
                                             AdifError* error) {
  AdifTag tag;
  if (!ReadPlainAdifTag(*input_, &tag)) return Plain::kNotPlain;
  if (!*any) record_.line = tag.line;
  *any = true;
  *lastTagLine = tag.line;
  const AdifRecord::Placed placed =
      record_.Put(AdifNameKey::OfPadded(tag.name, tag.nameSize), tag.name,
                  tag.nameSize, tag.line);
  input_->Advance(tag.size, 0);
  if (placed.field != nullptr) {
    placed.field->value = std::string_view(input_->at(), tag.valueSize);
    input_->AdvanceOver(tag.valueSize, &placed.field->control);
  } else {
    input_->Advance(tag.valueSize);
  }
  if (placed.previousLine != 0 && !Repeated(tag.line, placed, error)) {
    return Plain::kFailed;
  }
  return Plain::kRead;
}

// A field whose value runs past the end of the log.
bool AdifReader::ValueShort(std::size_t line, const std::string& name,
                            std::size_t lengthSize, std::size_t valueSize,
                            AdifError* error) {
  // The length as its tag wrote it: "012" for 12.
  const std::string digits = std::to_string(valueSize);
  const std::string length = std::string(lengthSize - digits.size(), '0') +
                             digits;
  return Place(line, name,
               input_->failed() ? "the file could not be read to its end"
                                : "the value of " + length +
                                      " bytes runs past the end of the file",
               error);
}

// A field whose name came before in the record: refused when strict,
// otherwise its value is used, with a warning.
bool AdifReader::Repeated(std::size_t line, const AdifRecord::Placed& placed,
                          AdifError* error) {
  if (options_.strict) {
    return Place(line, *placed.name, "the field appears twice in the record",
                 error);
  }
  AdifWarning warning;
  warning.line = line;
  warning.field = *placed.name;
  warning.message = "the field appears again (first on line " +
                    std::to_string(placed.previousLine) +
                    "); the last value is used";
  record_.warnings.push_back(std::move(warning));
  return true;
}

bool AdifReader::Next(AdifError* error) {
  record_.Clear();
  error->message.clear();
  if (!started_ && !Start(error)) return false;
  if (ended_) return false;
  bool any = false;
  std::size_t lastTagLine = input_->line();
  for (;;) {
    if (!input_->SkipTo('<')) {
      if (input_->failed()) {
        return Fail(input_->line(), records_ + 1, "",
                    "the file could not be read to its end", error);
      }
      if (any) {
        return Place(lastTagLine, "", "the last record does not end with <EOR>",
                     error);
      }
      ended_ = true;
      return false;
    }
    const Plain plain = ReadPlainField(&any, &lastTagLine, error);
    if (plain == Plain::kRead) continue;
    if (plain == Plain::kFailed) return false;
    AdifTag tag;
    std::size_t resume = 0;
    const AdifTagFault fault = ReadAdifTag(input_, &tag, &resume);
    if (fault != AdifTagFault::kNone) {
      const AdifError described = DescribeAdifTagFault(fault, tag);
      input_->Advance(resume);
      return Place(tag.line, described.field, described.message, error);
    }
    lastTagLine = tag.line;
    switch (tag.kind) {
      case AdifTagKind::kField:
        if (!any) record_.line = tag.line;
        any = true;
        if (!ReadField(tag, error)) return false;
        break;
      case AdifTagKind::kEndOfRecord:
        input_->Advance(tag.size, tag.lineEnds);
        headerDone_ = true;
        if (any) {
          record_.number = ++records_;
          for (AdifWarning& warning : record_.warnings) {
            warning.record = record_.number;
          }
          return true;
        }
        break;
      case AdifTagKind::kEndOfHeader:
        input_->Advance(tag.size, tag.lineEnds);
        // A header may also begin with a tag: what came before <EOH> is it.
        if (headerDone_) {
          return Fail(tag.line, records_ + 1, "", "<EOH> after the header",
                      error);
        }
        header_ = record_.Fields();
        record_.Clear();
        any = false;
        headerDone_ = true;
        break;
      case AdifTagKind::kOther:
        input_->Advance(tag.size, tag.lineEnds);
        break;
    }
  }
}

bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error,
              const AdifReadOptions& options) {
  *log = AdifLog();
  AdifInput input(bytes);
  AdifReader reader(&input, nullptr, options);
  while (reader.Next(error)) log->records.push_back(reader.record().Fields());
  log->header = reader.header();
  return error->message.empty();
}

}  // namespace zmtcup

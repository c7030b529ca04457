// Our own reader: no library reads ADI files record by record with the
// place of each fault (record, line, field) that the messages need.
#include "adif_reader.h"

#include <algorithm>
#include <cstring>

namespace zmtcup {
namespace {

enum class TagKind { kField, kEndOfHeader, kEndOfRecord, kOther };

// Longest length we accept; longer values cannot be in any log we read.
constexpr std::size_t kMaxLengthDigits = 9;
// A tag longer than this is taken as not closed: real tags are short, and
// the bound keeps a '<' in free text from swallowing the file.
constexpr std::size_t kMaxTagChars = 4096;

// What a byte means inside a tag: one that ends it, a colon, one that no
// field name may hold, or a line end (counted as the tag is passed).
enum TagByte : unsigned char {
  kPlain = 0,
  kEnd = 1,
  kColon = 2,
  kNotInName = 4,
  kLineEnd = 8
};
struct TagBytes {
  constexpr TagBytes() : of() {
    of[static_cast<unsigned char>('\n')] = kLineEnd;
    of[static_cast<unsigned char>('>')] = kEnd;
    of[static_cast<unsigned char>('<')] = kEnd;
    of[static_cast<unsigned char>(':')] = kColon;
    of[static_cast<unsigned char>('{')] = kNotInName;
    of[static_cast<unsigned char>('}')] = kNotInName;
    of[static_cast<unsigned char>(',')] = kNotInName;
  }
  unsigned char of[256];
};
constexpr TagBytes kTagBytes;

// True when the name of `size` bytes is the three-letter `upper` in any case.
bool IsNamed(const char* name, std::size_t size, const char* upper) {
  return size == 3 && AsciiUpper(name[0]) == upper[0] &&
         AsciiUpper(name[1]) == upper[1] && AsciiUpper(name[2]) == upper[2];
}

bool StartsWithNoCase(const char* text, std::size_t size, const char* upper) {
  for (std::size_t i = 0; upper[i] != '\0'; ++i) {
    if (i >= size || AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

// A tag as it stands in the input's window, from its '<' to its '>'. Its
// texts are valid until the input moves on.
struct AdifReader::Tag {
  TagKind kind = TagKind::kOther;
  std::size_t line = 0;
  std::size_t size = 0;  // bytes from '<' through '>'
  std::size_t lineEnds = 0;  // in those bytes
  const char* name = nullptr;
  std::size_t nameSize = 0;
  const char* length = nullptr;  // as written, zeros before it included
  std::size_t lengthSize = 0;
  const char* type = nullptr;
  std::size_t typeSize = 0;
  std::size_t valueSize = 0;
};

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

// Reads the tag whose '<' is at the position, leaving the position there.
// A malformed tag gives its fault (TagFaultOf tells it) and in `resume` how
// far past the '<' reading goes on.
AdifReader::TagFault AdifReader::ReadTag(Tag* tag, std::size_t* resume) {
  tag->line = input_->line();
  // Look for the '>' (or a '<' that leaves the tag open) in at most
  // kMaxTagChars + 1 bytes after the '<', noting the first colons.
  std::size_t colons[3];
  std::size_t colonCount = 0;
  bool notAName = false;
  std::size_t scanned = 0;
  for (;;) {
    const char* text = input_->at() + 1;
    const std::size_t limit =
        std::min(input_->available() - 1, kMaxTagChars + 1);
    for (; scanned < limit; ++scanned) {
      const unsigned char kind =
          kTagBytes.of[static_cast<unsigned char>(text[scanned])];
      if (kind == kPlain) continue;
      if (kind == kEnd) break;
      if (kind == kNotInName) {
        notAName = notAName || colonCount == 0;
        continue;
      }
      if (kind == kLineEnd) {
        ++tag->lineEnds;
        continue;
      }
      if (colonCount < 3) colons[colonCount] = scanned;
      ++colonCount;
    }
    if (scanned < limit) break;
    if (limit == kMaxTagChars + 1) {
      // Too long: reading goes on at its last byte.
      *resume = kMaxTagChars + 1;
      return TagFault::kNotClosed;
    }
    if (input_->Ensure(scanned + 2) < scanned + 2) {
      *resume = input_->available();
      return TagFault::kNotClosed;
    }
  }
  const char* text = input_->at() + 1;
  const std::size_t close = scanned;
  if (text[close] == '<') {
    *resume = close + 1;
    return TagFault::kNotClosed;
  }
  tag->size = close + 2;
  *resume = tag->size;
  tag->name = text;
  tag->nameSize = colonCount > 0 ? colons[0] : close;
  if (colonCount > 0) {
    tag->length = text + colons[0] + 1;
    tag->lengthSize = (colonCount > 1 ? colons[1] : close) - colons[0] - 1;
  }
  if (colonCount > 1) {
    tag->type = text + colons[1] + 1;
    tag->typeSize = (colonCount > 2 ? colons[2] : close) - colons[1] - 1;
  }
  if (tag->nameSize == 0) return TagFault::kNoName;
  if (notAName) return TagFault::kNameHolds;
  if (colonCount > 2) return TagFault::kTooManyParts;
  const bool endOfHeader = IsNamed(tag->name, tag->nameSize, "EOH");
  const bool endOfRecord = IsNamed(tag->name, tag->nameSize, "EOR");
  if (colonCount == 0) {
    tag->kind = endOfHeader   ? TagKind::kEndOfHeader
                : endOfRecord ? TagKind::kEndOfRecord
                              : TagKind::kOther;
    return TagFault::kNone;
  }
  if (endOfHeader || endOfRecord) return TagFault::kMarkWithLength;
  bool digits = tag->lengthSize > 0 && tag->lengthSize <= kMaxLengthDigits;
  std::size_t value = 0;
  for (std::size_t i = 0; digits && i < tag->lengthSize; ++i) {
    const char c = tag->length[i];
    digits = c >= '0' && c <= '9';
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  if (!digits) return TagFault::kLength;
  if (colonCount == 2) {
    // A letter as std::isalpha sees one in the "C" locale.
    const char c = tag->type[0];
    const bool letter = tag->typeSize == 1 &&
                        ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!letter) return TagFault::kType;
  }
  tag->valueSize = value;
  tag->kind = TagKind::kField;
  return TagFault::kNone;
}

// The field and the reason of a tag's fault, for a message.
AdifError AdifReader::TagFaultOf(TagFault fault, const Tag& tag) {
  AdifError error;
  const std::string name =
      fault == TagFault::kNotClosed ? std::string()
                                    : AdifUpperName(tag.name, tag.nameSize);
  error.field = name;
  switch (fault) {
    case TagFault::kNone:
      break;
    case TagFault::kNotClosed:
      error.message = "a tag that is not closed with '>'";
      break;
    case TagFault::kNoName:
      error.message = "a tag without a field name";
      break;
    case TagFault::kNameHolds:
      error.message = "a field name may not hold '{', '}' or ','";
      break;
    case TagFault::kTooManyParts:
      error.message = "a tag holds at most a name, a length and a type";
      break;
    case TagFault::kMarkWithLength:
      error.message = "<" + name + "> takes no length";
      break;
    case TagFault::kLength:
      error.message = "the length '" + std::string(tag.length, tag.lengthSize) +
                      "' is not a number of bytes";
      break;
    case TagFault::kType:
      error.message = "the type '" + std::string(tag.type, tag.typeSize) +
                      "' is not a single letter";
      break;
  }
  return error;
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
    Tag tag;
    std::size_t resume = 0;
    if (ReadTag(&tag, &resume) != TagFault::kNone) {
      input_->Advance(1);
      continue;
    }
    if (tag.kind != TagKind::kField) {
      input_->Advance(tag.size, tag.lineEnds);
      if (tag.kind == TagKind::kEndOfHeader) return true;
      if (tag.kind == TagKind::kEndOfRecord) {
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
    if (IsNamed(name, size, "EOH")) return true;
    if (IsNamed(name, size, "EOR")) return false;
  }
  return false;
}

// The field whose tag is at the position, with its value.
bool AdifReader::ReadField(const Tag& tag, AdifError* error) {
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

// The common tag, <NAME:LENGTH>, whose value is in the window with it, read
// without detours. Anything else (and a tag near the window's end) is left
// to the general way: kNotPlain, and nothing is read.
AdifReader::Plain AdifReader::ReadPlainField(bool* any,
                                             std::size_t* lastTagLine,
                                             AdifError* error) {
  // Room for any plain tag this reads, so that no byte looked at is past
  // the window.
  constexpr std::size_t kRoom = 64;
  if (input_->available() < kRoom) return Plain::kNotPlain;
  const char* const tag = input_->at();
  const char* const name = tag + 1;
  const char* const end = tag + kRoom;
  const char* at = name;
  while (at < end && kTagBytes.of[static_cast<unsigned char>(*at)] == kPlain) {
    ++at;
  }
  const std::size_t nameSize = static_cast<std::size_t>(at - name);
  if (at == end || *at != ':' || nameSize == 0 ||
      IsNamed(name, nameSize, "EOH") || IsNamed(name, nameSize, "EOR")) {
    return Plain::kNotPlain;
  }
  const char* const length = ++at;
  std::size_t valueSize = 0;
  while (at < end && *at >= '0' && *at <= '9') {
    valueSize = valueSize * 10 + static_cast<std::size_t>(*at - '0');
    ++at;
  }
  const std::size_t lengthSize = static_cast<std::size_t>(at - length);
  if (at == end || *at != '>' || lengthSize == 0 ||
      lengthSize > kMaxLengthDigits) {
    return Plain::kNotPlain;
  }
  const std::size_t tagSize = static_cast<std::size_t>(at + 1 - tag);
  if (input_->available() - tagSize < valueSize) return Plain::kNotPlain;

  const std::size_t line = input_->line();
  if (!*any) record_.line = line;
  *any = true;
  *lastTagLine = line;
  const AdifRecord::Placed placed =
      record_.Put(AdifNameKey::OfPadded(name, nameSize), name, nameSize, line);
  input_->Advance(tagSize, 0);
  if (placed.field != nullptr) {
    placed.field->value = std::string_view(input_->at(), valueSize);
    input_->AdvanceOver(valueSize, &placed.field->control);
  } else {
    input_->Advance(valueSize);
  }
  if (placed.previousLine != 0 && !Repeated(line, placed, error)) {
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
    Tag tag;
    std::size_t resume = 0;
    const TagFault fault = ReadTag(&tag, &resume);
    if (fault != TagFault::kNone) {
      const AdifError described = TagFaultOf(fault, tag);
      input_->Advance(resume);
      return Place(tag.line, described.field, described.message, error);
    }
    lastTagLine = tag.line;
    switch (tag.kind) {
      case TagKind::kField:
        if (!any) record_.line = tag.line;
        any = true;
        if (!ReadField(tag, error)) return false;
        break;
      case TagKind::kEndOfRecord:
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
      case TagKind::kEndOfHeader:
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
      case TagKind::kOther:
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

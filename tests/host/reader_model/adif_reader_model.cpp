// The plain model of the ADI reader: tags read a byte at a time into
// strings, every record a map of its fields, bytes put back as text. The
// fast reader must give the same records, warnings and errors.
#include "adif_reader_model.h"

#include <algorithm>
#include <cctype>

namespace zmtcup {
namespace model {
namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

enum class TagKind { kField, kEndOfHeader, kEndOfRecord, kOther };

// Longest length we accept; longer values cannot be in any log we read.
constexpr std::size_t kMaxLengthDigits = 9;
// A tag longer than this is taken as not closed: real tags are short, and
// the bound keeps a '<' in free text from swallowing the file.
constexpr std::size_t kMaxTagChars = 4096;

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() ||
        std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

struct AdifReader::Tag {
  TagKind kind = TagKind::kOther;
  std::string name;  // upper case
  std::string value;
  std::size_t line = 0;
  // Everything read after the '<', to be read again when a header's free
  // text held a '<' that began no tag.
  std::string consumed;
};

AdifReader::AdifReader(AdifInput* input, AdifReadOptions options)
    : input_(input), options_(std::move(options)) {}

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

// Reads the tag whose '<' is next; fills `error` with the field and reason
// (but not the place) when it is malformed.
bool AdifReader::ReadTag(Tag* tag, AdifError* error) {
  tag->line = input_->line();
  input_->Get();  // the '<'
  std::string& raw = tag->consumed;
  int c;
  while ((c = input_->Get()) != -1 && c != '>' && c != '<' &&
         raw.size() < kMaxTagChars) {
    raw += static_cast<char>(c);
  }
  if (c != '>') {
    if (c != -1) input_->PutBack(std::string(1, static_cast<char>(c)));
    error->message = "a tag that is not closed with '>'";
    return false;
  }
  raw += '>';
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i + 1 < raw.size(); ++i) {
    if (raw[i] == ':') {
      parts.emplace_back();
    } else {
      parts.back() += raw[i];
    }
  }
  const std::string name = Upper(parts[0]);
  error->field = name;
  if (name.empty()) {
    error->field.clear();
    error->message = "a tag without a field name";
    return false;
  }
  if (name.find_first_of("{},") != std::string::npos) {
    error->message = "a field name may not hold '{', '}' or ','";
    return false;
  }
  if (parts.size() > 3) {
    error->message = "a tag holds at most a name, a length and a type";
    return false;
  }
  tag->name = name;
  if (parts.size() == 1) {
    tag->kind = name == "EOH"   ? TagKind::kEndOfHeader
                : name == "EOR" ? TagKind::kEndOfRecord
                                : TagKind::kOther;
    return true;
  }
  if (name == "EOH" || name == "EOR") {
    error->message = "<" + name + "> takes no length";
    return false;
  }
  const std::string& length = parts[1];
  if (!AllDigits(length) || length.size() > kMaxLengthDigits) {
    error->message = "the length '" + length + "' is not a number of bytes";
    return false;
  }
  if (parts.size() == 3 &&
      (parts[2].size() != 1 ||
       !std::isalpha(static_cast<unsigned char>(parts[2][0])))) {
    error->message = "the type '" + parts[2] + "' is not a single letter";
    return false;
  }
  const std::size_t size = std::stoul(length);
  const bool keep = !options_.keepField || options_.keepField(name);
  std::string* value = keep ? &tag->value : nullptr;
  if (input_->Take(size, value) < size) {
    if (keep) tag->consumed += tag->value;
    error->message =
        input_->failed()
            ? "the file could not be read to its end"
            : "the value of " + length + " bytes runs past the end of the file";
    return false;
  }
  tag->kind = TagKind::kField;
  return true;
}

bool AdifReader::Start(AdifError* error) {
  started_ = true;
  std::string head;
  input_->Take(3, &head);
  if (head != "\xEF\xBB\xBF") input_->PutBack(head);
  int c;
  while ((c = input_->Get()) == ' ' || c == '\t' || c == '\r' || c == '\n') {
  }
  if (c == -1) return true;
  const std::size_t line = input_->line();
  head.assign(1, static_cast<char>(c));
  input_->Take(12, &head);
  input_->PutBack(head);
  if (StartsWithNoCase(head, "<?XML")) {
    return Fail(line, 0, "", "an ADX (XML) file; only ADI files are read",
                error);
  }
  if (StartsWithNoCase(head, "START-OF-LOG:")) {
    return Fail(line, 0, "",
                "a Cabrillo log, which cannot be scored: its QSO lines carry "
                "neither the worked station's region nor a member's ITU "
                "zone; export the log from the logger as ADIF",
                error);
  }
  if (c != '<') {
    if (!ReadHeaderText(error)) return false;
    headerDone_ = true;
  }
  return true;
}

// A header that begins with free text: tags in it count only when they are
// well formed, since the text may hold a '<' of its own.
bool AdifReader::ReadHeaderText(AdifError* error) {
  for (;;) {
    if (!input_->SkipTo('<')) {
      return Fail(input_->line(), 0, "", "the header does not end with <EOH>",
                  error);
    }
    Tag tag;
    AdifError fault;
    if (!ReadTag(&tag, &fault)) {
      input_->PutBack(tag.consumed);
      continue;
    }
    if (tag.kind == TagKind::kField) header_[tag.name] = tag.value;
    if (tag.kind == TagKind::kEndOfHeader) return true;
    if (tag.kind == TagKind::kEndOfRecord) {
      return Fail(tag.line, 0, "", "<EOR> before the header's <EOH>", error);
    }
  }
}

bool AdifReader::AddField(AdifRecord* item, const Tag& tag,
                          AdifError* error) {
  const auto found = item->lines.find(tag.name);
  if (found != item->lines.end()) {
    if (options_.strict) {
      error->message = "the field appears twice in the record";
      return false;
    }
    AdifWarning warning;
    warning.line = tag.line;
    warning.field = tag.name;
    warning.message = "the field appears again (first on line " +
                      std::to_string(found->second) +
                      "); the last value is used";
    item->warnings.push_back(warning);
  }
  item->lines[tag.name] = tag.line;
  const bool keep = !options_.keepField || options_.keepField(tag.name);
  if (keep) item->fields[tag.name] = tag.value;
  return true;
}

// After a fault before the first <EOR> or <EOH> of a log that begins with a
// tag: true when an <EOH> comes before any <EOR>, so the fault lies in the
// header. Reads on without keeping anything.
bool AdifReader::HeaderComesFirst() {
  while (input_->SkipTo('<')) {
    input_->Get();
    std::string name;
    int c;
    while (name.size() < 4 && (c = input_->Get()) != -1 && c != '>' &&
           c != ':' && c != '<') {
      name += static_cast<char>(c);
    }
    name = Upper(name);
    if (name == "EOH") return true;
    if (name == "EOR") return false;
  }
  return false;
}

bool AdifReader::Next(AdifRecord* record, AdifError* error) {
  *record = AdifRecord();
  error->message.clear();
  if (!started_ && !Start(error)) return false;
  if (ended_) return false;
  AdifRecord item;
  bool any = false;
  std::size_t lastTagLine = input_->line();
  // A fault before the first <EOR> or <EOH> may lie in a header that
  // begins with a tag: it is then the header's.
  auto place = [&](std::size_t line, const std::string& field,
                   const std::string& message) {
    const std::size_t number =
        !headerDone_ && HeaderComesFirst() ? 0 : records_ + 1;
    return Fail(line, number, field, message, error);
  };
  for (;;) {
    if (!input_->SkipTo('<')) {
      if (input_->failed()) {
        return Fail(input_->line(), records_ + 1, "",
                    "the file could not be read to its end", error);
      }
      if (any) {
        return place(lastTagLine, "", "the last record does not end with <EOR>");
      }
      ended_ = true;
      return false;
    }
    Tag tag;
    AdifError fault;
    if (!ReadTag(&tag, &fault)) {
      return place(tag.line, fault.field, fault.message);
    }
    lastTagLine = tag.line;
    switch (tag.kind) {
      case TagKind::kField:
        if (!any) item.line = tag.line;
        any = true;
        if (!AddField(&item, tag, &fault)) {
          return place(tag.line, tag.name, fault.message);
        }
        break;
      case TagKind::kEndOfRecord:
        headerDone_ = true;
        if (any) {
          item.number = ++records_;
          for (AdifWarning& warning : item.warnings) {
            warning.record = item.number;
          }
          *record = std::move(item);
          return true;
        }
        break;
      case TagKind::kEndOfHeader:
        // A header may also begin with a tag: what came before <EOH> is it.
        if (headerDone_) {
          return Fail(tag.line, records_ + 1, "", "<EOH> after the header",
                      error);
        }
        header_ = std::move(item.fields);
        item = AdifRecord();
        any = false;
        headerDone_ = true;
        break;
      case TagKind::kOther:
        break;
    }
  }
}

bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error,
              const AdifReadOptions& options) {
  *log = AdifLog();
  AdifInput input(bytes);
  AdifReader reader(&input, options);
  AdifRecord record;
  while (reader.Next(&record, error)) {
    log->records.push_back(std::move(record.fields));
  }
  log->header = reader.header();
  return error->message.empty();
}

std::string DescribeAdifError(const AdifError& error) {
  std::string text = error.record == 0
                         ? std::string("header")
                         : "record " + std::to_string(error.record);
  text += " (line " + std::to_string(error.line) + ")";
  if (!error.field.empty()) text += ", field " + error.field;
  return text + ": " + error.message;
}

}  // namespace model
}  // namespace zmtcup

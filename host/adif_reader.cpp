#include "adif_reader.h"

#include <algorithm>
#include <cctype>

namespace zmtcup {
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

struct Tag {
  TagKind kind = TagKind::kOther;
  std::string name;  // upper case
  std::string value;
  std::size_t end = 0;  // just past the tag and its value
};

struct TagFault {
  std::string field;
  std::string message;
};

// Longest length we accept; longer values cannot be in any log we read.
constexpr std::size_t kMaxLengthDigits = 9;

// Parses the tag whose '<' is at `at`.
bool ParseTag(const std::string& in, std::size_t at, Tag* tag,
              TagFault* fault) {
  const std::size_t close = in.find_first_of("<>", at + 1);
  if (close == std::string::npos || in[close] == '<') {
    fault->message = "a tag that is not closed with '>'";
    return false;
  }
  std::vector<std::string> parts(1);
  for (std::size_t i = at + 1; i < close; ++i) {
    if (in[i] == ':') {
      parts.emplace_back();
    } else {
      parts.back() += in[i];
    }
  }
  const std::string name = Upper(parts[0]);
  fault->field = name;
  if (name.empty()) {
    fault->message = "a tag without a field name";
    return false;
  }
  if (name.find_first_of("{},") != std::string::npos) {
    fault->message = "a field name may not hold '{', '}' or ','";
    return false;
  }
  if (parts.size() > 3) {
    fault->message = "a tag holds at most a name, a length and a type";
    return false;
  }
  tag->name = name;
  if (parts.size() == 1) {
    tag->kind = name == "EOH"   ? TagKind::kEndOfHeader
                : name == "EOR" ? TagKind::kEndOfRecord
                                : TagKind::kOther;
    tag->end = close + 1;
    return true;
  }
  if (name == "EOH" || name == "EOR") {
    fault->message = "<" + name + "> takes no length";
    return false;
  }
  const std::string& length = parts[1];
  if (!AllDigits(length) || length.size() > kMaxLengthDigits) {
    fault->message = "the length '" + length + "' is not a number of bytes";
    return false;
  }
  if (parts.size() == 3 &&
      (parts[2].size() != 1 ||
       !std::isalpha(static_cast<unsigned char>(parts[2][0])))) {
    fault->message = "the type '" + parts[2] + "' is not a single letter";
    return false;
  }
  const std::size_t size = std::stoul(length);
  const std::size_t start = close + 1;
  if (size > in.size() - start) {
    fault->message =
        "the value of " + length + " bytes runs past the end of the file";
    return false;
  }
  tag->kind = TagKind::kField;
  tag->value = in.substr(start, size);
  tag->end = start + size;
  return true;
}

class Reader {
 public:
  Reader(const std::string& in, AdifLog* log, AdifError* error)
      : in_(in), log_(log), error_(error) {}

  bool Read() {
    if (in_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    const std::size_t first = in_.find_first_not_of(" \t\r\n", pos_);
    if (first != std::string::npos && in_.compare(first, 5, "<?xml") == 0) {
      return Fail(first, 0, "", "an ADX (XML) file; only ADI files are read");
    }
    if (first != std::string::npos && in_[first] != '<') {
      if (!ReadHeaderText()) return false;
      headerDone_ = true;
    }
    return ReadRecords();
  }

 private:
  // A header that begins with free text: tags in it count only when they
  // are well formed, since the text may hold a '<' of its own.
  bool ReadHeaderText() {
    for (;;) {
      const std::size_t at = in_.find('<', pos_);
      if (at == std::string::npos) {
        return Fail(in_.size(), 0, "", "the header does not end with <EOH>");
      }
      Tag tag;
      TagFault fault;
      if (!ParseTag(in_, at, &tag, &fault)) {
        pos_ = at + 1;
        continue;
      }
      pos_ = tag.end;
      if (tag.kind == TagKind::kField) log_->header[tag.name] = tag.value;
      if (tag.kind == TagKind::kEndOfHeader) return true;
      if (tag.kind == TagKind::kEndOfRecord) {
        return Fail(at, 0, "", "<EOR> before the header's <EOH>");
      }
    }
  }

  bool ReadRecords() {
    AdifFields current;
    std::size_t lastTag = pos_;
    for (;;) {
      const std::size_t at = in_.find('<', pos_);
      if (at == std::string::npos) break;
      const std::size_t number = log_->records.size() + 1;
      Tag tag;
      TagFault fault;
      if (!ParseTag(in_, at, &tag, &fault)) {
        return Fail(at, number, fault.field, fault.message);
      }
      switch (tag.kind) {
        case TagKind::kField:
          if (!current.emplace(tag.name, tag.value).second) {
            return Fail(at, number, tag.name,
                        "the field appears twice in the record");
          }
          break;
        case TagKind::kEndOfRecord:
          if (!current.empty()) log_->records.push_back(std::move(current));
          current.clear();
          headerDone_ = true;
          break;
        case TagKind::kEndOfHeader:
          // A header may also begin with a tag: what came before <EOH> is it.
          if (headerDone_)
            return Fail(at, number, "", "<EOH> after the header");
          log_->header = std::move(current);
          current.clear();
          headerDone_ = true;
          break;
        case TagKind::kOther:
          break;
      }
      lastTag = at;
      pos_ = tag.end;
    }
    if (!current.empty()) {
      return Fail(lastTag, log_->records.size() + 1, "",
                  "the last record does not end with <EOR>");
    }
    return true;
  }

  bool Fail(std::size_t at, std::size_t record, const std::string& field,
            const std::string& message) {
    error_->record = record;
    error_->line =
        1 +
        static_cast<std::size_t>(std::count(
            in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    error_->field = field;
    error_->message = message;
    return false;
  }

  const std::string& in_;
  AdifLog* log_;
  AdifError* error_;
  std::size_t pos_ = 0;
  bool headerDone_ = false;
};

}  // namespace

bool ReadAdif(const std::string& bytes, AdifLog* log, AdifError* error) {
  *log = AdifLog();
  return Reader(bytes, log, error).Read();
}

std::string DescribeAdifError(const AdifError& error) {
  std::string text = error.record == 0
                         ? std::string("header")
                         : "record " + std::to_string(error.record);
  text += " (line " + std::to_string(error.line) + ")";
  if (!error.field.empty()) text += ", field " + error.field;
  return text + ": " + error.message;
}

}  // namespace zmtcup

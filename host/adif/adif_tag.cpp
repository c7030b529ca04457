#include "adif/adif_tag.h"

#include <algorithm>
#include <string>

#include "adif/adif_field_set.h"

namespace zmtcup {
namespace {

// A tag longer than this is taken as not closed: real tags are short, and
// the bound keeps a '<' in free text from swallowing the file.
constexpr std::size_t kMaxTagChars = 4096;

}  // namespace

AdifTagFault ReadAdifTag(AdifInput* input, AdifTag* tag, std::size_t* resume) {
  tag->line = input->line();
  // Look for the '>' (or a '<' that leaves the tag open) in at most
  // kMaxTagChars + 1 bytes after the '<', noting the first colons.
  std::size_t colons[3];
  std::size_t colonCount = 0;
  bool notAName = false;
  std::size_t scanned = 0;
  for (;;) {
    const char* text = input->at() + 1;
    const std::size_t limit =
        std::min(input->available() - 1, kMaxTagChars + 1);
    for (; scanned < limit; ++scanned) {
      const unsigned char kind =
          kAdifTagBytes.of[static_cast<unsigned char>(text[scanned])];
      if (kind == kAdifPlain) continue;
      if (kind == kAdifEnd) break;
      if (kind == kAdifNotInName) {
        notAName = notAName || colonCount == 0;
        continue;
      }
      if (kind == kAdifLineEnd) {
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
      return AdifTagFault::kNotClosed;
    }
    if (input->Ensure(scanned + 2) < scanned + 2) {
      *resume = input->available();
      return AdifTagFault::kNotClosed;
    }
  }
  const char* text = input->at() + 1;
  const std::size_t close = scanned;
  if (text[close] == '<') {
    *resume = close + 1;
    return AdifTagFault::kNotClosed;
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
  if (tag->nameSize == 0) return AdifTagFault::kNoName;
  if (notAName) return AdifTagFault::kNameHolds;
  if (colonCount > 2) return AdifTagFault::kTooManyParts;
  const bool endOfHeader = IsAdifName(tag->name, tag->nameSize, "EOH");
  const bool endOfRecord = IsAdifName(tag->name, tag->nameSize, "EOR");
  if (colonCount == 0) {
    tag->kind = endOfHeader   ? AdifTagKind::kEndOfHeader
                : endOfRecord ? AdifTagKind::kEndOfRecord
                              : AdifTagKind::kOther;
    return AdifTagFault::kNone;
  }
  if (endOfHeader || endOfRecord) return AdifTagFault::kMarkWithLength;
  bool digits = tag->lengthSize > 0 && tag->lengthSize <= kAdifMaxLengthDigits;
  std::size_t value = 0;
  for (std::size_t i = 0; digits && i < tag->lengthSize; ++i) {
    const char c = tag->length[i];
    digits = c >= '0' && c <= '9';
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  if (!digits) return AdifTagFault::kLength;
  if (colonCount == 2) {
    // A letter as std::isalpha sees one in the "C" locale.
    const char c = tag->type[0];
    const bool letter = tag->typeSize == 1 &&
                        ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!letter) return AdifTagFault::kType;
  }
  tag->valueSize = value;
  tag->kind = AdifTagKind::kField;
  return AdifTagFault::kNone;
}

AdifError DescribeAdifTagFault(AdifTagFault fault, const AdifTag& tag) {
  AdifError error;
  const std::string name =
      fault == AdifTagFault::kNotClosed ? std::string()
                                    : AdifUpperName(tag.name, tag.nameSize);
  error.field = name;
  switch (fault) {
    case AdifTagFault::kNone:
      break;
    case AdifTagFault::kNotClosed:
      error.message = "a tag that is not closed with '>'";
      break;
    case AdifTagFault::kNoName:
      error.message = "a tag without a field name";
      break;
    case AdifTagFault::kNameHolds:
      error.message = "a field name may not hold '{', '}' or ','";
      break;
    case AdifTagFault::kTooManyParts:
      error.message = "a tag holds at most a name, a length and a type";
      break;
    case AdifTagFault::kMarkWithLength:
      error.message = "<" + name + "> takes no length";
      break;
    case AdifTagFault::kLength:
      error.message = "the length '" + std::string(tag.length, tag.lengthSize) +
                      "' is not a number of bytes";
      break;
    case AdifTagFault::kType:
      error.message = "the type '" + std::string(tag.type, tag.typeSize) +
                      "' is not a single letter";
      break;
  }
  return error;
}

}  // namespace zmtcup

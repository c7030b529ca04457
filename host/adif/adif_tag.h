#ifndef HOST_ADIF_ADIF_TAG_H_
#define HOST_ADIF_ADIF_TAG_H_

#include <cstddef>

#include "adif/adif_error.h"
#include "adif/adif_input.h"
#include "text/text_helpers.h"

namespace zmtcup {

enum class AdifTagKind { kField, kEndOfHeader, kEndOfRecord, kOther };

// Why a tag is malformed.
enum class AdifTagFault {
  kNone,
  kNotClosed,
  kNoName,
  kNameHolds,
  kTooManyParts,
  kMarkWithLength,
  kLength,
  kType
};

// One tag of an ADI file as it stands in the input's window, from its '<'
// to its '>'. Its texts are valid until the input moves on.
struct AdifTag {
  AdifTagKind kind = AdifTagKind::kOther;
  std::size_t line = 0;
  std::size_t size = 0;      // bytes from '<' through '>'
  std::size_t lineEnds = 0;  // in those bytes
  const char* name = nullptr;
  std::size_t nameSize = 0;
  const char* length = nullptr;  // as written, zeros before it included
  std::size_t lengthSize = 0;
  const char* type = nullptr;
  std::size_t typeSize = 0;
  std::size_t valueSize = 0;
};

// Longest length we accept; longer values cannot be in any log we read.
constexpr std::size_t kAdifMaxLengthDigits = 9;

// Reads the tag whose '<' is at the input's position, leaving the position
// there: <NAME>, <NAME:LENGTH> or <NAME:LENGTH:TYPE>. A malformed tag gives
// its fault and in `resume` how far past the '<' reading goes on.
AdifTagFault ReadAdifTag(AdifInput* input, AdifTag* tag, std::size_t* resume);

// The field and the reason of a tag's fault, for a message.
AdifError DescribeAdifTagFault(AdifTagFault fault, const AdifTag& tag);

// True when the name of `size` bytes is the three-letter `upper` in any case.
inline bool IsAdifName(const char* name, std::size_t size, const char* upper) {
  return size == 3 && AsciiUpper(name[0]) == upper[0] &&
         AsciiUpper(name[1]) == upper[1] && AsciiUpper(name[2]) == upper[2];
}

// What a byte means inside a tag: one that ends it, a colon, one that no
// field name may hold, or a line end (counted as the tag is passed).
enum AdifTagByte : unsigned char {
  kAdifPlain = 0,
  kAdifEnd = 1,
  kAdifColon = 2,
  kAdifNotInName = 4,
  kAdifLineEnd = 8
};
struct AdifTagBytes {
  constexpr AdifTagBytes() : of() {
    of[static_cast<unsigned char>('\n')] = kAdifLineEnd;
    of[static_cast<unsigned char>('>')] = kAdifEnd;
    of[static_cast<unsigned char>('<')] = kAdifEnd;
    of[static_cast<unsigned char>(':')] = kAdifColon;
    of[static_cast<unsigned char>('{')] = kAdifNotInName;
    of[static_cast<unsigned char>('}')] = kAdifNotInName;
    of[static_cast<unsigned char>(',')] = kAdifNotInName;
  }
  unsigned char of[256];
};
inline constexpr AdifTagBytes kAdifTagBytes;

// The common tag, <NAME:LENGTH>, at the input's position with its whole
// value in the window: true with it (its name, sizes and line), read
// without detours. Anything else, and a tag near the window's end, gives
// false and is left to ReadAdifTag.
inline bool ReadPlainAdifTag(const AdifInput& input, AdifTag* tag) {
  // Room for any plain tag this reads, so that no byte looked at is past
  // the window.
  constexpr std::size_t kRoom = 64;
  if (input.available() < kRoom) return false;
  const char* const open = input.at();
  const char* const name = open + 1;
  const char* const end = open + kRoom;
  const char* at = name;
  while (at < end &&
         kAdifTagBytes.of[static_cast<unsigned char>(*at)] == kAdifPlain) {
    ++at;
  }
  const std::size_t nameSize = static_cast<std::size_t>(at - name);
  if (at == end || *at != ':' || nameSize == 0 ||
      IsAdifName(name, nameSize, "EOH") || IsAdifName(name, nameSize, "EOR")) {
    return false;
  }
  const char* const length = ++at;
  std::size_t valueSize = 0;
  while (at < end && *at >= '0' && *at <= '9') {
    valueSize = valueSize * 10 + static_cast<std::size_t>(*at - '0');
    ++at;
  }
  const std::size_t lengthSize = static_cast<std::size_t>(at - length);
  if (at == end || *at != '>' || lengthSize == 0 ||
      lengthSize > kAdifMaxLengthDigits) {
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(at + 1 - open);
  if (input.available() - size < valueSize) return false;
  tag->kind = AdifTagKind::kField;
  tag->line = input.line();
  tag->size = size;
  tag->name = name;
  tag->nameSize = nameSize;
  tag->length = length;
  tag->lengthSize = lengthSize;
  tag->valueSize = valueSize;
  return true;
}

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_TAG_H_

#ifndef HOST_ADIF_ADIF_FIELD_SET_H_
#define HOST_ADIF_ADIF_FIELD_SET_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "text/text_helpers.h"

namespace zmtcup {

// A field name in upper case; ADIF names are compared without regard to
// case.
std::string AdifUpperName(const char* name, std::size_t size);

// The first 16 bytes of a field name in upper case, zero past its end: two
// names of up to 16 bytes are the same in any case when their keys and
// sizes are, and a longer one needs its tail compared too.
struct AdifNameKey {
  uint64_t head[2];
  bool operator==(const AdifNameKey& other) const {
    return head[0] == other.head[0] && head[1] == other.head[1];
  }

  // The key of the name of `size` bytes at `name`, from which 16 bytes can
  // be read whatever the size (the reader's window keeps that much spare).
  static AdifNameKey OfPadded(const char* name, std::size_t size) {
    // Bytes 16 - n to 31 of this table mask the first n bytes of a key.
    static const unsigned char kFirstBytes[32] = {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::size_t n = size < 16 ? size : 16;
    return {{Upper(Load(name)) & Load(kFirstBytes + 16 - n),
             Upper(Load(name + 8)) & Load(kFirstBytes + 24 - n)}};
  }
  // The same for a name anywhere in memory.
  static AdifNameKey Of(const char* name, std::size_t size) {
    char padded[16] = {};
    std::memcpy(padded, name, size < 16 ? size : 16);
    return OfPadded(padded, size);
  }

 private:
  static uint64_t Load(const void* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  // AsciiUpper on each byte of a word at once: a byte from 'a' to 'z' has
  // its 0x20 bit taken away, and no sum carries into the next byte.
  static uint64_t Upper(uint64_t word) {
    const uint64_t low = word & 0x7F7F7F7F7F7F7F7Full;
    const uint64_t fromA = low + 0x1F1F1F1F1F1F1F1Full;  // 'a' and above
    const uint64_t pastZ = low + 0x0505050505050505ull;  // '{' and above
    const uint64_t lower = fromA & ~pastZ & ~word & 0x8080808080808080ull;
    return word ^ (lower >> 2);
  }
};

// The fields a reader keeps, each with a slot of its own numbered from 0 in
// the order they were added. Finding a name read from a log, in any case,
// allocates nothing.
class AdifFieldSet {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  AdifFieldSet();

  // Adds a field by name (any case); returns its slot, the one it already
  // has when the set holds it.
  std::size_t Add(const std::string& name);

  // The slot of the name of `size` bytes at `name`, whose key is `key`, in
  // any case; kNone when the set does not hold it.
  std::size_t Find(const AdifNameKey& key, const char* name,
                   std::size_t size) const {
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t at = Hash(key, size) & mask; buckets_[at] != 0;
         at = (at + 1) & mask) {
      const std::size_t slot = buckets_[at] - 1;
      const Entry& entry = entries_[slot];
      if (entry.size == size && entry.key == key &&
          (size <= 16 || SameTail(names_[slot], name, size))) {
        return slot;
      }
    }
    return kNone;
  }
  std::size_t Find(const std::string& name) const {
    return Find(AdifNameKey::Of(name.data(), name.size()), name.data(),
                name.size());
  }

  std::size_t size() const { return names_.size(); }
  // The name of a slot, in upper case.
  const std::string& name(std::size_t slot) const { return names_[slot]; }

  // True when the bytes of `name` past the 16 of its key are `upper`'s in
  // any case (`upper` being as long).
  static bool SameTail(const std::string& upper, const char* name,
                       std::size_t size) {
    for (std::size_t i = 16; i < size; ++i) {
      if (AsciiUpper(name[i]) != upper[i]) return false;
    }
    return true;
  }

 private:
  static std::size_t Hash(const AdifNameKey& key, std::size_t size) {
    const uint64_t mixed = (key.head[0] * 0x9E3779B97F4A7C15ull) ^
                           (key.head[1] * 0xC2B2AE3D27D4EB4Full) ^ size;
    return static_cast<std::size_t>(mixed >> 40);
  }
  void Index(std::size_t slot);

  struct Entry {
    AdifNameKey key;
    std::size_t size;
  };
  std::vector<Entry> entries_;
  std::vector<std::string> names_;
  // Open addressing over slots + 1 (0 marks a free bucket); a power of two
  // at least four times the names.
  std::vector<uint32_t> buckets_;
};

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_FIELD_SET_H_

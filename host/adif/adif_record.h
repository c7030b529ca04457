#ifndef HOST_ADIF_ADIF_RECORD_H_
#define HOST_ADIF_ADIF_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adif/adif_error.h"
#include "adif/adif_field_set.h"
#include "adif/adif_input.h"

namespace zmtcup {

// One ADIF record as the reader hands it over: the value and the line of
// each field of a field set, in the set's slots, and the names and lines of
// the other fields it holds (their values only when asked for). A value
// mostly stays where the reader found it, in the input's window, and is
// copied only when the window moves on before the record is complete; the
// record's storage is used again for the next record, so reading a log
// allocates nothing per record once the longest values have been seen.
class AdifRecord : public AdifWindowViews {
 public:
  // `wanted` must outlive the record. With `keepOthers` the values of the
  // fields outside the set are kept too.
  explicit AdifRecord(const AdifFieldSet& wanted, bool keepOthers = false);
  AdifRecord(const AdifRecord&) = delete;
  AdifRecord& operator=(const AdifRecord&) = delete;

  std::size_t number = 0;  // from 1, in log order
  std::size_t line = 0;    // of its first field's tag
  std::vector<AdifWarning> warnings;

  const AdifFieldSet& wanted() const { return *wanted_; }
  bool Has(std::size_t slot) const { return slots_[slot].present; }
  // The value of a slot's field; empty when the record lacks it. Valid
  // until the reader reads on.
  std::string_view Value(std::size_t slot) const {
    return Has(slot) ? slots_[slot].value : std::string_view();
  }
  // True when the value of a slot's field holds a control character (a
  // byte below 0x20, or 0x7F), which the reader notes as it passes it.
  bool HoldsControl(std::size_t slot) const {
    return Has(slot) && slots_[slot].control;
  }
  // The line of a slot's field's tag; the record's line when it lacks it.
  std::size_t LineOf(std::size_t slot) const {
    return Has(slot) ? slots_[slot].line : line;
  }

  // Every field whose value is kept, by upper-case name, and the line of
  // every field's tag (for tests and small logs).
  std::map<std::string, std::string> Fields() const;
  std::map<std::string, std::size_t> Lines() const;

  // A field as the reader fills it in: its value, seen in the window or
  // copied into `storage`, and whether it holds a control character.
  struct Field {
    std::string_view value;
    std::string storage;
    std::size_t line = 0;
    bool present = false;
    bool control = false;
  };
  // For the reader: empties the record, keeping its storage.
  void Clear();
  // For the reader: a field read on `line`, the last of its name so far;
  // `key` is the name's (AdifNameKey).
  struct Placed {
    Field* field;              // null when its value is not kept
    const std::string* name;   // upper case
    std::size_t previousLine;  // of an earlier field of that name; 0: none
  };
  Placed Put(const AdifNameKey& key, const char* name, std::size_t size,
             std::size_t line) {
    const std::size_t slot = wanted_->Find(key, name, size);
    if (slot == AdifFieldSet::kNone) return PutOther(key, name, size, line);
    Field& field = slots_[slot];
    const std::size_t previous = field.present ? field.line : 0;
    field.present = true;
    field.line = line;
    field.value = std::string_view();
    return {&field, &wanted_->name(slot), previous};
  }
  // Copies every value still seen in the window into the record's
  // storage. A value being read across the window (null) waits for the
  // reader.
  void BeforeWindowMoves() override;

 private:
  struct Other {
    std::string name;  // upper case
    AdifNameKey key;
    Field field;
  };
  Placed PutOther(const AdifNameKey& key, const char* name, std::size_t size,
                  std::size_t line);
  static bool SameName(const Other& other, const AdifNameKey& key,
                       const char* name, std::size_t size);
  static std::size_t HashOf(const AdifNameKey& key, std::size_t size);
  void IndexOther(std::size_t i);
  void ReindexOthers(std::size_t buckets);
  static void Copy(Field* field);

  const AdifFieldSet* wanted_;
  bool keepOthers_;
  std::vector<Field> slots_;
  // The fields outside the set: the first `othersUsed_` belong to this
  // record; the rest is storage kept from longer records. A deque, since
  // values and the fields handed out point into its elements, which must
  // stay where they are however many fields a record holds.
  std::deque<Other> others_;
  std::size_t othersUsed_ = 0;
  // A record with more than a few other fields finds them by name through
  // open addressing over their index + 1 (0 marks a free bucket), so a
  // record of thousands of fields costs no more per field than a short one.
  std::vector<uint32_t> otherBuckets_;
  // The kept other fields placed since the window last moved: only their
  // values can still be views into it.
  std::vector<Field*> othersInWindow_;
};

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_RECORD_H_

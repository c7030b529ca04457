#ifndef STATS_SCORING_LEDGER_H_
#define STATS_SCORING_LEDGER_H_

#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "scoring/pair_counts.h"
#include "scoring/qso_record.h"
#include "scoring/slot_index.h"
#include "scoring/text_numbers.h"

namespace stats {

enum class Refusal { kNone, kNoContestMode, kNoRxNumber };

// Why a contact cannot take part, tested in this order: its mode, then its
// exchanges sent and received.
Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived);

// The contacts of the current scoring run, in the order they were handed
// over, and the band texts seen since the reset. Indexed so that every
// question the entry points ask of it costs the same however long the log,
// and so that the tally goes through it once, by numbers instead of texts.
class Ledger {
 public:
  // What the tally and the indexes read of a stored record, its texts as
  // numbers; records taken out stay as gaps until the next compaction.
  struct Keys {
    uint32_t call = 0;
    uint32_t band = 0;
    uint32_t member = 0;  // the member number's text; empty is a text too
    uint32_t region = 0;
    int32_t ituZone = 0;
    uint8_t mode = 0;  // kModeCw, kModeSsb or kModeOther
    bool emptyCall = false;
    bool stored = true;
  };
  enum : uint8_t { kModeCw, kModeSsb, kModeOther };

  class RecordView;

  // The band texts of the contacts stored since the reset, in order of
  // first appearance until the tally sorts them in place.
  std::vector<std::string> bandList;

  // The stored records in ledger order.
  RecordView records() const;
  std::size_t size() const { return live_; }

  // Enters an accepted contact: its band joins the band list when new, and
  // the record is appended unless an identical one is already stored.
  // Returns whether it was appended.
  bool Store(QsoRecord record);

  // Takes out the first record, in ledger order, with this call, mode and
  // band. Returns whether one was removed.
  bool RemoveFirst(const std::string& call, const std::string& mode,
                   const std::string& band);

  // Whether a record has this call, band and mode.
  bool HasContact(const std::string& call, const std::string& band,
                  const std::string& mode) const;
  // Whether a record on `band` has this member number.
  bool HasMember(const std::string& band, const std::string& memberKey) const;
  // Whether a record on `band` has this ITU zone.
  bool HasZone(const std::string& band, int32_t ituZone) const;

  // For the tally: every slot, stored or a gap, in ledger order.
  const std::vector<Keys>& keys() const { return keys_; }
  const std::deque<QsoRecord>& slots() const { return slots_; }
  const TextNumbers& calls() const { return calls_; }
  const TextNumbers& bands() const { return bands_; }
  const TextNumbers& members() const { return members_; }
  const TextNumbers& regions() const { return regions_; }

 private:
  // Calls `visit(slot)` for the stored records with this call, band and
  // mode, in ledger order, until it returns true; returns whether one did.
  template <typename Visit>
  bool FindContact(const std::string& call, const std::string& band,
                   const std::string& mode, Visit&& visit) const;
  void Index(uint32_t slot);
  // Closes the gaps once they outnumber the records and renumbers the
  // indexes, so memory follows the records and a removal stays cheap.
  void CompactIfSparse();

  std::deque<QsoRecord> slots_;
  // Kept apart from the records, small and in one block: the tally reads
  // nothing else for most records.
  std::vector<Keys> keys_;
  // Each slot's identity hash (0 for a time that is not a number: no
  // twin), kept to find the slot again in byIdentity_.
  std::vector<uint64_t> identities_;
  std::size_t live_ = 0;
  TextNumbers calls_, bands_, members_, regions_;
  // By a hash of all thirteen fields, and by a hash of call, band and mode;
  // equal hashes are told apart by comparing the records.
  SlotIndex byIdentity_;
  SlotIndex byContact_;
  // How many records hold each (band, member number) and (band, zone).
  PairCounts memberCounts_;
  PairCounts zoneCounts_;
};

// The stored records in ledger order, the gaps skipped.
class Ledger::RecordView {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = QsoRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const QsoRecord*;
    using reference = const QsoRecord&;

    Iterator(const Ledger* ledger, std::size_t slot)
        : ledger_(ledger), slot_(slot) {
      Skip();
    }
    reference operator*() const { return ledger_->slots_[slot_]; }
    pointer operator->() const { return &ledger_->slots_[slot_]; }
    Iterator& operator++() {
      ++slot_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return slot_ == o.slot_; }
    bool operator!=(const Iterator& o) const { return slot_ != o.slot_; }

   private:
    void Skip() {
      while (slot_ < ledger_->keys_.size() && !ledger_->keys_[slot_].stored) {
        ++slot_;
      }
    }
    const Ledger* ledger_;
    std::size_t slot_;
  };

  explicit RecordView(const Ledger* ledger) : ledger_(ledger) {}
  Iterator begin() const { return Iterator(ledger_, 0); }
  Iterator end() const { return Iterator(ledger_, ledger_->keys_.size()); }
  std::size_t size() const { return ledger_->size(); }
  bool empty() const { return ledger_->size() == 0; }
  const QsoRecord& front() const { return *begin(); }
  const QsoRecord& back() const;

 private:
  const Ledger* ledger_;
};

inline Ledger::RecordView Ledger::records() const { return RecordView(this); }

// The free-function forms the entry points use.
void StoreContact(Ledger* ledger, QsoRecord record);
bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band);

}  // namespace stats

#endif  // STATS_SCORING_LEDGER_H_

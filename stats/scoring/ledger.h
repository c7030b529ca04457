#ifndef STATS_SCORING_LEDGER_H_
#define STATS_SCORING_LEDGER_H_

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scoring/qso_record.h"

namespace stats {

enum class Refusal { kNone, kNoContestMode, kNoRxNumber };

// Why a contact cannot take part, tested in this order: its mode, then its
// exchanges sent and received.
Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived);

// The contacts of the current scoring run, in the order they were handed
// over, and the band texts seen since the reset. Indexed so that every
// question the entry points ask of it costs the same however long the log.
class Ledger {
 public:
  using Records = std::list<QsoRecord>;

  // The band texts of the contacts stored since the reset, in order of
  // first appearance until the tally sorts them in place.
  std::vector<std::string> bandList;

  const Records& records() const { return records_; }
  std::size_t size() const { return records_.size(); }

  // Enters an accepted contact: its band joins the band list when new, and
  // the record is appended unless an identical one is already stored.
  // Returns whether it was appended.
  bool Store(const QsoRecord& record);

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

 private:
  struct ContactRef {
    Records::iterator record;
    uint64_t sequence;  // order of addition, which is ledger order
  };

  Records records_;
  uint64_t nextSequence_ = 0;
  std::unordered_set<std::string> bands_;
  // By a hash of all thirteen fields; equal hashes are told apart by
  // comparing the records.
  std::unordered_multimap<uint64_t, Records::iterator> byIdentity_;
  // By a hash of call, band and mode.
  std::unordered_multimap<uint64_t, ContactRef> byContact_;
  // How many records hold each band and member number (empty for a
  // non-member), each band and zone.
  std::unordered_map<std::string, uint32_t> memberCounts_;
  std::unordered_map<std::string, uint32_t> zoneCounts_;
};

// The free-function forms the entry points use.
void StoreContact(Ledger* ledger, const QsoRecord& record);
bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band);

}  // namespace stats

#endif  // STATS_SCORING_LEDGER_H_

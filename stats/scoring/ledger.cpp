#include "scoring/ledger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "common/split_mix.h"

namespace stats {
namespace {

// Folds `value` into `hash`, spreading every bit (splitmix64's finish).
uint64_t Mix(uint64_t hash, uint64_t value) {
  return SplitMixFinish(hash + value + kSplitMixStep);
}

uint64_t HashText(uint64_t hash, const std::string& text) {
  return Mix(hash, std::hash<std::string_view>()(text));
}

// Equal doubles hash alike: +0 and -0 compare equal, so both hash as +0.
// A NaN never equals anything and is never looked up.
uint64_t HashDays(double days) {
  if (days == 0.0) days = 0.0;
  uint64_t bits;
  std::memcpy(&bits, &days, sizeof bits);
  return bits;
}

uint64_t ContactHash(const std::string& call, const std::string& band,
                     const std::string& mode) {
  return HashText(HashText(HashText(0, call), band), mode);
}

uint64_t IdentityHash(const QsoRecord& r) {
  uint64_t hash = 0;
  for (const std::string* text :
       {&r.call, &r.auxText, &r.region, &r.band, &r.mode, &r.rstReceived,
        &r.rstSent, &r.exchReceived, &r.exchSent, &r.memberKey}) {
    hash = HashText(hash, *text);
  }
  hash = Mix(hash, static_cast<uint32_t>(r.freqKhz));
  hash = Mix(hash, static_cast<uint32_t>(r.ituZone));
  hash = Mix(hash, HashDays(r.time.days));
  return Mix(hash, static_cast<uint32_t>(r.time.status));
}

uint64_t Pair(uint32_t high, uint32_t low) {
  return static_cast<uint64_t>(high) << 32 | low;
}

uint64_t Pair(uint32_t high, int32_t low) {
  return Pair(high, static_cast<uint32_t>(low));
}

bool SameContact(const QsoRecord& r, const std::string& call,
                 const std::string& band, const std::string& mode) {
  return r.call == call && r.band == band && r.mode == mode;
}

uint8_t ModeColumn(const std::string& mode) {
  if (mode == "CW") return Ledger::kModeCw;
  if (mode == "SSB") return Ledger::kModeSsb;
  return Ledger::kModeOther;
}

// A ledger with at most this many gaps is never compacted: a few removals
// cost nothing then.
constexpr std::size_t kGapsKept = 64;

}  // namespace

Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived) {
  if (!IsContestMode(mode)) return Refusal::kNoContestMode;
  if (exchReceived.empty() || exchSent.empty()) return Refusal::kNoRxNumber;
  return Refusal::kNone;
}

const QsoRecord& Ledger::RecordView::back() const {
  std::size_t slot = ledger_->keys_.size();
  while (!ledger_->keys_[slot - 1].stored) --slot;
  return ledger_->slots_[slot - 1];
}

bool Ledger::Store(QsoRecord record) {
  const std::size_t bandsBefore = bands_.size();
  const uint32_t band = bands_.Enter(record.band);
  if (bands_.size() != bandsBefore) bandList.push_back(record.band);

  // A time that is not a number equals no other, so the record has no twin.
  const bool comparable = !std::isnan(record.time.days);
  const uint64_t identity = comparable ? IdentityHash(record) : 0;
  if (comparable && byIdentity_.Find(identity, [&](uint32_t slot) {
        return slots_[slot] == record;
      })) {
    return false;
  }

  Keys keys;
  keys.call = calls_.Enter(record.call);
  keys.band = band;
  keys.member = members_.Enter(record.memberKey);
  keys.region = regions_.Enter(record.region);
  keys.ituZone = record.ituZone;
  keys.mode = ModeColumn(record.mode);
  keys.emptyCall = record.call.empty();
  slots_.push_back(std::move(record));
  keys_.push_back(keys);
  identities_.push_back(identity);
  ++live_;
  Index(static_cast<uint32_t>(slots_.size() - 1));
  return true;
}

void Ledger::Index(uint32_t slot) {
  const QsoRecord& record = slots_[slot];
  const Keys& keys = keys_[slot];
  if (!std::isnan(record.time.days))
    byIdentity_.Insert(identities_[slot], slot);
  byContact_.Insert(ContactHash(record.call, record.band, record.mode), slot);
  memberCounts_.Add(Pair(keys.band, keys.member));
  zoneCounts_.Add(Pair(keys.band, keys.ituZone));
}

template <typename Visit>
bool Ledger::FindContact(const std::string& call, const std::string& band,
                         const std::string& mode, Visit&& visit) const {
  return byContact_.Find(ContactHash(call, band, mode), [&](uint32_t slot) {
    return SameContact(slots_[slot], call, band, mode) && visit(slot);
  });
}

bool Ledger::RemoveFirst(const std::string& call, const std::string& mode,
                         const std::string& band) {
  // The index gives slots in ascending order: the first match is the first
  // record in ledger order.
  uint32_t first = UINT32_MAX;
  if (!FindContact(call, band, mode, [&first](uint32_t slot) {
        first = slot;
        return true;
      })) {
    return false;
  }

  const QsoRecord& gone = slots_[first];
  Keys& keys = keys_[first];
  byContact_.Erase(ContactHash(gone.call, gone.band, gone.mode), first);
  if (!std::isnan(gone.time.days)) byIdentity_.Erase(identities_[first], first);
  memberCounts_.Remove(Pair(keys.band, keys.member));
  zoneCounts_.Remove(Pair(keys.band, keys.ituZone));
  keys.stored = false;
  slots_[first] = QsoRecord();
  --live_;
  CompactIfSparse();
  return true;
}

void Ledger::CompactIfSparse() {
  const std::size_t gaps = slots_.size() - live_;
  if (gaps <= kGapsKept || gaps <= live_) return;
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (!keys_[slot].stored) continue;
    if (kept != slot) {
      slots_[kept] = std::move(slots_[slot]);
      keys_[kept] = keys_[slot];
      identities_[kept] = identities_[slot];
    }
    ++kept;
  }
  slots_.resize(kept);
  keys_.resize(kept);
  identities_.resize(kept);
  byIdentity_.Clear();
  byContact_.Clear();
  memberCounts_.Clear();
  zoneCounts_.Clear();
  for (uint32_t slot = 0; slot < kept; ++slot) Index(slot);
}

bool Ledger::HasContact(const std::string& call, const std::string& band,
                        const std::string& mode) const {
  return FindContact(call, band, mode, [](uint32_t) { return true; });
}

bool Ledger::HasMember(const std::string& band,
                       const std::string& memberKey) const {
  uint32_t bandNumber, member;
  return bands_.Find(band, &bandNumber) && members_.Find(memberKey, &member) &&
         memberCounts_.Has(Pair(bandNumber, member));
}

bool Ledger::HasZone(const std::string& band, int32_t ituZone) const {
  uint32_t bandNumber;
  return bands_.Find(band, &bandNumber) &&
         zoneCounts_.Has(Pair(bandNumber, ituZone));
}

void StoreContact(Ledger* ledger, QsoRecord record) {
  ledger->Store(std::move(record));
}

bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band) {
  return ledger->RemoveFirst(call, mode, band);
}

}  // namespace stats

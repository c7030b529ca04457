#include "scoring/ledger.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

namespace stats {
namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash;
}

uint64_t HashText(uint64_t hash, const std::string& text) {
  return Mix(hash, std::hash<std::string_view>()(text));
}

uint64_t ContactHash(const std::string& call, const std::string& band,
                     const std::string& mode) {
  return HashText(HashText(HashText(0, call), band), mode);
}

// Equal doubles hash alike: +0 and -0 compare equal, so both hash as +0.
// A NaN never equals anything and is never looked up.
uint64_t HashDays(double days) {
  if (days == 0.0) days = 0.0;
  uint64_t bits;
  std::memcpy(&bits, &days, sizeof bits);
  return bits;
}

uint64_t IdentityHash(const QsoRecord& r) {
  uint64_t hash = ContactHash(r.call, r.band, r.mode);
  for (const std::string* text :
       {&r.auxText, &r.region, &r.rstReceived, &r.rstSent, &r.exchReceived,
        &r.exchSent, &r.memberKey}) {
    hash = HashText(hash, *text);
  }
  hash = Mix(hash, static_cast<uint32_t>(r.freqKhz));
  hash = Mix(hash, static_cast<uint32_t>(r.ituZone));
  hash = Mix(hash, HashDays(r.time.days));
  return Mix(hash, static_cast<uint32_t>(r.time.status));
}

// Texts from the host hold no NUL, so NUL separates the parts of a key.
std::string MemberKey(const std::string& band, const std::string& member) {
  std::string key = band;
  key += '\0';
  key += member;
  return key;
}

std::string ZoneKey(const std::string& band, int32_t zone) {
  std::string key = band;
  key += '\0';
  key.append(reinterpret_cast<const char*>(&zone), sizeof zone);
  return key;
}

void Forget(std::unordered_map<std::string, uint32_t>* counts,
            const std::string& key) {
  auto found = counts->find(key);
  if (found != counts->end() && --found->second == 0) counts->erase(found);
}

}  // namespace

Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived) {
  if (!IsContestMode(mode)) return Refusal::kNoContestMode;
  if (exchReceived.empty() || exchSent.empty()) return Refusal::kNoRxNumber;
  return Refusal::kNone;
}

bool Ledger::Store(const QsoRecord& record) {
  if (bands_.insert(record.band).second) bandList.push_back(record.band);

  // A time that is not a number equals no other, so the record has no twin.
  const bool comparable = !std::isnan(record.time.days);
  const uint64_t identity = comparable ? IdentityHash(record) : 0;
  if (comparable) {
    auto twins = byIdentity_.equal_range(identity);
    for (auto it = twins.first; it != twins.second; ++it) {
      if (*it->second == record) return false;
    }
  }

  records_.push_back(record);
  const Records::iterator stored = std::prev(records_.end());
  if (comparable) byIdentity_.emplace(identity, stored);
  byContact_.emplace(ContactHash(record.call, record.band, record.mode),
                     ContactRef{stored, nextSequence_++});
  ++memberCounts_[MemberKey(record.band, record.memberKey)];
  ++zoneCounts_[ZoneKey(record.band, record.ituZone)];
  return true;
}

bool Ledger::RemoveFirst(const std::string& call, const std::string& mode,
                         const std::string& band) {
  auto matches = byContact_.equal_range(ContactHash(call, band, mode));
  auto first = byContact_.end();
  for (auto it = matches.first; it != matches.second; ++it) {
    const QsoRecord& r = *it->second.record;
    if (r.call != call || r.band != band || r.mode != mode) continue;
    if (first == byContact_.end() ||
        it->second.sequence < first->second.sequence) {
      first = it;
    }
  }
  if (first == byContact_.end()) return false;

  const Records::iterator gone = first->second.record;
  byContact_.erase(first);
  if (!std::isnan(gone->time.days)) {
    auto twins = byIdentity_.equal_range(IdentityHash(*gone));
    for (auto it = twins.first; it != twins.second; ++it) {
      if (it->second == gone) {
        byIdentity_.erase(it);
        break;
      }
    }
  }
  Forget(&memberCounts_, MemberKey(gone->band, gone->memberKey));
  Forget(&zoneCounts_, ZoneKey(gone->band, gone->ituZone));
  records_.erase(gone);
  return true;
}

bool Ledger::HasContact(const std::string& call, const std::string& band,
                        const std::string& mode) const {
  auto matches = byContact_.equal_range(ContactHash(call, band, mode));
  for (auto it = matches.first; it != matches.second; ++it) {
    const QsoRecord& r = *it->second.record;
    if (r.call == call && r.band == band && r.mode == mode) return true;
  }
  return false;
}

bool Ledger::HasMember(const std::string& band,
                       const std::string& memberKey) const {
  return memberCounts_.count(MemberKey(band, memberKey)) > 0;
}

bool Ledger::HasZone(const std::string& band, int32_t ituZone) const {
  return zoneCounts_.count(ZoneKey(band, ituZone)) > 0;
}

void StoreContact(Ledger* ledger, const QsoRecord& record) {
  ledger->Store(record);
}

bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band) {
  return ledger->RemoveFirst(call, mode, band);
}

}  // namespace stats

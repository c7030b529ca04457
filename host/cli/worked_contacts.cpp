#include "cli/worked_contacts.h"

#include <cstring>
#include <functional>

namespace zmtcup {
namespace {

// The index takes the low bits of the standard library's hash of the key.
uint32_t Hash(const std::string& key) {
  const std::size_t hash = std::hash<std::string>()(key);
  return static_cast<uint32_t>(hash ^ (static_cast<uint64_t>(hash) >> 32));
}

}  // namespace

const WorkedContacts::Place* WorkedContacts::FirstOrAdd(
    const ContactView& contact, const Place& here) {
  key_.assign(contact.call);
  key_ += '\0';
  key_ += contact.band;
  key_ += '\0';
  key_ += contact.mode;
  key_ += '\0';
  const uint32_t hash = Hash(key_);
  const std::size_t mask = index_.size() - 1;
  std::size_t at = hash & mask;
  for (; index_[at].first != 0; at = (at + 1) & mask) {
    if (index_[at].hash != hash) continue;
    const First& first = firsts_[index_[at].first - 1];
    if (first.keySize == key_.size() &&
        std::memcmp(keys_.data() + first.keyAt, key_.data(), key_.size()) ==
            0) {
      return &first.place;
    }
  }
  firsts_.push_back({keys_.size(), key_.size(), here});
  keys_ += key_;
  index_[at] = {hash, static_cast<uint32_t>(firsts_.size())};
  if (2 * firsts_.size() > index_.size()) Grow();
  return nullptr;
}

void WorkedContacts::Grow() {
  std::vector<Bucket> old(2 * index_.size());
  old.swap(index_);
  const std::size_t mask = index_.size() - 1;
  for (const Bucket& bucket : old) {
    if (bucket.first == 0) continue;
    std::size_t at = bucket.hash & mask;
    while (index_[at].first != 0) at = (at + 1) & mask;
    index_[at] = bucket;
  }
}

}  // namespace zmtcup

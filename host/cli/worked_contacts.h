#ifndef HOST_CLI_WORKED_CONTACTS_H_
#define HOST_CLI_WORKED_CONTACTS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/contact.h"

namespace zmtcup {

// The first accepted contact of each call, band and mode of a scoring pass,
// found again in constant time: a small open-addressed index over the
// contacts kept in order and one text of all their keys, so a contact costs
// no allocation of its own.
class WorkedContacts {
 public:
  // Where a contact stands: the log (an index the caller gives meaning to),
  // the record and its line.
  struct Place {
    std::size_t log = 0;
    std::size_t record = 0;
    std::size_t line = 0;
  };

  // The first contact with the call, band and mode of `contact`; null when
  // it is the first (it is then remembered at `here`).
  const Place* FirstOrAdd(const ContactView& contact, const Place& here);

 private:
  struct First {
    std::size_t keyAt;  // in keys_
    std::size_t keySize;
    Place place;
  };
  // A bucket of the index: part of the key's hash, and the contact's
  // number in firsts_ + 1 (0 for a free bucket).
  struct Bucket {
    uint32_t hash = 0;
    uint32_t first = 0;
  };
  void Grow();

  std::vector<Bucket> index_ = std::vector<Bucket>(1024);
  std::vector<First> firsts_;
  // The keys one after another: call, band and mode, each ended by a NUL
  // (which none of them holds).
  std::string keys_;
  std::string key_;
};

}  // namespace zmtcup

#endif  // HOST_CLI_WORKED_CONTACTS_H_

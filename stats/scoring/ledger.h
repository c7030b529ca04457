#ifndef STATS_SCORING_LEDGER_H_
#define STATS_SCORING_LEDGER_H_

#include <string>

#include "scoring/qso_record.h"

namespace stats {

enum class Refusal { kNone, kNoContestMode, kNoRxNumber };

// Why a contact cannot take part, tested in this order: its mode, then its
// exchanges sent and received.
Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived);

// Enters an accepted contact: its band joins the band list when new, and
// the record is appended unless an identical one is already stored.
void StoreContact(Ledger* ledger, const QsoRecord& record);

// Takes out the first record with this call, mode and band, if any.
// Returns whether one was removed.
bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band);

}  // namespace stats

#endif  // STATS_SCORING_LEDGER_H_

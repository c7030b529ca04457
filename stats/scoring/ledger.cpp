#include "scoring/ledger.h"

#include <algorithm>

namespace stats {

Refusal CheckContact(const std::string& mode, const std::string& exchSent,
                     const std::string& exchReceived) {
  if (!IsContestMode(mode)) return Refusal::kNoContestMode;
  if (exchReceived.empty() || exchSent.empty()) return Refusal::kNoRxNumber;
  return Refusal::kNone;
}

void StoreContact(Ledger* ledger, const QsoRecord& record) {
  std::vector<std::string>& bands = ledger->bandList;
  if (std::find(bands.begin(), bands.end(), record.band) == bands.end()) {
    bands.push_back(record.band);
  }
  std::vector<QsoRecord>& records = ledger->records;
  if (std::find(records.begin(), records.end(), record) != records.end()) {
    return;
  }
  records.push_back(record);
}

bool RemoveContact(Ledger* ledger, const std::string& call,
                   const std::string& mode, const std::string& band) {
  std::vector<QsoRecord>& records = ledger->records;
  auto match = std::find_if(records.begin(), records.end(),
                            [&](const QsoRecord& r) {
                              return r.call == call && r.mode == mode &&
                                     r.band == band;
                            });
  if (match == records.end()) return false;
  records.erase(match);
  return true;
}

}  // namespace stats

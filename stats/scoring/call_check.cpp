#include "scoring/call_check.h"

#include <algorithm>
#include <cstring>

namespace stats {

// "Новый мульт ! Член ZMT !"
const char kNewMemberAlert[] =
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xd7\xeb\xe5\xed ZMT !";
// "Новый мульт ! Новая ITU зона !"
const char kNewZoneAlert[] =
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xcd\xee\xe2\xe0\xff ITU "
    "\xe7\xee\xed\xe0 !";

namespace {

constexpr std::size_t kExpectedExchangeBytes = 18;

// Copies `text` with its terminator, cut to `limit` bytes in all.
void CopyOut(const std::string& text, char* out, std::size_t limit) {
  if (out == nullptr) return;
  std::size_t length = std::min(text.size(), limit - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

}  // namespace

int CheckCall(const Ledger& ledger, const CallCheckQuery& query,
              CallHistory* history, char* expectedExchange,
              char* multiplierAlert) {
  if (ledger.HasContact(query.call, query.band, query.mode)) return kRepeat;

  int result = kNewContact;
  const std::string zoneText = std::to_string(query.ituZone);
  const char* alert = nullptr;
  if (history->Lookup(query.call)) {
    if (!ledger.HasMember(query.band, history->value())) {
      alert = kNewMemberAlert;
    }
  } else if (!ledger.HasZone(query.band, query.ituZone)) {
    if (query.call.empty()) return kRepeat;
    alert = kNewZoneAlert;
  }
  if (alert != nullptr) {
    result = kNewMultiplier;
    if (multiplierAlert != nullptr) std::strcpy(multiplierAlert, alert);
  }

  CopyOut(zoneText, expectedExchange, kExpectedExchangeBytes);
  if (history->Lookup(query.call)) {
    CopyOut(history->value(), expectedExchange, kExpectedExchangeBytes);
  }
  return result;
}

bool IsValidExchange(const std::string& exchange, int veto) {
  if (veto != 0 || exchange == "599") return false;
  if (exchange.size() != 3 && exchange.size() != 4) return false;
  return std::all_of(exchange.begin(), exchange.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace stats

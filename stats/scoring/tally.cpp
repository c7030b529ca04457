#include "scoring/tally.h"

#include <algorithm>
#include <bitset>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace stats {
namespace {

constexpr std::size_t kBandPadding = 20;

std::string PadWithZeros(const std::string& band) {
  if (band.size() >= kBandPadding) return band;
  return std::string(kBandPadding - band.size(), '0') + band;
}

int PointsOf(QsoClass kind) {
  switch (kind) {
    case QsoClass::kMember:
    case QsoClass::kOwnZone:
      return 1;
    case QsoClass::kSameRegion:
      return 3;
    case QsoClass::kOther:
      return 5;
  }
  return 0;
}

QsoClass ClassOf(const QsoRecord& record, const OwnStation& own,
                 const MemberTest& isMember) {
  if (isMember(record.call)) return QsoClass::kMember;
  if (record.ituZone == own.zone) return QsoClass::kOwnZone;
  if (record.region == own.region) return QsoClass::kSameRegion;
  return QsoClass::kOther;
}

// What the tally keeps per band while it goes through the ledger once.
struct BandCount {
  BandRow row;
  int64_t points = 0;
  // Views of the records' member numbers; the ledger outlives the tally.
  std::unordered_set<std::string_view> memberKeys;
  // Zones are told apart by their low 8 bits.
  std::bitset<256> zoneKeys;
};

void Count(const QsoRecord& record, QsoClass kind, BandCount* band) {
  BandRow& row = band->row;
  ++row.qsos;
  band->points += PointsOf(kind);
  if (record.mode == "CW") ++row.cwQsos;
  if (record.mode == "SSB") ++row.ssbQsos;
  if (!record.memberKey.empty() &&
      band->memberKeys.insert(record.memberKey).second) {
    ++row.zmtMults;
  }
  const unsigned zoneKey = static_cast<uint32_t>(record.ituZone) & 0xffu;
  if (!band->zoneKeys.test(zoneKey)) {
    band->zoneKeys.set(zoneKey);
    ++row.ituMults;
  }
}

// The band order's own rule: for each position, every later entry whose key
// is greater than the one there takes its place.
void ExchangeSort(std::vector<std::string>* list,
                  std::vector<std::string>* keys) {
  for (std::size_t i = 0; i + 1 < list->size(); ++i) {
    for (std::size_t j = i + 1; j < list->size(); ++j) {
      if ((*keys)[i] < (*keys)[j]) {
        std::swap((*list)[i], (*list)[j]);
        std::swap((*keys)[i], (*keys)[j]);
      }
    }
  }
}

}  // namespace

int32_t WrapToInt32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

void SortBandList(std::vector<std::string>* bands) {
  std::vector<std::string> keys;
  keys.reserve(bands->size());
  for (const std::string& band : *bands) keys.push_back(PadWithZeros(band));

  std::vector<std::size_t> order(bands->size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  const bool keysAlike =
      std::adjacent_find(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) {
                           return keys[a] == keys[b];
                         }) != order.end();
  if (keysAlike) {
    // Alike keys ("20", "020") end in an order only the rule itself tells.
    ExchangeSort(bands, &keys);
    return;
  }
  // With every key different the rule's result is the descending order.
  std::vector<std::string> sorted;
  sorted.reserve(bands->size());
  for (std::size_t i : order) sorted.push_back(std::move((*bands)[i]));
  bands->swap(sorted);
}

Tally ComputeTally(Ledger* ledger, const OwnStation& own,
                   const MemberTest& isMember) {
  SortBandList(&ledger->bandList);
  std::vector<BandCount> bands(ledger->bandList.size());
  std::unordered_map<std::string_view, BandCount*> byBand;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].row.band = ledger->bandList[i];
    byBand.emplace(bands[i].row.band, &bands[i]);
  }

  for (const QsoRecord& record : ledger->records()) {
    if (record.call.empty()) continue;
    auto band = byBand.find(record.band);
    if (band == byBand.end()) continue;
    Count(record, ClassOf(record, own, isMember), band->second);
  }

  Tally tally;
  int64_t points = 0, zmt = 0, itu = 0, cw = 0, ssb = 0;
  for (BandCount& band : bands) {
    band.row.points = WrapToInt32(band.points);
    points += band.row.points;
    zmt += band.row.zmtMults;
    itu += band.row.ituMults;
    cw += band.row.cwQsos;
    ssb += band.row.ssbQsos;
    tally.rows.push_back(std::move(band.row));
  }
  TallyTotals& totals = tally.totals;
  totals.qsos = WrapToInt32(static_cast<int64_t>(ledger->size()));
  totals.points = WrapToInt32(points);
  totals.zmtMults = WrapToInt32(zmt);
  totals.ituMults = WrapToInt32(itu);
  totals.cwQsos = WrapToInt32(cw);
  totals.ssbQsos = WrapToInt32(ssb);
  const int32_t mults =
      WrapToInt32(static_cast<int64_t>(totals.zmtMults) + totals.ituMults);
  totals.score = WrapToInt32(static_cast<int64_t>(totals.points) * mults);
  return tally;
}

}  // namespace stats

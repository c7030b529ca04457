#include "scoring/tally.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>
#include <utility>

namespace stats {
namespace {

constexpr std::size_t kBandPadding = 20;

std::string PadWithZeros(const std::string& band) {
  if (band.size() >= kBandPadding) return band;
  return std::string(kBandPadding - band.size(), '0') + band;
}

constexpr int PointsOf(QsoClass kind) {
  return kind == QsoClass::kSameRegion ? 3 : kind == QsoClass::kOther ? 5 : 1;
}

// Points by (member or own zone) * 2 + (same region): the first class that
// applies, member or own zone, wins over the region.
constexpr int kPointsByClass[4] = {
    PointsOf(QsoClass::kOther), PointsOf(QsoClass::kSameRegion),
    PointsOf(QsoClass::kOwnZone), PointsOf(QsoClass::kMember)};

// What the tally keeps per band while it goes through the ledger once.
struct BandCount {
  BandRow row;
  int64_t points = 0;
  // Zones are told apart by their low 8 bits.
  std::bitset<256> zoneKeys;
};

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
                   const MemberTest& isMember, uint64_t answersSource,
                   MemberAnswers* answers) {
  SortBandList(&ledger->bandList);
  constexpr uint32_t kNoRow = UINT32_MAX;
  std::vector<uint32_t> rowOfBand(ledger->bands().size(), kNoRow);
  std::vector<BandCount> bands(ledger->bandList.size());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    bands[i].row.band = ledger->bandList[i];
    uint32_t band;
    if (ledger->bands().Find(bands[i].row.band, &band)) {
      rowOfBand[band] = static_cast<uint32_t>(i);
    }
  }
  uint32_t ownRegion = UINT32_MAX;
  ledger->regions().Find(own.region, &ownRegion);
  uint32_t noMember = UINT32_MAX;
  ledger->members().Find(std::string(), &noMember);

  // Each call's answer, once known, while the content it came from stays.
  enum : int8_t { kUnknown = -1, kNo = 0, kYes = 1 };
  const bool sameAnswerPerCall = answersSource != 0;
  MemberAnswers thisTallyOnly;
  MemberAnswers& kept = answers != nullptr ? *answers : thisTallyOnly;
  std::vector<int8_t>& memberOfCall = kept.ofCall;
  if (kept.source != answersSource) {
    memberOfCall.assign(sameAnswerPerCall ? ledger->calls().size() : 0,
                        kUnknown);
    kept.source = answersSource;
  }
  if (sameAnswerPerCall) memberOfCall.resize(ledger->calls().size(), kUnknown);
  // The rows each member number was counted in: one bit per row while the
  // rows are few, a set of (row, number) beyond that.
  const bool fewRows = bands.size() <= 64;
  std::vector<uint64_t> rowsOfMember(fewRows ? ledger->members().size() : 0);
  std::unordered_set<uint64_t> membersCounted;
  auto firstInRow = [&](uint32_t row, uint32_t member) {
    if (fewRows) {
      const uint64_t bit = uint64_t{1} << row;
      if (rowsOfMember[member] & bit) return false;
      rowsOfMember[member] |= bit;
      return true;
    }
    return membersCounted.insert(uint64_t{row} << 32 | member).second;
  };

  const std::vector<Ledger::Keys>& keys = ledger->keys();
  for (std::size_t slot = 0; slot < keys.size(); ++slot) {
    const Ledger::Keys& k = keys[slot];
    if (!k.stored || k.emptyCall) continue;
    const uint32_t rowIndex = rowOfBand[k.band];
    if (rowIndex == kNoRow) continue;
    BandCount& band = bands[rowIndex];
    bool member;
    if (sameAnswerPerCall) {
      int8_t& known = memberOfCall[k.call];
      if (known == kUnknown) {
        known = isMember(ledger->slots()[slot].call) ? kYes : kNo;
      }
      member = known == kYes;
    } else {
      member = isMember(ledger->slots()[slot].call);
    }
    // The class without branches (the classes of a log follow no pattern):
    // a member or a station in the own zone 1 point, else the own region 3,
    // else 5.
    const unsigned nearby = member || k.ituZone == own.zone;
    const unsigned sameRegion = k.region == ownRegion;
    band.points += kPointsByClass[nearby * 2 + sameRegion];

    BandRow& row = band.row;
    ++row.qsos;
    row.cwQsos += k.mode == Ledger::kModeCw;
    row.ssbQsos += k.mode == Ledger::kModeSsb;
    if (k.member != noMember && firstInRow(rowIndex, k.member)) {
      ++row.zmtMults;
    }
    const unsigned zoneKey = static_cast<uint32_t>(k.ituZone) & 0xffu;
    if (!band.zoneKeys.test(zoneKey)) {
      band.zoneKeys.set(zoneKey);
      ++row.ituMults;
    }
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

#include "scoring/tally.h"

#include <bitset>
#include <set>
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

BandRow TallyBand(const std::vector<QsoRecord>& records,
                  const std::string& band, const OwnStation& own,
                  const MemberTest& isMember) {
  BandRow row;
  row.band = band;
  std::set<std::string> memberKeys;
  // Zones are told apart by their low 8 bits.
  std::bitset<256> zoneKeys;
  int64_t points = 0;
  for (const QsoRecord& record : records) {
    if (record.band != band || record.call.empty()) continue;
    ++row.qsos;
    QsoClass kind = QsoClass::kOther;
    if (isMember(record.call)) {
      kind = QsoClass::kMember;
    } else if (record.ituZone == own.zone) {
      kind = QsoClass::kOwnZone;
    } else if (record.region == own.region) {
      kind = QsoClass::kSameRegion;
    }
    points += PointsOf(kind);
    if (record.mode == "CW") ++row.cwQsos;
    if (record.mode == "SSB") ++row.ssbQsos;
    if (!record.memberKey.empty() &&
        memberKeys.insert(record.memberKey).second) {
      ++row.zmtMults;
    }
    const unsigned zoneKey = static_cast<uint32_t>(record.ituZone) & 0xffu;
    if (!zoneKeys.test(zoneKey)) {
      zoneKeys.set(zoneKey);
      ++row.ituMults;
    }
  }
  row.points = WrapToInt32(points);
  return row;
}

}  // namespace

int32_t WrapToInt32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

void SortBandList(std::vector<std::string>* bands) {
  std::vector<std::string>& list = *bands;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (PadWithZeros(list[i]) < PadWithZeros(list[j])) {
        std::swap(list[i], list[j]);
      }
    }
  }
}

Tally ComputeTally(Ledger* ledger, const OwnStation& own,
                   const MemberTest& isMember) {
  SortBandList(&ledger->bandList);
  Tally tally;
  int64_t points = 0, zmt = 0, itu = 0, cw = 0, ssb = 0;
  for (const std::string& band : ledger->bandList) {
    BandRow row = TallyBand(ledger->records, band, own, isMember);
    points += row.points;
    zmt += row.zmtMults;
    itu += row.ituMults;
    cw += row.cwQsos;
    ssb += row.ssbQsos;
    tally.rows.push_back(std::move(row));
  }
  TallyTotals& totals = tally.totals;
  totals.qsos = WrapToInt32(static_cast<int64_t>(ledger->records.size()));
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

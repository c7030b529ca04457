// The ledger's indexes against a plain list scanned from the start, over
// long runs of additions and removals: enough removals that its gaps are
// closed and its tables rebuilt many times over.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "scoring/ledger.h"

namespace stats {
namespace {

class PlainLedger {
 public:
  void Store(const QsoRecord& r) {
    for (const QsoRecord& stored : records) {
      if (stored == r) return;
    }
    records.push_back(r);
  }
  bool RemoveFirst(const std::string& call, const std::string& mode,
                   const std::string& band) {
    for (auto it = records.begin(); it != records.end(); ++it) {
      if (it->call == call && it->mode == mode && it->band == band) {
        records.erase(it);
        return true;
      }
    }
    return false;
  }
  bool HasContact(const std::string& call, const std::string& band,
                  const std::string& mode) const {
    for (const QsoRecord& r : records) {
      if (r.call == call && r.band == band && r.mode == mode) return true;
    }
    return false;
  }
  bool HasMember(const std::string& band, const std::string& member) const {
    for (const QsoRecord& r : records) {
      if (r.band == band && r.memberKey == member) return true;
    }
    return false;
  }
  bool HasZone(const std::string& band, int32_t zone) const {
    for (const QsoRecord& r : records) {
      if (r.band == band && r.ituZone == zone) return true;
    }
    return false;
  }

  std::vector<QsoRecord> records;
};

TEST(LedgerIndexTest, AgreesWithAPlainListThroughManyRemovals) {
  std::mt19937 random(7);
  auto below = [&random](unsigned n) { return random() % n; };
  const std::vector<std::string> calls = {"QQ1A", "QQ2B", "QQ3C", "RA9Z", ""};
  const std::vector<std::string> bands = {"160", "20", "020", "10"};
  const std::vector<std::string> modes = {"CW", "SSB", "BPSK63"};
  const std::vector<std::string> members = {"", "7\n", "12"};
  const std::vector<int32_t> zones = {29, 30, 285, 0};

  Ledger ledger;
  PlainLedger plain;
  for (int step = 0; step < 20000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // Long stretches of adding, then of removing, so the ledger swells and
    // shrinks again and again.
    const bool adding = (step / 700) % 2 == 0 ? below(10) < 8 : below(10) < 2;
    const std::string& call = calls[below(calls.size())];
    const std::string& band = bands[below(bands.size())];
    const std::string& mode = modes[below(modes.size())];
    if (adding) {
      QsoRecord r;
      r.call = call;
      r.band = band;
      r.mode = mode;
      r.memberKey = members[below(members.size())];
      r.ituZone = zones[below(zones.size())];
      r.exchSent = "001";
      r.exchReceived = std::to_string(below(3));
      r.time.status = kDateValid;
      r.time.days = 46362.5 + below(4) / 1440.0;
      if (below(50) == 0) r.time.days = std::numeric_limits<double>::quiet_NaN();
      if (below(50) == 0) r.time.days = -0.0;
      plain.Store(r);
      ledger.Store(r);
    } else {
      ASSERT_EQ(plain.RemoveFirst(call, mode, band),
                ledger.RemoveFirst(call, mode, band));
    }
    ASSERT_EQ(plain.records.size(), ledger.size());
    const std::string& member = members[below(members.size())];
    const int32_t zone = zones[below(zones.size())];
    ASSERT_EQ(plain.HasContact(call, band, mode),
              ledger.HasContact(call, band, mode));
    ASSERT_EQ(plain.HasMember(band, member), ledger.HasMember(band, member));
    ASSERT_EQ(plain.HasZone(band, zone), ledger.HasZone(band, zone));
    if (step % 500 == 0) {
      std::size_t i = 0;
      for (const QsoRecord& r : ledger.records()) {
        ASSERT_LT(i, plain.records.size());
        const QsoRecord& expected = plain.records[i++];
        ASSERT_EQ(expected.call, r.call);
        ASSERT_EQ(expected.band, r.band);
        ASSERT_EQ(expected.mode, r.mode);
        ASSERT_EQ(expected.exchReceived, r.exchReceived);
        ASSERT_EQ(std::isnan(expected.time.days), std::isnan(r.time.days));
      }
      ASSERT_EQ(plain.records.size(), i);
    }
    // The gaps never outnumber the records by more than a few: they were
    // closed and the indexes renumbered along the way.
    ASSERT_LE(ledger.slots().size(), 2 * ledger.size() + 64);
  }
}

// Thousands of contacts of one call, band and mode, told apart by their
// times and exchanges, removed in between: each removal takes the first in
// ledger order, and the records left stay in order.
TEST(LedgerIndexTest, AgreesWithAPlainListForOneStationWorkedThousandsOfTimes) {
  std::mt19937 random(3);
  auto below = [&random](unsigned n) { return random() % n; };
  Ledger ledger;
  PlainLedger plain;
  for (int step = 0; step < 12000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const bool adding = step % 6000 < 4000 ? below(10) < 8 : below(10) < 3;
    // Now and then another band, mode or call, so the one station's
    // contacts are interleaved with others.
    const unsigned other = below(20);
    const std::string call = other == 0 ? "QQ2B" : "QQ1A";
    const std::string band = other == 1 ? "40" : "20";
    const std::string mode = other == 2 ? "SSB" : "CW";
    if (adding) {
      QsoRecord r;
      r.call = call;
      r.band = band;
      r.mode = mode;
      r.exchSent = "001";
      r.exchReceived = std::to_string(below(1000));
      r.ituZone = static_cast<int32_t>(below(3));
      r.memberKey = below(2) ? "" : "7";
      r.time.status = kDateValid;
      r.time.days = 46362.5 + below(20000) / 86400.0;
      plain.Store(r);
      ledger.Store(r);
    } else {
      ASSERT_EQ(plain.RemoveFirst(call, mode, band),
                ledger.RemoveFirst(call, mode, band));
    }
    ASSERT_EQ(plain.records.size(), ledger.size());
    ASSERT_EQ(plain.HasContact(call, band, mode),
              ledger.HasContact(call, band, mode));
    ASSERT_EQ(plain.HasMember(band, "7"), ledger.HasMember(band, "7"));
    ASSERT_EQ(plain.HasZone(band, 1), ledger.HasZone(band, 1));
    if (step % 25 == 0) {
      std::size_t i = 0;
      for (const QsoRecord& r : ledger.records()) {
        ASSERT_LT(i, plain.records.size());
        ASSERT_TRUE(plain.records[i++] == r) << "record " << i - 1;
      }
      ASSERT_EQ(plain.records.size(), i);
    }
  }
}

}  // namespace
}  // namespace stats

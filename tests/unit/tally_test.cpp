#include "scoring/tally.h"

#include <gtest/gtest.h>

#include <set>

#include "scoring/ledger.h"

namespace stats {
namespace {

QsoRecord Contact(const std::string& call, const std::string& band,
                  const std::string& mode, int32_t zone,
                  const std::string& region = "RR",
                  const std::string& memberKey = "") {
  QsoRecord r;
  r.call = call;
  r.band = band;
  r.mode = mode;
  r.ituZone = zone;
  r.region = region;
  r.memberKey = memberKey;
  r.exchSent = "001";
  r.exchReceived = "002";
  r.time.status = kDateValid;
  r.time.days = 46362.5;
  return r;
}

MemberTest Members(std::set<std::string> calls) {
  return [calls](const std::string& call) { return calls.count(call) > 0; };
}

TEST(BandSortTest, DescendingByZeroPaddedText) {
  struct Case {
    const char* name;
    std::vector<std::string> bands;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {"numeric bands", {"10", "160", "80", "40"}, {"160", "80", "40", "10"}},
      {"all six", {"15", "20", "40", "80", "10", "160"},
       {"160", "80", "40", "20", "15", "10"}},
      {"letters sort above digits", {"2M", "20", "10"}, {"2M", "20", "10"}},
      {"equal padded copies keep their order", {"020", "20", "10"},
       {"020", "20", "10"}},
      {"one entry", {"20"}, {"20"}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> bands = c.bands;
    SortBandList(&bands);
    EXPECT_EQ(c.sorted, bands);
  }
}

TEST(TallyTest, PointClassesAgainstOwnZoneAndRegion) {
  struct Case {
    const char* name;
    int32_t zone;
    const char* region;
    bool member;
    int32_t points;
  };
  // Own station: zone 29, region "RR".
  const Case cases[] = {
      {"non-member in own zone", 29, "RR", false, 1},
      {"non-member, other zone, same region", 30, "RR", false, 3},
      {"non-member, other zone, other region", 30, "XX", false, 5},
      {"member in own zone", 29, "RR", true, 1},
      {"member elsewhere", 30, "XX", true, 1},
      {"region compared byte for byte", 30, "rr", false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger ledger;
    StoreContact(&ledger, Contact("QQ1A", "20", "CW", c.zone, c.region));
    Tally tally = ComputeTally(
        &ledger, OwnStation{29, "RR"},
        Members(c.member ? std::set<std::string>{"QQ1A"}
                         : std::set<std::string>{}));
    ASSERT_EQ(1u, tally.rows.size());
    EXPECT_EQ(c.points, tally.rows[0].points);
  }
}

TEST(TallyTest, MultipliersPerBand) {
  Ledger ledger;
  // Band 20: member numbers 7 (twice) and 8; zones 29 and 285 are one key
  // (equal modulo 256), zone 0 is a key of its own.
  StoreContact(&ledger, Contact("QQ1A", "20", "CW", 29, "RR", "7\n"));
  StoreContact(&ledger, Contact("QQ1B", "20", "SSB", 285, "RR", "7\n"));
  StoreContact(&ledger, Contact("QQ1C", "20", "SSB", 0, "RR", "8"));
  // Band 40: member number 7 again counts anew; the same zone counts anew.
  StoreContact(&ledger, Contact("QQ1A", "40", "BPSK63", 29, "RR", "7\n"));
  StoreContact(&ledger, Contact("QQ1D", "40", "BPSK62", 30, "XX"));

  Tally tally = ComputeTally(&ledger, OwnStation{29, "RR"},
                             Members({"QQ1A", "QQ1B", "QQ1C"}));
  ASSERT_EQ(2u, tally.rows.size());
  const BandRow& b40 = tally.rows[0];
  const BandRow& b20 = tally.rows[1];
  EXPECT_EQ("40", b40.band);
  EXPECT_EQ("20", b20.band);

  EXPECT_EQ(3, b20.qsos);
  EXPECT_EQ(3, b20.points);  // three members
  EXPECT_EQ(2, b20.zmtMults);
  EXPECT_EQ(2, b20.ituMults);
  EXPECT_EQ(1, b20.cwQsos);
  EXPECT_EQ(2, b20.ssbQsos);

  EXPECT_EQ(2, b40.qsos);
  EXPECT_EQ(1 + 5, b40.points);
  EXPECT_EQ(1, b40.zmtMults);
  EXPECT_EQ(2, b40.ituMults);
  // PSK contacts count in neither mode column.
  EXPECT_EQ(0, b40.cwQsos);
  EXPECT_EQ(0, b40.ssbQsos);

  const TallyTotals& t = tally.totals;
  EXPECT_EQ(5, t.qsos);
  EXPECT_EQ(9, t.points);
  EXPECT_EQ(3, t.zmtMults);
  EXPECT_EQ(4, t.ituMults);
  EXPECT_EQ(1, t.cwQsos);
  EXPECT_EQ(2, t.ssbQsos);
  EXPECT_EQ(9 * (3 + 4), t.score);
}

TEST(TallyTest, ClassComesFromTheLookupAtTallyTimeMultiplierFromTheKey) {
  Ledger ledger;
  // Added while the call was not a member: no key, so no ZMT multiplier
  // even though it is a member by the time of the tally.
  StoreContact(&ledger, Contact("QQ1A", "20", "CW", 30, "XX", ""));
  Tally tally = ComputeTally(&ledger, OwnStation{29, "RR"}, Members({"QQ1A"}));
  EXPECT_EQ(1, tally.totals.points);
  EXPECT_EQ(0, tally.totals.zmtMults);
  EXPECT_EQ(1, tally.totals.ituMults);
}

TEST(TallyTest, EmptyCallCountsOnlyInTheTotal) {
  Ledger ledger;
  StoreContact(&ledger, Contact("", "20", "CW", 30, "XX"));
  StoreContact(&ledger, Contact("QQ1A", "20", "CW", 31, "XX"));
  Tally tally = ComputeTally(&ledger, OwnStation{29, "RR"}, Members({}));
  ASSERT_EQ(1u, tally.rows.size());
  EXPECT_EQ(1, tally.rows[0].qsos);
  EXPECT_EQ(5, tally.rows[0].points);
  EXPECT_EQ(1, tally.rows[0].ituMults);
  EXPECT_EQ(2, tally.totals.qsos);
  EXPECT_EQ(5, tally.totals.points);
}

TEST(TallyTest, BandWithoutContactsKeepsAZeroRow) {
  Ledger ledger;
  StoreContact(&ledger, Contact("QQ1A", "80", "CW", 30));
  StoreContact(&ledger, Contact("QQ1B", "20", "CW", 30));
  ASSERT_TRUE(RemoveContact(&ledger, "QQ1A", "CW", "80"));
  Tally tally = ComputeTally(&ledger, OwnStation{29, "RR"}, Members({}));
  ASSERT_EQ(2u, tally.rows.size());
  EXPECT_EQ("80", tally.rows[0].band);
  EXPECT_EQ(0, tally.rows[0].qsos);
  EXPECT_EQ(0, tally.rows[0].points);
  EXPECT_EQ(0, tally.rows[0].ituMults);
}

TEST(TallyTest, ScoreWrapsAt32Bits) {
  EXPECT_EQ(-2147483648, WrapToInt32(2147483648LL));
  EXPECT_EQ(-1, WrapToInt32(4294967295LL));
  EXPECT_EQ(50, WrapToInt32(50));
}

TEST(TallyTest, TallySortsTheBandListInPlace) {
  Ledger ledger;
  for (const char* band : {"10", "160", "80", "40"}) {
    StoreContact(&ledger, Contact("QQ1A", band, "CW", 30));
  }
  ComputeTally(&ledger, OwnStation{29, "RR"}, Members({}));
  EXPECT_EQ((std::vector<std::string>{"160", "80", "40", "10"}),
            ledger.bandList);
  // A band first seen afterwards goes behind the sorted ones.
  StoreContact(&ledger, Contact("QQ1A", "20", "CW", 30));
  EXPECT_EQ("20", ledger.bandList.back());
}

TEST(LedgerTest, RefusalReasons) {
  struct Case {
    const char* name;
    const char* mode;
    const char* sent;
    const char* received;
    Refusal expected;
  };
  const Case cases[] = {
      {"CW", "CW", "1", "2", Refusal::kNone},
      {"SSB", "SSB", "1", "2", Refusal::kNone},
      {"BPSK63", "BPSK63", "1", "2", Refusal::kNone},
      {"BPSK62", "BPSK62", "1", "2", Refusal::kNone},
      {"RTTY", "RTTY", "1", "2", Refusal::kNoContestMode},
      {"lower-case cw", "cw", "1", "2", Refusal::kNoContestMode},
      {"mode test first", "FT8", "", "", Refusal::kNoContestMode},
      {"empty received", "SSB", "1", "", Refusal::kNoRxNumber},
      {"empty sent", "CW", "", "2", Refusal::kNoRxNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, CheckContact(c.mode, c.sent, c.received));
  }
}

TEST(LedgerTest, IdenticalRecordIsStoredOnce) {
  Ledger ledger;
  QsoRecord a = Contact("QQ1A", "20", "CW", 30);
  StoreContact(&ledger, a);
  StoreContact(&ledger, a);
  EXPECT_EQ(1u, ledger.size());
  QsoRecord later = a;
  later.time.days += 1.0 / 1440;
  StoreContact(&ledger, later);
  QsoRecord otherAux = a;
  otherAux.auxText = "x";
  StoreContact(&ledger, otherAux);
  QsoRecord otherStatus = a;
  otherStatus.time.status = kDateInvalid;
  StoreContact(&ledger, otherStatus);
  EXPECT_EQ(4u, ledger.size());
  EXPECT_EQ(std::vector<std::string>{"20"}, ledger.bandList);
}

TEST(LedgerTest, RemovalTakesTheFirstMatchByCallModeAndBand) {
  Ledger ledger;
  QsoRecord first = Contact("QQ1A", "20", "CW", 30);
  QsoRecord second = first;
  second.time.days += 0.01;
  second.exchReceived = "099";
  StoreContact(&ledger, first);
  StoreContact(&ledger, Contact("QQ1A", "20", "SSB", 30));
  StoreContact(&ledger, second);

  EXPECT_FALSE(RemoveContact(&ledger, "QQ1A", "CW", "40"));
  EXPECT_FALSE(RemoveContact(&ledger, "qq1a", "CW", "20"));
  ASSERT_TRUE(RemoveContact(&ledger, "QQ1A", "CW", "20"));
  ASSERT_EQ(2u, ledger.size());
  EXPECT_EQ("SSB", ledger.records().front().mode);
  EXPECT_EQ("099", ledger.records().back().exchReceived);
}

}  // namespace
}  // namespace stats

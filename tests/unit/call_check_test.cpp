#include "scoring/call_check.h"

#include <gtest/gtest.h>

#include <cstring>

#include "scoring/ledger.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kHistoryFile[] = "Plugins/ZMT_CallHistory.txt";
// Members: QQ1ABC (123), QQ5M (7), QQ5Z (12, on the last line).
const char kHistory[] = "QQ1ABC,123\r\nQQ5M,7\r\nQQ5Z,12";

// "Новый мульт ! Член ZMT !"
const char kMemberMessage[] =
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xd7\xeb\xe5\xed ZMT !";
// "Новый мульт ! Новая ITU зона !"
const char kZoneMessage[] =
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xcd\xee\xe2\xe0\xff ITU "
    "\xe7\xee\xed\xe0 !";

QsoRecord Stored(const char* call, const char* band, const char* mode,
                 int32_t zone, const char* memberKey) {
  QsoRecord r;
  r.call = call;
  r.band = band;
  r.mode = mode;
  r.ituZone = zone;
  r.memberKey = memberKey;
  r.exchSent = "1";
  r.exchReceived = "2";
  return r;
}

class CallCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write(kHistoryFile, kHistory);
    // On band 20: non-member QQ2XY in CW (zone 29), member 7 in SSB (zone 16).
    StoreContact(&ledger_, Stored("QQ2XY", "20", "CW", 29, ""));
    StoreContact(&ledger_, Stored("QQ5M", "20", "SSB", 16, "7\n"));
  }

  int Check(const char* call, const char* mode, const char* band,
            int32_t zone) {
    std::memset(expected_, '#', sizeof expected_);
    expected_[sizeof expected_ - 1] = '\0';
    std::memset(alert_, '#', sizeof alert_);
    alert_[sizeof alert_ - 1] = '\0';
    CallCheckQuery query{call, mode, band, zone};
    return CheckCall(ledger_, query, &history_, expected_, alert_);
  }

  ScratchDir dir_;
  RecordingSystem system_;
  Ledger ledger_;
  CallHistory history_{kHistoryFile};
  char expected_[64];
  char alert_[64];
};

const std::string kUntouched(63, '#');

TEST_F(CallCheckTest, Cases) {
  struct Case {
    const char* name;
    const char* call;
    const char* mode;
    const char* band;
    int32_t zone;
    int result;
    std::string expected;
    std::string alert;
  };
  const Case cases[] = {
      {"repeat on band and mode", "QQ2XY", "CW", "20", 29, 0, kUntouched,
       kUntouched},
      {"mode compared as text", "QQ2XY", "cw", "20", 29, 1, "29", kUntouched},
      {"other mode, zone already worked", "QQ2XY", "SSB", "20", 29, 1, "29",
       kUntouched},
      {"other band, new zone there", "QQ2XY", "CW", "40", 29, 2, "29",
       kZoneMessage},
      {"zone worked on the band by another call", "QQ9X", "SSB", "20", 29, 1,
       "29", kUntouched},
      {"new zone", "QQ9X", "SSB", "20", 30, 2, "30", kZoneMessage},
      {"negative zone text", "QQ9X", "SSB", "20", -5, 2, "-5", kZoneMessage},
      {"member number new on the band", "QQ1ABC", "CW", "20", 29, 2,
       "123\n", kMemberMessage},
      {"member number already worked, new zone", "QQ5M", "CW", "20", 3, 1,
       "7\n", kUntouched},
      {"member from the last line, no line feed", "QQ5Z", "CW", "20", 29, 2,
       "12", kMemberMessage},
      {"partly typed call takes the first line it begins", "QQ1A", "SSB",
       "20", 29, 2, "123\n", kMemberMessage},
      {"empty call, zone not on the band", "", "CW", "20", 40, 0, kUntouched,
       kUntouched},
      {"empty call, zone on the band", "", "CW", "20", 16, 1, "16",
       kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, Check(c.call, c.mode, c.band, c.zone));
    EXPECT_EQ(c.expected, std::string(expected_));
    EXPECT_EQ(c.alert, std::string(alert_));
  }
  EXPECT_TRUE(system_.messages.empty());
}

TEST_F(CallCheckTest, NullExpectedExchangeIsSkipped) {
  char alert[32] = "";
  CallCheckQuery query{"QQ9X", "CW", "40", 7};
  EXPECT_EQ(2, CheckCall(ledger_, query, &history_, nullptr, alert));
  EXPECT_STREQ(kZoneMessage, alert);
}

TEST_F(CallCheckTest, WritesNoMoreThanTheDocumentedBytes) {
  EXPECT_EQ(31u, std::strlen(kZoneMessage) + 1);
  EXPECT_EQ(25u, std::strlen(kMemberMessage) + 1);
  // The longest member number that a 19-character piece can hold.
  dir_.Write(kHistoryFile, "Q,12345678901234567\n");
  EXPECT_EQ(2, Check("Q", "CW", "20", 29));
  EXPECT_EQ("12345678901234567", std::string(expected_));
}

TEST_F(CallCheckTest, MissingHistoryShowsTheMessageForEachLookup) {
  std::remove(kHistoryFile);
  EXPECT_EQ(2, Check("QQ1ABC", "CW", "20", 30));
  EXPECT_EQ("30", std::string(expected_));
  EXPECT_EQ(kZoneMessage, std::string(alert_));
  EXPECT_EQ(2u, system_.messages.size());
  // A repeat ends before any lookup.
  EXPECT_EQ(0, Check("QQ2XY", "CW", "20", 29));
  EXPECT_EQ(2u, system_.messages.size());
}

TEST(ExchangeTest, Validity) {
  struct Case {
    const char* exchange;
    int veto;
    bool valid;
  };
  const Case cases[] = {
      {"599", 0, false}, {"5991", 0, true}, {"001", 0, true},
      {"123", 0, true},  {"9999", 0, true}, {"12", 0, false},
      {"12345", 0, false}, {"12A", 0, false}, {"1 2 3", 0, false},
      {"", 0, false},    {"123", 1, false}, {"123", -7, false},
      {"\xb3\xb2\xb1", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exchange) + " veto " + std::to_string(c.veto));
    EXPECT_EQ(c.valid, IsValidExchange(c.exchange, c.veto));
  }
}

}  // namespace
}  // namespace stats

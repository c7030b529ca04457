#include "reports/cabrillo_qso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stats {
namespace {

// 46362 is 2026-12-06 in OLE days.
constexpr double kDec6 = 46362.0;

QsoRecord Contact(int32_t khz, const char* mode, double days) {
  QsoRecord r;
  r.freqKhz = khz;
  r.mode = mode;
  r.time.days = days;
  r.time.status = kDateValid;
  r.rstSent = "599";
  r.exchSent = "001";
  r.call = "QQ2DEF";
  r.rstReceived = "599";
  r.exchReceived = "0123";
  return r;
}

struct LineCase {
  const char* name;
  QsoRecord record;
  const char* modeCode;
  const char* ownCall;
  const char* expected;
};

std::vector<LineCase> LineCases() {
  const double at0905 = kDec6 + (9 * 60 + 5) / 1440.0;
  std::vector<LineCase> rows = {
      {"five-digit kHz fills the field", Contact(14025, "CW", at0905), "CW",
       "QQ1ABC",
       "QSO: 14025 CW 2026-12-06 0905 QQ1ABC        599 001    QQ2DEF"
       "        599 0123\r\n"},
      {"four-digit kHz gets one blank", Contact(3550, "SSB", at0905), "PH",
       "QQ1ABC",
       "QSO:  3550 PH 2026-12-06 0905 QQ1ABC        599 001    QQ2DEF"
       "        599 0123\r\n"},
      {"six-digit kHz takes six columns", Contact(144300, "BPSK63", at0905),
       "PM", "QQ1ABC",
       "QSO: 144300 PM 2026-12-06 0905 QQ1ABC        599 001    QQ2DEF"
       "        599 0123\r\n"},
      {"59.5 seconds rounds to the next minute",
       Contact(7010, "CW", kDec6 + (9 * 3600 + 5 * 60 + 59.5) / 86400.0), "CW",
       "QQ1ABC",
       "QSO:  7010 CW 2026-12-06 0906 QQ1ABC        599 001    QQ2DEF"
       "        599 0123\r\n"},
      {"59.4 seconds stays in its minute",
       Contact(7010, "CW", kDec6 + (9 * 3600 + 5 * 60 + 59.4) / 86400.0), "CW",
       "QQ1ABC",
       "QSO:  7010 CW 2026-12-06 0905 QQ1ABC        599 001    QQ2DEF"
       "        599 0123\r\n"},
      {"long values shift the rest", Contact(21000, "SSB", at0905), "PH",
       "QQ1ABCDEFGHIJKL",
       "QSO: 21000 PH 2026-12-06 0905 QQ1ABCDEFGHIJKL 599 001    QQ2DEF"
       "        599 0123\r\n"},
  };

  LineCase invalid = {"invalid time leaves the stamp empty",
                      Contact(14025, "CW", at0905), "CW", "QQ1ABC",
                      "QSO: 14025 CW  QQ1ABC        599 001    QQ2DEF"
                      "        599 0123\r\n"};
  invalid.record.time.status = kDateInvalid;
  rows.push_back(invalid);
  LineCase null = invalid;
  null.name = "null time leaves the stamp empty";
  null.record.time.status = kDateNull;
  rows.push_back(null);

  LineCase shortTexts = {"short texts are padded", Contact(1830, "CW", kDec6),
                         "CW", "Q1",
                         "QSO:  1830 CW 2026-12-06 0000 Q1            5   7"
                         "      K1            5   9\r\n"};
  shortTexts.record.rstSent = "5";
  shortTexts.record.exchSent = "7";
  shortTexts.record.call = "K1";
  shortTexts.record.rstReceived = "5";
  shortTexts.record.exchReceived = "9";
  rows.push_back(shortTexts);

  LineCase longExchange = {"long exchanges are written whole",
                           Contact(28500, "SSB", kDec6), "PH", "QQ1ABC",
                           "QSO: 28500 PH 2026-12-06 0000 QQ1ABC        59 "
                           " 1234567 QQ2DEF        59  12345678\r\n"};
  longExchange.record.rstSent = "59";
  longExchange.record.exchSent = "1234567";
  longExchange.record.rstReceived = "59";
  longExchange.record.exchReceived = "12345678";
  rows.push_back(longExchange);

  // No text field can end the line: control characters become blanks
  // before the padding, so the columns stay as for a clean value.
  LineCase forged = {"control characters become blanks",
                     Contact(14025, "CW", at0905), "CW", "QQ1\x01",
                     "QSO: 14025 CW 2026-12-06 0905 QQ1           5 9 0 1"
                     "    Q  X          5 9 12  QSO: 1\r\n"};
  forged.record.rstSent = "5\t9";
  forged.record.exchSent =
      "0\x7f"
      "1";
  forged.record.call = "Q\r\nX";
  forged.record.rstReceived = std::string(
      "5\0"
      "9",
      3);
  forged.record.exchReceived = "12\r\nQSO: 1";
  rows.push_back(forged);
  return rows;
}

TEST(CabrilloQsoTest, FieldsAndWidths) {
  for (const LineCase& row : LineCases()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected,
              FormatCabrilloQso(row.record, row.modeCode, row.ownCall));
  }
}

TEST(CabrilloQsoTest, AddAppendsAtTheEnd) {
  std::vector<std::string> lines = {"first\r\n"};
  AddCabrilloQso(Contact(3550, "CW", kDec6), "CW", "QQ1ABC", &lines);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("first\r\n", lines[0]);
  EXPECT_EQ(
      "QSO:  3550 CW 2026-12-06 0000 QQ1ABC        599 001    QQ2DEF"
      "        599 0123\r\n",
      lines[1]);
}

}  // namespace
}  // namespace stats

#include "reports/cabrillo_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_name.h"
#include "reports/cabrillo_export.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

struct BaseNameCase {
  const char* name;
  std::string callSign;
  const char* expected;
};

const BaseNameCase kBaseNames[] = {
    {"plain", "QQ1ABC", "QQ1ABC"},
    {"portable", "QQ1ABC/P", "QQ1ABC_P"},
    {"backslash", "QQ1ABC\\M", "QQ1ABC_M"},
    {"drive and stream", "C:x*y?z\"<>|", "C_x_y_z____"},
    {"control character",
     std::string("A\x01"
                 "B"),
     "A_B"},
    {"blanks trimmed at both ends", "  QQ1ABC   ", "QQ1ABC"},
    {"inner blank kept", "QQ1 ABC", "QQ1 ABC"},
    {"empty", "", "KESTA"},
    {"all blanks", "    ", "KESTA"},
    // White space at the edges is trimmed before the rest is made safe.
    {"leading tab", "\tQQ1ABC", "QQ1ABC"},
    {"only tabs", "\t\t", "KESTA"},
    {"tab and line end at the edges", "\tQQ1ABC \r\n", "QQ1ABC"},
    {"only control blanks", "\v\f", "KESTA"},
    {"inner tab made safe", "QQ1\tABC", "QQ1_ABC"},
    // The separators become "_" first, so they are not trimmed away.
    {"slash at the edge", "/QQ1ABC ", "_QQ1ABC"},
    {"only a slash", " / ", "_"},
};

TEST(CabrilloFileTest, BaseName) {
  for (const BaseNameCase& row : kBaseNames) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, CabrilloBaseName(row.callSign));
  }
}

ContestSettings Station() {
  ContestSettings s;
  s.callsign = "QQ1ABC";
  s.operators = "QQ1ABC QQ2DEF";
  s.name = "Ivan";
  s.address = "12 Main St";
  s.email = "ivan@example.org";
  s.club = "ZMT";
  s.soapbox = "73";
  s.location = "EU";
  s.contest = "ZMT CUP";
  s.claimed = "4321";
  s.categoryOperator = "A1 SOAB HP";
  s.categoryBand = "ALL";
  s.categoryMode = "SSB";
  s.categoryPower = "HIGH";
  s.categoryAssisted = "NON-ASSISTED";
  s.categoryTransmitter = "ONE";
  s.fileBaseName = "QQ1ABC";
  return s;
}

const char kHeaderStart[] =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: ZMT CUP\r\n"
    "CREATED-BY: Dorv \r\n"
    "CALLSIGN: QQ1ABC\r\n"
    "CATEGORY-OPERATOR: A1 SOAB HP\r\n"
    "CATEGORY-BAND: ALL\r\n"
    "CATEGORY-MODE: SSB\r\n"
    "CATEGORY-POWER: HIGH\r\n"
    "CATEGORY-OVERLAY:\r\n"
    "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
    "CATEGORY-TRANSMITTER: ONE\r\n"
    "EMAIL: ivan@example.org\r\n"
    "OPERATORS: QQ1ABC QQ2DEF\r\n"
    "CLAIMED-SCORE: 4321\r\n"
    "CLUB: ZMT\r\n"
    "NAME: Ivan\r\n";

TEST(CabrilloFileTest, HeaderWithSingleLineValues) {
  EXPECT_EQ(
      std::string(kHeaderStart) + "ADDRESS: 12 Main St\r\nSOAPBOX: 73\r\n",
      FormatCabrilloHeader(Station()));
}

TEST(CabrilloFileTest, HeaderWithMultiLineValuesInHeaderForm) {
  ContestSettings s = Station();
  s.address = "12 Main St\r\nADDRESS: Springfield";
  s.soapbox = "Hi\r\nSOAPBOX: ";
  EXPECT_EQ(std::string(kHeaderStart) +
                "ADDRESS: 12 Main St\r\n"
                "ADDRESS: Springfield\r\n"
                "SOAPBOX: Hi\r\n"
                "SOAPBOX: \r\n",
            FormatCabrilloHeader(s));
}

// A single-line header value cannot end its line and forge another one:
// its control characters become blanks. The address and the soapbox keep
// the line breaks of their header form.
TEST(CabrilloFileTest, SingleLineHeaderValuesStayOnTheirLine) {
  struct Field {
    const char* tag;
    std::string ContestSettings::*value;
  };
  const Field fields[] = {
      {"CALLSIGN", &ContestSettings::callsign},
      {"CATEGORY-OPERATOR", &ContestSettings::categoryOperator},
      {"CATEGORY-BAND", &ContestSettings::categoryBand},
      {"CATEGORY-MODE", &ContestSettings::categoryMode},
      {"CATEGORY-POWER", &ContestSettings::categoryPower},
      {"CATEGORY-ASSISTED", &ContestSettings::categoryAssisted},
      {"CATEGORY-TRANSMITTER", &ContestSettings::categoryTransmitter},
      {"EMAIL", &ContestSettings::email},
      {"OPERATORS", &ContestSettings::operators},
      {"CLAIMED-SCORE", &ContestSettings::claimed},
      {"CLUB", &ContestSettings::club},
      {"NAME", &ContestSettings::name},
  };
  for (const Field& field : fields) {
    SCOPED_TRACE(field.tag);
    ContestSettings s = Station();
    s.*field.value = "A\r\nCLAIMED-SCORE: 1\x1a\x7f\tB\n";
    const std::string header = FormatCabrilloHeader(s);
    EXPECT_NE(std::string::npos, header.find(std::string("\r\n") + field.tag +
                                             ": A  CLAIMED-SCORE: 1   B \r\n"));
    EXPECT_EQ(std::string::npos, header.find("\nCLAIMED-SCORE: 1"));
  }
  ContestSettings s = Station();
  s.address = "12 Main St\r\nADDRESS: Springfield";
  EXPECT_NE(std::string::npos,
            FormatCabrilloHeader(s).find(
                "\r\nADDRESS: 12 Main St\r\nADDRESS: Springfield\r\n"));
}

TEST(CabrilloFileTest, EmptyValuesKeepTagAndBlank) {
  ContestSettings empty;
  const std::string header = FormatCabrilloHeader(empty);
  EXPECT_NE(std::string::npos, header.find("\r\nCALLSIGN: \r\n"));
  EXPECT_NE(std::string::npos, header.find("\r\nCATEGORY-OVERLAY:\r\n"));
  EXPECT_NE(std::string::npos, header.find("\r\nSOAPBOX: \r\n"));
}

class CabrilloWriteTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  RecordingSystem system_;
  ContestSettings settings_ = Station();
  const std::string header_ = FormatCabrilloHeader(Station());
};

TEST_F(CabrilloWriteTest, HeaderInsertLinesAndEnd) {
  dir_.Write("cabrillo.ini", "SOAPBOX: from the insert file\r\nX-TAG: 1");
  const std::vector<std::string> lines = {"QSO: one\r\n", "QSO: two\r\n"};
  ASSERT_TRUE(WriteCabrilloFile(settings_, lines));
  // The insert file's last line has no line end: the first QSO line
  // continues it.
  EXPECT_EQ(header_ +
                "SOAPBOX: from the insert file\r\nX-TAG: 1"
                "QSO: one\r\nQSO: two\r\nEND-OF-LOG:\r\n",
            dir_.Read("QQ1ABC.cbr"));
  EXPECT_EQ("SOAPBOX: from the insert file\r\nX-TAG: 1",
            dir_.Read("cabrillo.ini"));
  EXPECT_EQ((std::vector<std::string>{"QQ1ABC.cbr", "cabrillo.ini"}),
            dir_.List());
}

TEST_F(CabrilloWriteTest, MissingInsertFileIsCreatedEmpty) {
  ASSERT_TRUE(WriteCabrilloFile(settings_, {}));
  EXPECT_EQ(header_ + "END-OF-LOG:\r\n", dir_.Read("QQ1ABC.cbr"));
  EXPECT_EQ("", dir_.Read("cabrillo.ini"));
}

TEST_F(CabrilloWriteTest, InsertBytesAreCopiedRaw) {
  const std::string raw("a\nb\r\x1a\x00z", 7);
  dir_.Write("cabrillo.ini", raw);
  ASSERT_TRUE(WriteCabrilloFile(settings_, {}));
  EXPECT_EQ(header_ + raw + "END-OF-LOG:\r\n", dir_.Read("QQ1ABC.cbr"));
}

TEST_F(CabrilloWriteTest, ExistingLogIsReplacedNotAppended) {
  dir_.Write("QQ1ABC.cbr", "old log that is longer than the new one\r\n");
  ASSERT_TRUE(WriteCabrilloFile(settings_, {"QSO: new\r\n"}));
  EXPECT_EQ(header_ + "QSO: new\r\nEND-OF-LOG:\r\n", dir_.Read("QQ1ABC.cbr"));
}

TEST_F(CabrilloWriteTest, FailedReplaceKeepsOldLog) {
  dir_.Write("QQ1ABC.cbr", "old log\r\n");
  system_.failReplaceFile = true;
  EXPECT_FALSE(WriteCabrilloFile(settings_, {"QSO: new\r\n"}));
  EXPECT_EQ("old log\r\n", dir_.Read("QQ1ABC.cbr"));
  EXPECT_EQ((std::vector<std::string>{"QQ1ABC.cbr", "cabrillo.ini"}),
            dir_.List());
}

// Anything but a file of the insert file's name is neither read nor
// touched, and the log goes on without an insert.
TEST_F(CabrilloWriteTest, InsertFileThatIsNoFileGivesNothing) {
  for (const char* kind : {"folder", "fifo"}) {
    SCOPED_TRACE(kind);
    ScratchDir dir;
    if (std::string(kind) == "folder") {
      dir.MakeFolder("cabrillo.ini");
    } else {
      dir.MakeFifo("cabrillo.ini");
    }
    ASSERT_TRUE(WriteCabrilloFile(settings_, {"QSO: new\r\n"}));
    EXPECT_EQ(header_ + "QSO: new\r\nEND-OF-LOG:\r\n", dir.Read("QQ1ABC.cbr"));
    EXPECT_EQ(kind, dir.KindOf("cabrillo.ini"));
  }
}

// An insert file that fails part way would give a cut log that passes for
// a whole one: no log, and the old one stays.
TEST_F(CabrilloWriteTest, InsertFileReadErrorFailsTheLog) {
  dir_.Write("QQ1ABC.cbr", "old log\r\n");
  dir_.MakeLink("cabrillo.ini", "/proc/self/mem");
  EXPECT_FALSE(WriteCabrilloFile(settings_, {"QSO: new\r\n"}));
  EXPECT_EQ("old log\r\n", dir_.Read("QQ1ABC.cbr"));
  EXPECT_EQ((std::vector<std::string>{"QQ1ABC.cbr", "cabrillo.ini"}),
            dir_.List());
}

TEST_F(CabrilloWriteTest, UncreatableFileFails) {
  settings_.fileBaseName = "no-such-folder/QQ1ABC";
  EXPECT_FALSE(WriteCabrilloFile(settings_, {}));
}

Ledger TwoContacts() {
  Ledger ledger;
  QsoRecord a;
  a.call = "QQ2DEF";
  a.mode = "SSB";
  a.freqKhz = 3650;
  a.rstSent = "59";
  a.exchSent = "001";
  a.rstReceived = "59";
  a.exchReceived = "0042";
  a.time.days = 46362.5;
  a.time.status = kDateValid;
  QsoRecord b = a;
  b.call = "QQ3GHI";
  b.mode = "BPSK62";
  b.freqKhz = 14070;
  StoreContact(&ledger, a);
  StoreContact(&ledger, b);
  return ledger;
}

const char kTwoLines[] =
    "QSO:  3650 PH 2026-12-06 1200 QQ1ABC        59  001    QQ2DEF"
    "        59  0042\r\n"
    "QSO: 14070 PM 2026-12-06 1200 QQ1ABC        59  001    QQ3GHI"
    "        59  0042\r\n";

// Two exports in a row: each file has one line per ledger record.
TEST_F(CabrilloWriteTest, ExportWritesOneLinePerRecordAndConfirms) {
  std::vector<std::string> lines = {"QSO: stale\r\n"};
  ExportCabrillo(TwoContacts(), settings_, &lines);
  ExportCabrillo(TwoContacts(), settings_, &lines);

  EXPECT_EQ(header_ + kTwoLines + "END-OF-LOG:\r\n", dir_.Read("QQ1ABC.cbr"));
  EXPECT_EQ(2u, lines.size());
  ASSERT_EQ(2u, system_.messages.size());
  const System::Message& shown = system_.messages[1];
  EXPECT_EQ("File produced: QQ1ABC.cbr", shown.text);
  EXPECT_EQ("Output", shown.caption);
  EXPECT_EQ(System::Icon::kInformation, shown.icon);
  EXPECT_TRUE(shown.ownedByActiveWindow);
}

TEST_F(CabrilloWriteTest, ExportReportsAFailureAsSuch) {
  dir_.Write("QQ1ABC.cbr", "old log\r\n");
  system_.failReplaceFile = true;
  std::vector<std::string> lines;
  ExportCabrillo(TwoContacts(), settings_, &lines);

  EXPECT_EQ("old log\r\n", dir_.Read("QQ1ABC.cbr"));
  ASSERT_EQ(1u, system_.messages.size());
  EXPECT_EQ("File not produced: QQ1ABC.cbr", system_.messages[0].text);
  EXPECT_EQ("Output", system_.messages[0].caption);
  EXPECT_EQ(System::Icon::kError, system_.messages[0].icon);
}

}  // namespace
}  // namespace stats

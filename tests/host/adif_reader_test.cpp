/*
 * Checks the ADI reader two ways: ReadAdif over a whole string, against tables of well-formed and
 * of malformed logs, and AdifReader driven record by record through Next over an AdifInput. Each
 * table row passes its name to SCOPED_TRACE, so a failing row is named in the output. Malformed
 * logs are read strict, and the error must carry the record, line, field and message of the fault;
 * DescribeAdifError joins those into one line. The record-by-record tests cover a repeated field,
 * a set of wanted names, and values kept whole while the window moves.
 */
#include "adif/adif_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace zmtcup {
namespace {

// One log that must read without error, with the header fields and each record's fields it must
// yield; names come back upper-cased, so a tag written <call:4> is expected as CALL.
struct WellFormedCase {
  const char* name;
  std::string input;
  AdifFields header;
  std::vector<AdifFields> records;
};

// The rows cover text before <EOH>, logs with no header, markers and names in any case, a length
// that decides the value even when it holds '<EOR', lengths counted in bytes over UTF-8, and the
// empty file; empty records such as "<EOR><EOR>" yield nothing, and a tag without a length such as
// <APP_LoTW_EOF> is passed over.
const WellFormedCase kWellFormed[] = {
    {"header text, then records",
     "Exported log\n<ADIF_VER:5>3.1.4\n<EOH>\n<CALL:4>QQ1A<EOR>\n",
     {{"ADIF_VER", "3.1.4"}},
     {{{"CALL", "QQ1A"}}}},
    {"no header",
     "<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B<EOR>\n",
     {},
     {{{"CALL", "QQ1A"}}, {{"CALL", "QQ2B"}}}},
    {"header that begins with a tag",
     "<ADIF_VER:5>3.1.4<EOH><CALL:4>QQ1A<EOR>",
     {{"ADIF_VER", "3.1.4"}},
     {{{"CALL", "QQ1A"}}}},
    {"names and markers in any case",
     "x<eoh><call:4>QQ1A<Band:3>20m<eOr>",
     {},
     {{{"CALL", "QQ1A"}, {"BAND", "20m"}}}},
    {"type indicator", "<FREQ:6:N>14.025<EOR>", {}, {{{"FREQ", "14.025"}}}},
    {"the length decides, whatever the value holds",
     "<COMMENT:9>a<b>c<EOR><EOR>",
     {},
     {{{"COMMENT", "a<b>c<EOR"}}}},
    {"length counts bytes",
     "<NAME:8>\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD<CALL:4>QQ1A<EOR>",
     {},
     {{{"NAME", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"}, {"CALL", "QQ1A"}}}},
    {"empty value",
     "<SRX:0><CALL:4>QQ1A<EOR>",
     {},
     {{{"SRX", ""}, {"CALL", "QQ1A"}}}},
    {"text between fields",
     "<STATE:2>MO // Missouri\r\n<CALL:4>QQ1A  <EOR>",
     {},
     {{{"STATE", "MO"}, {"CALL", "QQ1A"}}}},
    {"tags without a length",
     "<CALL:4>QQ1A<EOR>\n<APP_LoTW_EOF>\n",
     {},
     {{{"CALL", "QQ1A"}}}},
    {"header text with angle brackets",
     "Made <by> a < b program\n<PROGRAMID:2>ab<EOH>",
     {{"PROGRAMID", "ab"}},
     {}},
    {"byte order mark",
     "\xEF\xBB\xBF<CALL:4>QQ1A<EOR>",
     {},
     {{{"CALL", "QQ1A"}}}},
    {"blank lines before a header-less log",
     "\r\n\n<CALL:4>QQ1A<EOR>",
     {},
     {{{"CALL", "QQ1A"}}}},
    {"empty records are skipped",
     "<EOR><CALL:4>QQ1A<EOR><EOR>",
     {},
     {{{"CALL", "QQ1A"}}}},
    {"empty file", "", {}, {}},
};

// The header is compared even where a row gives none, so a log without <EOH> must come back with
// an empty header rather than its first record's fields.
TEST(AdifReaderTest, ReadsWellFormedLogs) {
  for (const WellFormedCase& c : kWellFormed) {
    SCOPED_TRACE(c.name);
    AdifLog log;
    AdifError error;
    // ASSERT leaves the whole test at the first log that fails to read, so the rows after it go
    // untried; the streamed text gives the place of that fault.
    ASSERT_TRUE(ReadAdif(c.input, &log, &error)) << DescribeAdifError(error);
    EXPECT_EQ(c.header, log.header);
    EXPECT_EQ(c.records, log.records);
  }
}

// A log that must be refused, and where: record 0 is the header, as the rows and DescribesTheFault
// show, lines count from 1, and field is empty when the fault is in no named field.
struct MalformedCase {
  const char* name;
  std::string input;
  std::size_t record;
  std::size_t line;
  const char* field;
  const char* message;
};

const MalformedCase kMalformed[] = {
    {"value runs past the end", "<CALL:4>QQ1A<EOR>\n<CALL:12>QQ2B<EOR>", 2, 2,
     "CALL", "the value of 12 bytes runs past the end of the file"},
    {"length is no number", "<CALL:4>QQ1A<EOR>\n\n<CALL:four>QQ2B<EOR>", 2, 3,
     "CALL", "the length 'four' is not a number of bytes"},
    {"tag not closed", "<CALL:4>QQ1A<EOR>\n<CALL:4 QQ2B<EOR>", 2, 2, "",
     "a tag that is not closed with '>'"},
    {"tag not closed at the end", "<CALL:4>QQ1A<EOR><CALL:4", 2, 1, "",
     "a tag that is not closed with '>'"},
    {"no field name", "<:4>QQ1A<EOR>", 1, 1, "", "a tag without a field name"},
    {"comma in a name", "<MY,CALL:4>QQ1A<EOR>", 1, 1, "MY,CALL",
     "a field name may not hold '{', '}' or ','"},
    {"type of two letters", "<FREQ:6:NN>14.025<EOR>", 1, 1, "FREQ",
     "the type 'NN' is not a single letter"},
    {"too many parts", "<FREQ:6:N:X>14.025<EOR>", 1, 1, "FREQ",
     "a tag holds at most a name, a length and a type"},
    {"field twice in a record (strict)", "<CALL:4>QQ1A\n<call:4>QQ1B<EOR>", 1,
     2, "CALL", "the field appears twice in the record"},
    {"fault in a header that begins with a tag",
     "<ADIF_VER:5>3.1.4\n<PROGRAMID:x>ab\n<EOH>\n<CALL:4>QQ1A<EOR>", 0, 2,
     "PROGRAMID", "the length 'x' is not a number of bytes"},
    {"fault in the first record of a log without a header",
     "<CALL:4>QQ1A\n<BAND:x>20m<EOR>\n<CALL:4>QQ2B<EOH>", 1, 2, "BAND",
     "the length 'x' is not a number of bytes"},
    {"Cabrillo log", "\r\nSTART-OF-LOG: 3.0\r\nCALLSIGN: QQ1A\r\n", 0, 2, "",
     "a Cabrillo log, which cannot be scored: its QSO lines carry neither "
     "the worked station's region nor a member's ITU zone; export the log "
     "from the logger as ADIF"},
    {"last record without EOR",
     "<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B\n<BAND:3>20m\n", 2, 3, "",
     "the last record does not end with <EOR>"},
    {"record before the header ends", "Exported log\n<CALL:4>QQ1A<EOR>", 0, 2,
     "", "<EOR> before the header's <EOH>"},
    {"header never ends", "Exported log\n<PROGRAMID:2>ab\n", 0, 3, "",
     "the header does not end with <EOH>"},
    {"EOH after the first record", "<CALL:4>QQ1A<EOR><EOH>", 2, 1, "",
     "<EOH> after the header"},
    {"EOR with a length", "<CALL:4>QQ1A<EOR:0>", 1, 1, "EOR",
     "<EOR> takes no length"},
    {"ADX file", "<?xml version=\"1.0\"?>\n<ADX><HEADER></HEADER></ADX>", 0, 1,
     "", "an ADX (XML) file; only ADI files are read"},
};

// Every row is read with strict set; without it a repeated field is only a warning, as the next
// test shows.
TEST(AdifReaderTest, RefusesMalformedLogsWithThePlaceOfTheFault) {
  for (const MalformedCase& c : kMalformed) {
    SCOPED_TRACE(c.name);
    AdifLog log;
    AdifError error;
    AdifReadOptions strict;
    strict.strict = true;
    // ASSERT_FALSE leaves the test at the first row that reads without error, so the rows after it
    // go unchecked.
    ASSERT_FALSE(ReadAdif(c.input, &log, &error, strict));
    EXPECT_EQ(c.record, error.record);
    EXPECT_EQ(c.line, error.line);
    EXPECT_EQ(c.field, error.field);
    EXPECT_EQ(c.message, error.message);
  }
}

// Without strict, the second record holds COMMENT twice; reading goes on, 'b' is kept, and one
// warning gives both lines.
TEST(AdifReaderTest, RepeatedFieldWarnsAndTheLastValueWins) {
  const std::string input =
      "<CALL:4>QQ1A<EOR>\n<CALL:4>QQ2B\n<COMMENT:1>a\n<comment:1>b<EOR>\n";
  AdifInput bytes(input);
  // A null field set keeps every field, which is why Fields() holds COMMENT though no name was
  // asked for.
  AdifReader reader(&bytes, nullptr, AdifReadOptions());
  // The reference is taken once, before any Next, and read after each call, so the reader refills
  // this same record in place.
  const AdifRecord& record = reader.record();
  AdifError error;
  ASSERT_TRUE(reader.Next(&error));
  EXPECT_TRUE(record.warnings.empty());
  ASSERT_TRUE(reader.Next(&error));
  EXPECT_EQ(2u, record.number);
  EXPECT_EQ(2u, record.line);
  EXPECT_EQ("b", record.Fields().at("COMMENT"));
  ASSERT_EQ(1u, record.warnings.size());
  EXPECT_EQ(
      "record 2 (line 4), field COMMENT: the field appears again (first on "
      "line 3); the last value is used",
      DescribeAdifError(record.warnings[0]));
  // Past the last record Next returns false with an empty message, which marks the end of the log
  // rather than a fault.
  EXPECT_FALSE(reader.Next(&error));
  EXPECT_EQ("", error.message);
}

// Records are handed over one at a time; fields the caller does not keep
// are read past without being held.
TEST(AdifReaderTest, KeepsOnlyTheFieldsAsked) {
  const std::string input = "<CALL:4>QQ1A<NOTES:10>0123456789<EOR>";
  AdifInput bytes(input);
  AdifFieldSet wanted;
  // The wanted name is given in lower case and still matches CALL in the log.
  wanted.Add("call");
  AdifReader reader(&bytes, &wanted, AdifReadOptions());
  AdifError error;
  ASSERT_TRUE(reader.Next(&error));
  // Only CALL is held, yet Lines() still names NOTES: the line of a skipped field is noted though
  // its value is not kept.
  EXPECT_EQ((AdifFields{{"CALL", "QQ1A"}}), reader.record().Fields());
  EXPECT_EQ(1u, reader.record().Lines().count("NOTES"));
}

// A reader that keeps every field keeps each value of a header and a record
// of thousands of fields whole while the window moves on under them (their
// values once pointed into storage that moved as more fields came).
TEST(AdifReaderTest, KeepsEveryValueOfThousandsOfFields) {
  AdifFields header;
  AdifFields record;
  std::string text;
  // Each value is the decimal of i and each tag's length is that value's size, so the header holds
  // X0 to X12999 with values of 1 to 5 bytes.
  for (int i = 0; i < 13000; ++i) {
    const std::string name = "X" + std::to_string(i);
    header[name] = std::to_string(i);
    text += "<" + name + ":" + std::to_string(header[name].size()) + ">" +
            header[name];
  }
  text += "<EOH>";
  for (int i = 0; i < 13000; ++i) {
    const std::string name = "APP_Y_" + std::to_string(i);
    record[name] = "v" + std::to_string(i * 7);
    text += "<" + name + ":" + std::to_string(record[name].size()) + ">" +
            record[name];
  }
  record["CALL"] = "QQ1A";
  // CALL is added to the expected record as well, so the comparison also checks that the last
  // field survives the 13000 before it.
  text += "<CALL:4>QQ1A<EOR>";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(),
                                                       &std::fclose);
  ASSERT_NE(nullptr, file);
  ASSERT_EQ(text.size(), std::fwrite(text.data(), 1, text.size(), file.get()));
  std::rewind(file.get());
  // A 61-byte window is far smaller than the text, so it moves thousands of times inside both the
  // header and the record; 4096 moves it less often.
  for (const std::size_t window : {std::size_t{61}, std::size_t{4096}}) {
    SCOPED_TRACE(window);
    // Each pass rewinds, because the pass before read the file to its end.
    std::rewind(file.get());
    AdifInput bytes(file.get(), window);
    AdifReader reader(&bytes, nullptr, AdifReadOptions());
    AdifError error;
    // The first Next yields the one record, and by then the header has been read as well.
    ASSERT_TRUE(reader.Next(&error)) << error.message;
    EXPECT_EQ(header, reader.header());
    EXPECT_EQ(record, reader.record().Fields());
    EXPECT_FALSE(reader.Next(&error));
    EXPECT_EQ("", error.message);
  }
}

// A fault with a record number is placed as "record N (line L), field F"; with the record left at
// its default it is placed in the header, and the field part is left out when field is empty.
TEST(AdifReaderTest, DescribesTheFault) {
  AdifError inField;
  inField.record = 3;
  inField.line = 17;
  inField.field = "FREQ";
  inField.message = "why";
  EXPECT_EQ("record 3 (line 17), field FREQ: why", DescribeAdifError(inField));

  AdifError inHeader;
  inHeader.line = 2;
  inHeader.message = "why";
  EXPECT_EQ("header (line 2): why", DescribeAdifError(inHeader));
}

}  // namespace
}  // namespace zmtcup

#include <gtest/gtest.h>

#include "settings/multiline_forms.h"

namespace stats {
namespace {

struct FormCase {
  const char* name;
  const char* stored;
  const char* display;
};

// Stored and display forms of the same text; each row converts both ways.
const FormCase kRoundTrips[] = {
    {"empty", "", ""},
    {"single line", "12 Main St", "12 Main St"},
    {"two lines", "12 Main St<CR><LF>Springfield", "12 Main St\r\nSpringfield"},
    {"break at the end", "Good luck<CR><LF>", "Good luck\r\n"},
    {"lone LF", "a<LF>b", "a\nb"},
    {"lone CR", "a<CR>b", "a\rb"},
    {"LF before CR", "a<LF><CR>b", "a\n\rb"},
};

TEST(SettingsFormsTest, StoredAndDisplayFormsConvertBothWays) {
  for (const FormCase& row : kRoundTrips) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.display, StoredToDisplay(row.stored));
    EXPECT_EQ(row.stored, DisplayToStored(row.display));
  }
}

struct OneWayCase {
  const char* name;
  const char* input;
  const char* expected;
};

// Patterns match exactly and with regard to case, without overlap, and the
// second pass sees the first pass's output.
const OneWayCase kStoredToDisplay[] = {
    {"lower case is text", "a<cr>b<lf>c", "a<cr>b<lf>c"},
    {"broken pattern", "a<CR b<L F>", "a<CR b<L F>"},
    {"nested angle", "<<CR>>", "<\r>"},
    {"a replaced CR splits what follows", "<<CR>LF>", "<\rLF>"},
};

TEST(SettingsFormsTest, StoredToDisplayMatchesExactly) {
  for (const OneWayCase& row : kStoredToDisplay) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, StoredToDisplay(row.input));
  }
}

// "<CR>" typed by the operator is kept as it is and turns into a line break
// only at the next load.
TEST(SettingsFormsTest, TypedPatternIsStoredUnchanged) {
  EXPECT_EQ("a<CR>b", DisplayToStored("a<CR>b"));
  EXPECT_EQ("a\rb", StoredToDisplay(DisplayToStored("a<CR>b")));
}

struct HeaderCase {
  const char* name;
  const char* tag;
  const char* stored;
  const char* expected;
};

const HeaderCase kHeaderCases[] = {
    {"empty", "ADDRESS: ", "", ""},
    {"one line", "ADDRESS: ", "12 Main St", "12 Main St"},
    {"two lines", "ADDRESS: ", "12 Main St<CR><LF>Springfield",
     "12 Main St\r\nADDRESS: Springfield"},
    {"soapbox tag", "SOAPBOX: ", "Hi<CR><LF>73", "Hi\r\nSOAPBOX: 73"},
    {"break at the end leaves an empty tagged line",
     "SOAPBOX: ", "Good luck<CR><LF>", "Good luck\r\nSOAPBOX: "},
    {"LF alone joins the parts", "ADDRESS: ", "one<LF>two", "onetwo"},
    {"CR alone still breaks", "ADDRESS: ", "one<CR>two", "one\r\nADDRESS: two"},
    {"the tag text is not searched again", "ADDRESS: ", "<CR><CR>",
     "\r\nADDRESS: \r\nADDRESS: "},
};

TEST(SettingsFormsTest, StoredToHeaderTagsEveryLine) {
  for (const HeaderCase& row : kHeaderCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.expected, StoredToHeader(row.stored, row.tag));
  }
}

TEST(SettingsFormsTest, ReplacementIsNeverSearchedAgain) {
  EXPECT_EQ("aaaa", ReplaceAll("aa", "a", "aa"));
  EXPECT_EQ("xbx", ReplaceAll("aaabaaa", "aaa", "x"));
  EXPECT_EQ("ba", ReplaceAll("aaaa", "aaa", "b"));
}

}  // namespace
}  // namespace stats

// How a committee takes its logs in: the stations file, categories,
// several submissions of one station, folder names, the files that are no
// log, the contest period and what fills a Cabrillo line's gaps.
#include <gtest/gtest.h>

#include <filesystem>

#include "committee/categories.h"
#include "committee/contest_period.h"
#include "committee/log_folder.h"
#include "committee/stations_file.h"
#include "committee/submissions.h"
#include "committee/worked_station_facts.h"
#include "plugin_folder.h"
#include "report/civil_time.h"

namespace zmtcup {
namespace report {
namespace {

// "QQ1ABC|MO|29|CATEGORY-BAND=ALL;" per station, in call order; "-" for
// a field the file leaves empty.
std::string Summary(const StationsFile& file) {
  // Each station line ends with "@" and the number of the file line it was read from, so every
  // case also pins line counting, for example blank lines and a byte order mark before the row.
  std::string text;
  for (const auto& s : file.stations) {
    const StationFacts& f = s.second;
    text += f.call + "|" + (f.hasRegion ? f.region : "-") + "|" +
            (f.hasZone ? std::to_string(f.zone) : "-") + "|";
    // Category pairs come out in the container's key order, not column order: the quoted case
    // lists CATEGORY_OPERATOR before category-band, yet the summary shows CATEGORY-BAND first,
    // both names spelled with hyphens.
    for (const auto& c : f.categories) text += c.first + "=" + c.second + ";";
    text += "@" + std::to_string(f.line) + "\n";
  }
  return text;
}

TEST(StationsFileTest, ReadsColumnsByTheirNames) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* stations;
  };
  const Case cases[] = {
      {"the usual columns", "call,region,ITU zone\nQQ1ABC,MO,29\n",
       "QQ1ABC|MO|29|@2\n"},
      {"any order and case, blanks and CR LF",
       "Zone , CALL,Region\r\n 16 , qq2xyz , SP \r\n",
       "QQ2XYZ|SP|16|@2\n"},
      {"empty fields say nothing",
       "call,region,zone\nQQ1ABC,,29\nQQ2XYZ,LO,\n",
       "QQ1ABC|-|29|@2\nQQ2XYZ|LO|-|@3\n"},
      {"category columns in either spelling, quoted values",
       "call,CATEGORY_OPERATOR,category-band,notes\n"
       "QQ1ABC,\"A1 SOAB HP\",ALL,\"said \"\"hi\"\", twice\"\n",
       "QQ1ABC|-|-|CATEGORY-BAND=ALL;CATEGORY-OPERATOR=A1 SOAB HP;@2\n"},
      {"blank lines and a byte order mark",
       "\xEF\xBB\xBF" "call,zone\n\nQQ1ABC,29\n\n", "QQ1ABC|-|29|@3\n"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels any failure below with the case name, since the loop itself gives no
    // clue which row failed.
    SCOPED_TRACE(c.name);
    StationsFile file;
    std::string error;
    // ASSERT stops this case on a failed read, so Summary never runs on a half-filled file.
    ASSERT_TRUE(ReadStationsFile(c.bytes, &file, &error)) << error;
    EXPECT_EQ(c.stations, Summary(file));
  }
  StationsFile file;
  std::string error;
  ASSERT_TRUE(ReadStationsFile("call,zone\nQQ1ABC,29\n", &file, &error));
  // The lookup ignores letter case but wants the whole call: "QQ1AB", a prefix of a known call,
  // finds nothing.
  ASSERT_NE(nullptr, FindStation(file, "qq1abc"));
  EXPECT_EQ(nullptr, FindStation(file, "QQ1AB"));
}

TEST(StationsFileTest, FaultsNameTheirLine) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* error;
  };
  const Case cases[] = {
      {"no call column", "region,zone\nMO,29\n",
       "line 1: the header line names no call column"},
      {"a zone that is no number", "call,zone\nQQ1ABC,29\nQQ2XYZ,2x\n",
       "line 3: '2x' is not an ITU zone"},
      {"more values than columns", "call,zone\nQQ1ABC,29,MO\n",
       "line 2: 3 values for 2 columns"},
      {"a station named twice", "call,zone\nQQ1ABC,29\nqq1abc,30\n",
       "line 3: QQ1ABC is named on line 2 already"},
      {"a row without a call", "call,zone\n,29\n", "line 2: no call"},
      {"an open quote", "call,region\nQQ1ABC,\"MO\n", "line 2: a quote is not closed"},
      {"nothing at all", "\n\n", "no header line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StationsFile file;
    std::string error;
    ASSERT_FALSE(ReadStationsFile(c.bytes, &file, &error));
    EXPECT_EQ(c.error, error);
  }
}

// Only band and mode are set, the only fields the category cases below vary.
Contact On(const char* band, const char* mode) {
  Contact c;
  c.band = band;
  c.mode = mode;
  return c;
}

// Every text ends with a newline, so an empty list joins to "" and each expected string below ends
// in "\n".
std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += t + "\n";
  return joined;
}

TEST(CategoriesTest, ValuesAreTheSetupDialogs) {
  // The lists come from the dialog's resource script, not from a copy.
  EXPECT_EQ((std::vector<std::string>{"ALL", "160M-80M-40M", "20M-15M-10M"}),
            DialogValues("CATEGORY-BAND"));
  // Only the count of operator values is pinned here; a category the dialog offers no list for,
  // such as CATEGORY-TRANSMITTER, gives an empty list.
  EXPECT_EQ(10u, DialogValues("CATEGORY-OPERATOR").size());
  EXPECT_TRUE(DialogValues("CATEGORY-TRANSMITTER").empty());
  // Normalising trims the ends, folds runs of blanks and tabs into one space and upper-cases.
  EXPECT_EQ("A1 SOAB HP", NormalCategory("  a1 \t soab   hp "));

  struct Case {
    const char* name;
    std::map<std::string, std::string> tags;
    std::vector<Contact> contacts;
    std::string operators;
    const char* values;  // normalised
    const char* invalid;
    const char* contradictions;
    bool checkLog;
  };
  // values lists the normalised tag values joined by "|" in key order, so MODE comes before
  // OPERATOR in "CW|ZMT-CW|"; an empty tag adds nothing, and a value outside the dialog's list is
  // still kept. In the band case three of four contacts are off the group, and their distinct
  // bands show sorted once: (40, 80).
  const Case cases[] = {
      {"case and blanks do not make a category of their own",
       {{"CATEGORY-OPERATOR", "a1  soab hp"}, {"CATEGORY-POWER", "high"}},
       {On("20", "CW"), On("40", "SSB")}, "", "A1 SOAB HP|HIGH|", "", "",
       false},
      {"a value the dialog does not offer",
       {{"CATEGORY-OPERATOR", "SINGLE-OP"}, {"CATEGORY-ASSISTED", ""}},
       {}, "", "SINGLE-OP|",
       "CATEGORY-OPERATOR 'SINGLE-OP' is not one of the setup dialog's "
       "values\n",
       "", false},
      {"a band group with contacts on other bands",
       {{"CATEGORY-BAND", "20M-15M-10M"}},
       {On("20", "CW"), On("40", "CW"), On("80", "CW"), On("40", "SSB")}, "",
       "20M-15M-10M|", "",
       "CATEGORY-BAND 20M-15M-10M: 3 contacts on other bands (40, 80)\n",
       false},
      {"a CW entry with SSB and BPSK contacts",
       {{"CATEGORY-OPERATOR", "ZMT-CW"}, {"CATEGORY-MODE", "CW"}},
       {On("20", "CW"), On("20", "SSB"), On("20", "BPSK63")}, "",
       "CW|ZMT-CW|", "",
       "CATEGORY-MODE CW: 2 contacts in other modes (BPSK63, SSB)\n"
       "CATEGORY-OPERATOR ZMT-CW: 2 contacts in other modes (BPSK63, SSB)\n",
       false},
      {"a single operator with three operators",
       {{"CATEGORY-OPERATOR", "A2 SOAB LP"}}, {}, "QQ1ABC, QQ2XYZ QQ3DEF",
       "A2 SOAB LP|", "",
       "CATEGORY-OPERATOR A2 SOAB LP: a single operator, but OPERATORS names "
       "3 calls\n",
       false},
      {"a check log", {{"CATEGORY-OPERATOR", "checklog"}}, {}, "", "CHECKLOG|",
       "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The operators string splits on commas and blanks alike: "QQ1ABC, QQ2XYZ QQ3DEF" counts as 3
    // calls.
    const CategoryCheck check = CheckCategories(c.tags, c.contacts, c.operators);
    std::string values;
    for (const auto& v : check.values) values += v.second + "|";
    EXPECT_EQ(c.values, values);
    EXPECT_EQ(c.invalid, Joined(check.invalid));
    EXPECT_EQ(c.contradictions, Joined(check.contradictions));
    EXPECT_EQ(c.checkLog, check.checkLog);
  }
}

TEST(SubmissionsTest, TheLogMadeLastIsScored) {
  struct Case {
    const char* name;
    std::vector<Submission> logs;
    // For each log, the index of the log that replaces it, or -1 when it is kept or has no rival.
    std::vector<int32_t> by;
    std::vector<std::string> reasons;
  };
  // Case 1: QQ2XYZ stands alone and log 0's stamp is later than log 2's, so only log 2 points at
  // 0. Case 2: log 1 has no CREATED, so file times decide and 200 beats 100. Case 3: ties point
  // straight at the last one given, not along a chain.
  const Case cases[] = {
      {"by CREATED, whatever the files' times",
       {{"QQ1ABC", "20261206120000", 900}, {"QQ2XYZ", "", 0},
        {"QQ1ABC", "20261205", 100}},
       {-1, -1, 0},
       {"", "", "a later CREATED stamp"}},
      {"by file time when one of them has no CREATED",
       {{"QQ1ABC", "20261206120000", 100}, {"QQ1ABC", "", 200}},
       {1, -1},
       {"a later file time", ""}},
      {"three logs, equal times: the one given last",
       {{"QQ1ABC", "", 5}, {"QQ1ABC", "", 5}, {"QQ1ABC", "", 5}},
       {2, 2, -1},
       {"given later", "given later", ""}},
      {"logs without a call are never one station's",
       {{"", "", 1}, {"", "", 2}}, {-1, -1}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> reasons;
    EXPECT_EQ(c.by, SupersededBy(c.logs, &reasons));
    EXPECT_EQ(c.reasons, reasons);
  }
}

// Slashes and backslashes both become "_" and case is ignored, so four spellings of QQ1ABC/P
// collide and take "-2" to "-4" in input order; an empty call becomes "log"; names are cut to 40
// characters, and the two long calls, equal after the cut, are told apart by "-2".
TEST(LogFolderNamesTest, BoundedAndUniqueWhateverTheSpelling) {
  const std::string longCall(300, 'Q');
  EXPECT_EQ((std::vector<std::string>{"QQ1ABC_P", "QQ1ABC_P-2", "QQ1ABC_P-3",
                                      "QQ1ABC_P-4", "QQ2XYZ", "log",
                                      std::string(40, 'Q'),
                                      std::string(40, 'Q') + "-2"}),
            LogFolderNames({"QQ1ABC/P", "qq1abc/p", "QQ1ABC_P", "QQ1ABC\\P",
                            "QQ2XYZ", "", longCall, longCall + "X"}));
}

TEST(LogFolderTest, EveryOtherFileIsListedWithItsReason) {
  testing_support::PluginFolder folder("ignored", "");
  ASSERT_TRUE(folder.ok()) << folder.error();
  const std::string p = folder.path() + "/";
  testing_support::WriteFile(p + "a.adi", "<EOH>");
  testing_support::WriteFile(p + "b.cbr", "");
  testing_support::WriteFile(p + "c.txt", "a log, by its text");
  testing_support::WriteFile(p + "README", "notes");
  // A directory with a log extension is reported as a folder, not opened.
  std::filesystem::create_directories(p + "old.adi");
  // Log names whose files hold no log.
  testing_support::WriteFile(p + "d.log", "73 and thanks for the contest\r\n");
  // Angle-bracket tags that are no ADIF field do not make a log.
  testing_support::WriteFile(p + "e.adi", "<html><body>QQ1ABC</body></html>");
  // Only whitespace is reported apart from a zero-byte file such as b.cbr, which is "empty".
  testing_support::WriteFile(p + "f.adif", " \r\n\t\r\n");
  // Logs, however they begin: a free-text header whose first tag lies
  // across the first 64 KiB read, a Cabrillo log after a byte order mark
  // and blank lines, an ADX file (its reader tells why it is not read).
  testing_support::WriteFile(p + "g.adi", std::string(65536 - 3, 'x') +
                                              "<CALL:6>QQ1ABC<EOR>");
  // The Cabrillo marker is matched in lower case too.
  testing_support::WriteFile(p + "h.cbr",
                             "\xEF\xBB\xBF\r\n\r\nstart-of-log: 3.0\r\n");
  // The ADX file counts as a log path here; rejecting it is left to its reader.
  testing_support::WriteFile(p + "i.log", "<?xml version=\"1.0\"?><ADX/>");
  std::vector<std::string> paths;
  std::vector<IgnoredFile> ignored;
  std::string error;
  ASSERT_TRUE(ListLogFolder(folder.path(), &paths, &error, &ignored)) << error;
  // Accepted paths come sorted by name.
  EXPECT_EQ((std::vector<std::string>{p + "a.adi", p + "g.adi", p + "h.cbr",
                                      p + "i.log"}),
            paths);
  std::string listed;
  // Ignored files appear in byte order of their names, so upper-case "Plugins" and "README" come
  // before "b.cbr".
  for (const IgnoredFile& f : ignored) listed += f.path + ": " + f.reason + "\n";
  const std::string notALog =
      ": not a log: no ADIF field, and no START-OF-LOG: line of a Cabrillo "
      "log\n";
  // Plugins is the test's working folder's own.
  EXPECT_EQ(p + "Plugins: a folder\n" + p + "README: no extension, not a log's\n" +
                p + "b.cbr: empty\n" + p +
                "c.txt: not a log's extension (.txt)\n" + p + "d.log" +
                notALog + p + "e.adi" + notALog + p +
                "f.adif: holds only blanks\n" + p + "old.adi: a folder\n",
            listed);
}

TEST(LogFolderTest, ATagIsFoundWhereverItLies) {
  testing_support::PluginFolder folder("tags", "");
  ASSERT_TRUE(folder.ok()) << folder.error();
  const std::string path = folder.path() + "/log.adi";
  // Where the first tag begins, against the 64 KiB pieces the file is read
  // in; and text that only looks like a tag.
  const struct {
    // Filler bytes before the tail, placing its first tag relative to the piece boundaries.
    std::size_t before;
    std::string tail;
    bool log;
  } cases[] = {
      {0, "<call:6>QQ1ABC<eor>", true},
      {65536 - 1, "<CALL:6>QQ1ABC", true},
      {65536 - 5, "<CALL:6>QQ1ABC", true},
      {65536 * 2 + 7, "<eoh>", true},
      {65536 - 2, "<EOR>", true},
      {100, "<CALL>QQ1ABC <B> <:6> <CALL:x>", false},
      {65536 - 4, "<CALL:", false},
  };
  for (const auto& c : cases) {
    testing_support::WriteFile(path, std::string(c.before, 'x') + c.tail);
    // An empty reason means the content is taken as a log.
    EXPECT_EQ(c.log, NotALogContent(path).empty())
        << c.before << " " << c.tail << ": " << NotALogContent(path);
  }
}

TEST(ContestPeriodTest, UtcMomentsAndTheirOrder) {
  int64_t start = 0, end = 0;
  std::string error;
  // The start has no seconds; the end uses a space instead of "T" and a trailing "Z"; both forms
  // are accepted.
  ASSERT_TRUE(ParsePeriod("2026-12-05T12:00", "2026-12-06 11:59:59Z", &start,
                          &end, &error))
      << error;
  EXPECT_EQ("2026-12-05 12:00", FormatMinute(start));
  // From 12:00 on the 5th to 11:59:59 on the 6th is 86400 - 1 = 86399 seconds.
  EXPECT_EQ(24 * 3600 - 1, end - start);
  struct Case {
    const char* start;
    const char* end;
    const char* error;
  };
  // Rejected: a date without a time, 30 February, hour 24, and an end equal to the start, since
  // the end must come strictly after it.
  const Case cases[] = {
      {"2026-12-05", "2026-12-06T12:00",
       "--period: '2026-12-05' is not a UTC time YYYY-MM-DDTHH:MM[:SS]"},
      {"2026-12-05T12:00", "2026-02-30T12:00",
       "--period: '2026-02-30T12:00' is not a UTC time YYYY-MM-DDTHH:MM[:SS]"},
      {"2026-12-05T12:00", "2026-12-05T24:00",
       "--period: '2026-12-05T24:00' is not a UTC time YYYY-MM-DDTHH:MM[:SS]"},
      {"2026-12-06T12:00", "2026-12-06T12:00",
       "--period: the end 2026-12-06T12:00 is not after the start "
       "2026-12-06T12:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + std::string(" ") + c.end);
    EXPECT_FALSE(ParsePeriod(c.start, c.end, &start, &end, &error));
    EXPECT_EQ(c.error, error);
  }
}

// The stations file first, then the worked station's own log, then a zone
// received from a non-member; what none gives is counted, never guessed.
TEST(WorkedStationFactsTest, SourcesInTheirOrder) {
  StationsFile stations;
  std::string error;
  // QQ1AAA has region and zone in the file, QQ2BBB only a zone, and QQ7MEM only a region.
  ASSERT_TRUE(ReadStationsFile(
      "call,region,zone\nQQ1AAA,SP,16\nQQ2BBB,,17\nQQ7MEM,KR,\n", &stations,
      &error))
      << error;
  std::map<std::string, OwnFacts> own;
  own["QQ1AAA"] = OwnFacts{"MO", true, 29, true};
  own["QQ2BBB"] = OwnFacts{"LO", true, 30, true};
  // QQ3CCC's own log gives region NO; its zone is flagged as absent, so the exchange must supply
  // it.
  own["QQ3CCC"] = OwnFacts{"NO", true, 0, false};
  // One "call,number" line per member; QQ8MEM appears nowhere else.
  const MemberList members("QQ7MEM,107\nQQ8MEM,114\n");
  struct Case {
    const char* name;
    const char* call;
    const char* exchange;
    // Zero means no source gave a zone.
    int32_t zone;
    const char* region;
  };
  const Case cases[] = {
      {"the stations file over the own log", "QQ1AAA", "29", 16, "SP"},
      {"the own log's region beside the file's zone", "QQ2BBB", "1", 17, "LO"},
      {"a non-member's exchange is its zone", "QQ3CCC", "18", 18, "NO"},
      {"a member's exchange is its number", "QQ7MEM", "107", 0, "KR"},
      {"unknown member", "QQ8MEM", "114", 0, ""},
      {"unknown non-member with a zone", "QQ9ZZZ", "05", 5, ""},
      {"unknown non-member sending no zone", "QQ9YYY", "599", 0, ""},
  };
  std::vector<Contact> contacts;
  for (const Case& c : cases) {
    Contact contact;
    contact.call = c.call;
    contact.exchReceived = c.exchange;
    contact.ituZone = 99;  // never kept
    // The region is overwritten as well: every case expects a sourced region or "".
    contact.region = "XX";
    contacts.push_back(contact);
  }
  FillCounts counts;
  // Contacts are rewritten in place and each field's source is tallied.
  FillWorkedStations(stations, own, members, &contacts, &counts);
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(cases[i].zone, contacts[i].ituZone);
    EXPECT_EQ(cases[i].region, contacts[i].region);
  }
  // Zone sources: the file gives QQ1AAA and QQ2BBB, so their own logs' zones lose and none comes
  // from an own log; the exchanges of QQ3CCC and QQ9ZZZ give two; QQ7MEM, QQ8MEM and QQ9YYY (599
  // is no zone) stay unresolved.
  EXPECT_EQ(2, counts.zoneFromStations);
  EXPECT_EQ(0, counts.zoneFromOwnLog);
  EXPECT_EQ(2, counts.zoneFromExchange);
  EXPECT_EQ(3, counts.zoneUnresolved);
  EXPECT_EQ(2, counts.regionFromStations);
  // Region sources: the file gives SP and KR, the own logs give LO and NO; QQ9ZZZ and QQ9YYY stay
  // unresolved.
  EXPECT_EQ(2, counts.regionFromOwnLog);
  // QQ8MEM is a member: its region decides nothing.
  EXPECT_EQ(2, counts.regionUnresolved);
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

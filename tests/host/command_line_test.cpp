/*
 * Tests ParseCommandLine, which turns an argument list into a CommandLine holding the action, the
 * options every command shares in common, and each command's own options in score, check or
 * report. On success it returns true with these fields set. On failure it returns false and puts a
 * single message in error that lists every problem of the line, names the command and points to
 * its help. Help and version requests succeed wherever they stand, even beside a bad value. Split
 * builds the argument list from one typed line, so each case reads as a command.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace {

// Splits at single spaces with no quoting, so no argument can hold a space. An empty word is never
// pushed, so runs of spaces add nothing and an empty line gives an empty list, the no-command
// case. The space appended to line makes the loop push the last word.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> args;
  std::string word;
  for (char c : line + " ") {
    if (c == ' ') {
      if (!word.empty()) args.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return args;
}

// Options and log names may be mixed in any order: log.adi stands before the options, more.adi and
// - after them, and - is kept as a log name for standard input. Both the --zone=29 and the --zone
// 29 forms are read.
TEST(CommandLineTest, ScoreWithEveryOption) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(
      Split(
          "score log.adi --call QQ1ABC --zone=29 --region MA --date 2026-12-06 "
          "--cabrillo --dir work --plugin ./libStats.so --region-field CNTY "
          "--raw --format json --history h.txt --no-wait --strict --repeats "
          "--header CATEGORY-MODE=CW --header address=Street --header-file "
          "h.cfg more.adi -"),
      &line, &error))
      << error;
  EXPECT_EQ(CommandLine::Action::kScore, line.action);
  EXPECT_EQ((std::vector<std::string>{"log.adi", "more.adi", "-"}),
            line.score.logs);
  EXPECT_TRUE(line.score.hasCall);
  EXPECT_EQ("QQ1ABC", line.score.call);
  EXPECT_TRUE(line.score.hasZone);
  EXPECT_EQ(29, line.score.zone);
  EXPECT_TRUE(line.score.hasRegion);
  EXPECT_EQ("MA", line.score.region);
  EXPECT_TRUE(line.score.hasDate);
  // The date is held as a number, not as the text given: 2026-12-06 becomes 46362.0, and the
  // report test expects the same number.
  EXPECT_EQ(46362.0, line.score.date);
  EXPECT_TRUE(line.score.cabrillo);
  EXPECT_EQ("work", line.common.dir);
  EXPECT_EQ("./libStats.so", line.common.plugin);
  EXPECT_EQ("CNTY", line.common.regionField);
  // --raw sets the shared output form and --format json the shared format; report keeps its own
  // format apart, in report.form.
  EXPECT_EQ(OutputForm::kRaw, line.common.output);
  EXPECT_EQ(OutputFormat::kJson, line.common.format);
  EXPECT_EQ("h.txt", line.common.history);
  EXPECT_TRUE(line.common.noWait);
  EXPECT_TRUE(line.common.strict);
  EXPECT_TRUE(line.score.listRepeats);
  // --header values are kept in the order given and as typed, the lower-case key included; that
  // NAME and name count as the same box shows only in the given-twice error.
  EXPECT_EQ((std::vector<std::string>{"CATEGORY-MODE=CW", "address=Street"}),
            line.score.headers);
  EXPECT_EQ("h.cfg", line.score.headerFile);
}

// Upper-casing covers the whole call, the part after the slash too.
TEST(CommandLineTest, OwnCallIsUpperCased) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(Split("score log.adi --call qq3zz/p"), &line,
                               &error))
      << error;
  EXPECT_EQ("QQ3ZZ/P", line.score.call);
}

// With nothing given, the region is read from the STATE field, output is UTF-8 text, and no
// own-station value, history choice, --no-wait or --strict is set.
TEST(CommandLineTest, ScoreDefaults) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(Split("score log.adi"), &line, &error)) << error;
  EXPECT_FALSE(line.score.hasCall);
  EXPECT_FALSE(line.score.hasZone);
  EXPECT_FALSE(line.score.hasRegion);
  EXPECT_FALSE(line.score.hasDate);
  EXPECT_FALSE(line.score.cabrillo);
  EXPECT_EQ("", line.common.dir);
  EXPECT_EQ("", line.common.plugin);
  EXPECT_EQ("STATE", line.common.regionField);
  EXPECT_EQ(OutputForm::kUtf8, line.common.output);
  EXPECT_EQ(OutputFormat::kText, line.common.format);
  EXPECT_FALSE(line.common.noHistory);
  EXPECT_FALSE(line.common.noWait);
  EXPECT_FALSE(line.common.strict);
}

// The first free word after check is the call and every later one a log, wherever the options fall
// between them. The band stays the text 20m as typed, and -3 after --zone is taken as its value
// rather than as an option.
TEST(CommandLineTest, CheckWithLogs) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(
      Split("check QQ1AB a.adi --band 20m --mode CW --zone -3 b.adi --utf8"),
      &line, &error))
      << error;
  EXPECT_EQ(CommandLine::Action::kCheck, line.action);
  EXPECT_EQ("QQ1AB", line.check.call);
  EXPECT_EQ("20m", line.check.band);
  EXPECT_EQ("CW", line.check.mode);
  EXPECT_EQ(-3, line.check.zone);
  EXPECT_EQ((std::vector<std::string>{"a.adi", "b.adi"}), line.check.logs);
  EXPECT_EQ(OutputForm::kUtf8, line.common.output);
}

// Report takes the own-station options as score does, upper-casing the call, writes where -o
// names, and keeps --format as a ReportForm; dir, plug-in, history, region field, --strict and
// --no-wait go to the shared options.
TEST(CommandLineTest, ReportWithEveryOption) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(
      Split("report a.adi --call qq1abc --zone 29 --region MA --date "
            "2026-12-06 -o page.json --format json --dir work --plugin "
            "./libStats.so --history h.txt --region-field CNTY --strict "
            "--no-wait b.adi -"),
      &line, &error))
      << error;
  EXPECT_EQ(CommandLine::Action::kReport, line.action);
  EXPECT_EQ((std::vector<std::string>{"a.adi", "b.adi", "-"}),
            line.report.logs);
  EXPECT_FALSE(line.report.committee);
  EXPECT_TRUE(line.report.hasCall);
  EXPECT_EQ("QQ1ABC", line.report.call);
  EXPECT_EQ(29, line.report.zone);
  EXPECT_EQ("MA", line.report.region);
  EXPECT_EQ(46362.0, line.report.date);
  EXPECT_EQ("page.json", line.report.output);
  EXPECT_EQ(ReportForm::kJson, line.report.form);
  EXPECT_EQ("work", line.common.dir);
  EXPECT_EQ("./libStats.so", line.common.plugin);
  EXPECT_EQ("h.txt", line.common.history);
  EXPECT_EQ("CNTY", line.common.regionField);
  EXPECT_TRUE(line.common.strict);
  EXPECT_TRUE(line.common.noWait);
}

// Without --committee or -o, a report is one HTML page and the committee's cross-check window is 5
// minutes.
TEST(CommandLineTest, ReportDefaultsAndTheCommittee) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(Split("report a.adi"), &line, &error)) << error;
  EXPECT_FALSE(line.report.hasCall);
  EXPECT_FALSE(line.report.hasZone);
  EXPECT_EQ("", line.report.output);
  EXPECT_EQ(ReportForm::kHtml, line.report.form);
  EXPECT_EQ(5, line.report.windowMinutes);

  // The same line is parsed into again: both free words count as logs for the committee, and
  // --window 10 replaces the default.
  ASSERT_TRUE(ParseCommandLine(
      Split("report --committee logs extra.cbr -o out --window 10 "
            "--no-history"),
      &line, &error))
      << error;
  EXPECT_TRUE(line.report.committee);
  EXPECT_EQ((std::vector<std::string>{"logs", "extra.cbr"}), line.report.logs);
  EXPECT_EQ("out", line.report.output);
  EXPECT_EQ(10, line.report.windowMinutes);
  EXPECT_TRUE(line.common.noHistory);

  // JSON may go to standard output; a folder of pages needs -o.
  ASSERT_TRUE(ParseCommandLine(
      Split("report --committee logs --format json --window 0"), &line,
      &error))
      << error;
  EXPECT_EQ(0, line.report.windowMinutes);
  // The -o out of the parse before is gone, so each parse starts the fields afresh instead of
  // keeping earlier values; --window 0 is inside the accepted range, and the scoring policy is off
  // by default.
  EXPECT_EQ("", line.report.output);
  EXPECT_FALSE(line.report.removeUnique);
  EXPECT_EQ(0, line.report.penaltyContacts);
}

// zmtcup committee is report --committee by another name, with the
// scoring policy on either.
TEST(CommandLineTest, CommitteeCommandAndPolicy) {
  // The committee command gives the report action with committee on, exactly as report --committee
  // does. Its csv form is accepted only there, --penalty takes a count of contacts with 0 as
  // default, and no case moves the window from 5.
  const struct {
    const char* args;
    bool removeUnique;
    int32_t penalty;
    ReportForm form;
  } kCases[] = {
      {"committee logs -o out", false, 0, ReportForm::kHtml},
      {"committee logs --format csv --penalty 2", false, 2, ReportForm::kCsv},
      {"committee logs -o out --remove-unique --penalty 10", true, 10,
       ReportForm::kHtml},
      {"report --committee logs --format json --remove-unique", true, 0,
       ReportForm::kJson},
      {"report --committee logs -o out --format csv --penalty 0", false, 0,
       ReportForm::kCsv},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(Split(c.args), &line, &error)) << error;
    EXPECT_EQ(CommandLine::Action::kReport, line.action);
    EXPECT_TRUE(line.report.committee);
    EXPECT_EQ((std::vector<std::string>{"logs"}), line.report.logs);
    EXPECT_EQ(c.removeUnique, line.report.removeUnique);
    EXPECT_EQ(c.penalty, line.report.penaltyContacts);
    EXPECT_EQ(c.form, line.report.form);
    EXPECT_EQ(5, line.report.windowMinutes);
  }
}

// Each case must parse as true: help given as a command, as --help or as -h, before or after the
// subcommand, picks that subcommand's help and wins over a bad --zone. The committee's help,
// however reached, lists --window and --penalty.
TEST(CommandLineTest, HelpAndVersionWinWhereverTheyStand) {
  const struct {
    const char* args;
    CommandLine::Action action;
    const char* usage;
  } kCases[] = {
      {"--help", CommandLine::Action::kHelp, "Usage: zmtcup [SUBCOMMAND]"},
      {"-h", CommandLine::Action::kHelp, "Usage: zmtcup [SUBCOMMAND]"},
      {"help", CommandLine::Action::kHelp, "Usage: zmtcup [SUBCOMMAND]"},
      {"help score", CommandLine::Action::kHelp, "Usage: zmtcup score [OPTIONS] [LOG...]"},
      {"score --help", CommandLine::Action::kHelp, "Usage: zmtcup score [OPTIONS] [LOG...]"},
      {"check QQ1AB -h", CommandLine::Action::kHelp, "Usage: zmtcup check [OPTIONS] [CALL...]"},
      {"help report", CommandLine::Action::kHelp, "Usage: zmtcup report [OPTIONS] [LOG...]"},
      {"report --committee --help", CommandLine::Action::kHelp, "--window MIN"},
      {"committee --help", CommandLine::Action::kHelp, "Usage: zmtcup committee [OPTIONS] [LOG...]"},
      {"help committee", CommandLine::Action::kHelp, "--penalty N"},
      {"score --zone x --help", CommandLine::Action::kHelp, "Usage: zmtcup score"},
      {"--version", CommandLine::Action::kVersion, ""},
      {"score a.adi --zone x --version", CommandLine::Action::kVersion, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(Split(c.args), &line, &error)) << error;
    EXPECT_EQ(c.action, line.action);
    // find of an empty string returns 0, so in the version cases only the action is compared.
    EXPECT_NE(std::string::npos, line.helpText.find(c.usage)) << line.helpText;
  }
}

// Messages carry no trailing newline, and the problems of one line are joined with "; " in the
// parser's own order, not the typed one. In the longer score case the unknown option comes first,
// then the clash of --utf8 and --raw, then the bad zone, then the bad date. An option left without
// its value is told alone. The window takes 0 to 60 and the penalty 0 to 999, so 61, 2.5 and 1000
// are refused. The committee command refuses --call and --committee as unknown options.
TEST(CommandLineTest, UsageErrorsGiveOneLineNamingTheCommand) {
  const struct {
    const char* args;
    const char* message;
  } kCases[] = {
      {"", "zmtcup: no command given (see zmtcup --help)"},
      {"rescore log.adi",
       "zmtcup: unknown command 'rescore' (see zmtcup --help)"},
      {"score", "zmtcup score: no log file given (see zmtcup score --help)"},
      {"score - -", "zmtcup score: standard input (-) given twice (see zmtcup "
                    "score --help)"},
      {"score a.adi --zone north",
       "zmtcup score: --zone 'north' is not an ITU zone (see zmtcup score "
       "--help)"},
      {"score a.adi --date 2026-13-01",
       "zmtcup score: --date '2026-13-01' is not a date YYYY-MM-DD (see zmtcup "
       "score --help)"},
      {"score a.adi --band 20",
       "zmtcup score: unknown option --band (see zmtcup score --help)"},
      {"score a.adi --verbose",
       "zmtcup score: unknown option --verbose (see zmtcup score --help)"},
      {"score a.adi --utf8 --raw",
       "zmtcup score: --utf8 and --raw exclude each other (see zmtcup score "
       "--help)"},
      {"score a.adi --format xml",
       "zmtcup score: --format 'xml' is neither text nor json (see zmtcup "
       "score --help)"},
      {"score a.adi --history h --no-history",
       "zmtcup score: --history and --no-history exclude each other (see "
       "zmtcup score --help)"},
      {"score a.adi --header MODE=CW --cabrillo",
       "zmtcup score: --header 'MODE' is no box of the setup dialog "
       "(CONTEST, CALLSIGN, CLAIMED, CATEGORY-OPERATOR, LOCATION, "
       "CATEGORY-BAND, CATEGORY-MODE, CATEGORY-POWER, CATEGORY-ASSISTED, "
       "CATEGORY-TRANSMITTER, NAME, ADDRESS, OPERATORS, CLUB, SOAPBOX, "
       "E-MAIL) (see zmtcup score --help)"},
      {"score a.adi --header NAME=A --header name=B --cabrillo",
       "zmtcup score: --header NAME is given twice (it holds one line) (see "
       "zmtcup score --help)"},
      {"score a.adi --header NAME=A",
       "zmtcup score: --header and --header-file answer the setup dialog of "
       "--cabrillo, which is not given (see zmtcup score --help)"},
      // Every error of the line in one message: the ADIF standard's sample
      // once needed three runs to learn what was missing.
      {"score a.adi --zone north --date 2026-13-01 --verbose --utf8 --raw",
       "zmtcup score: unknown option --verbose; --utf8 and --raw exclude "
       "each other; --zone 'north' is not an ITU zone; --date '2026-13-01' "
       "is not a date YYYY-MM-DD (see zmtcup score --help)"},
      {"check --band 20 --mode CW --zone 29",
       "zmtcup check: no call sign given (see zmtcup check --help)"},
      {"check QQ1AB --mode CW --zone 29",
       "zmtcup check: --band is missing (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --zone 29",
       "zmtcup check: --mode is missing (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --mode CW",
       "zmtcup check: --zone is missing (see zmtcup check --help)"},
      {"check QQ1AB",
       "zmtcup check: --band is missing; --mode is missing; --zone is "
       "missing (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --mode CW --zone 29 --cabrillo",
       "zmtcup check: unknown option --cabrillo (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --mode CW --zone 29 --call QQ2CD",
       "zmtcup check: unknown option --call (see zmtcup check --help)"},
      {"report", "zmtcup report: no log file given (see zmtcup report --help)"},
      {"report --committee -o out",
       "zmtcup report: no log file or folder given (see zmtcup report "
       "--help)"},
      {"report a.adi --format text",
       "zmtcup report: --format 'text' is neither html nor json (see zmtcup "
       "report --help)"},
      {"report a.adi --raw",
       "zmtcup report: unknown option --raw (see zmtcup report --help)"},
      {"report a.adi --window 10",
       "zmtcup report: --window sets the committee's cross-check: give it "
       "with --committee (see zmtcup report --help)"},
      // An option without its value: the values of such a line are not
      // known, so only that is told.
      {"report a.adi -o",
       "zmtcup report: --output: 1 required FILE missing (see zmtcup report "
       "--help)"},
      {"score a.adi --zone north --header",
       "zmtcup score: --header: 1 required KEY=VALUE missing (see zmtcup "
       "score --help)"},
      {"report --committee logs",
       "zmtcup report: --committee writes a folder of pages: name it with -o "
       "FOLDER (or give --format json for standard output) (see zmtcup "
       "report --help)"},
      {"report --committee logs - -o out",
       "zmtcup report: standard input (-) cannot be a committee's log (see "
       "zmtcup report --help)"},
      // Every error of the line in one message.
      {"report --committee logs -o out --call QQ1AB --date 2026-12-06 "
       "--window 61 --format xml --verbose",
       "zmtcup report: unknown option --verbose; --call, --date name one "
       "log's own station; with --committee each log's comes from its own "
       "records; --window '61' is not a whole number of minutes from 0 to "
       "60; --format 'xml' is neither html nor json nor csv (see zmtcup "
       "report --help)"},
      {"report --committee logs -o out --zone 29",
       "zmtcup report: --zone names one log's own station; with --committee "
       "each log's comes from its own records (see zmtcup report --help)"},
      {"report --committee logs -o out --window 2.5",
       "zmtcup report: --window '2.5' is not a whole number of minutes from "
       "0 to 60 (see zmtcup report --help)"},
      {"committee",
       "zmtcup committee: no log file or folder given; the committee writes "
       "a folder of pages: name it with -o FOLDER (or give --format json "
       "for standard output) (see zmtcup committee --help)"},
      {"committee logs",
       "zmtcup committee: the committee writes a folder of pages: name it "
       "with -o FOLDER (or give --format json for standard output) (see "
       "zmtcup committee --help)"},
      {"committee logs -o out --call QQ1AB --committee",
       "zmtcup committee: unknown option --call; unknown option --committee "
       "(see zmtcup committee --help)"},
      {"committee logs -o out --penalty x --format xml",
       "zmtcup committee: --penalty 'x' is not a whole number of contacts "
       "from 0 to 999; --format 'xml' is neither html nor json nor csv (see "
       "zmtcup committee --help)"},
      {"committee logs -o out --penalty 1000",
       "zmtcup committee: --penalty '1000' is not a whole number of contacts "
       "from 0 to 999 (see zmtcup committee --help)"},
      {"report a.adi --remove-unique --penalty 1 --format csv",
       "zmtcup report: --remove-unique sets the committee's scoring: give it "
       "with --committee; --penalty sets the committee's scoring: give it "
       "with --committee; --format csv is the committee's results: give it "
       "with --committee (see zmtcup report --help)"},
      {"report a.adi - - --zone north",
       "zmtcup report: standard input (-) given twice; --zone 'north' is not "
       "an ITU zone (see zmtcup report --help)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    CommandLine line;
    std::string error;
    // Only the message is compared; what line holds after a failed parse is not checked.
    EXPECT_FALSE(ParseCommandLine(Split(c.args), &line, &error));
    EXPECT_EQ(c.message, error);
  }
}

}  // namespace
}  // namespace zmtcup

#include "command_line.h"

#include <gtest/gtest.h>

namespace zmtcup {
namespace {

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
  EXPECT_EQ(46362.0, line.score.date);
  EXPECT_TRUE(line.score.cabrillo);
  EXPECT_EQ("work", line.common.dir);
  EXPECT_EQ("./libStats.so", line.common.plugin);
  EXPECT_EQ("CNTY", line.common.regionField);
  EXPECT_EQ(OutputForm::kRaw, line.common.output);
  EXPECT_EQ(OutputFormat::kJson, line.common.format);
  EXPECT_EQ("h.txt", line.common.history);
  EXPECT_TRUE(line.common.noWait);
  EXPECT_TRUE(line.common.strict);
  EXPECT_TRUE(line.score.listRepeats);
  EXPECT_EQ((std::vector<std::string>{"CATEGORY-MODE=CW", "address=Street"}),
            line.score.headers);
  EXPECT_EQ("h.cfg", line.score.headerFile);
}

TEST(CommandLineTest, OwnCallIsUpperCased) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine(Split("score log.adi --call qq3zz/p"), &line,
                               &error))
      << error;
  EXPECT_EQ("QQ3ZZ/P", line.score.call);
}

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
    EXPECT_NE(std::string::npos, line.helpText.find(c.usage)) << line.helpText;
  }
}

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
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    CommandLine line;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(Split(c.args), &line, &error));
    EXPECT_EQ(c.message, error);
  }
}

}  // namespace
}  // namespace zmtcup

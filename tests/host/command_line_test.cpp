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
          "--raw"),
      &line, &error))
      << error;
  EXPECT_EQ(CommandLine::Action::kScore, line.action);
  EXPECT_EQ("log.adi", line.score.log);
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
  EXPECT_EQ(OutputForm::kAuto, line.common.output);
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

TEST(CommandLineTest, Help) {
  const struct {
    const char* args;
    const char* topic;
  } kCases[] = {{"--help", ""},
                {"-h", ""},
                {"help", ""},
                {"help score", "score"},
                {"score --help", "score"},
                {"check QQ1AB -h", "check"},
                {"score --zone x --help", "score"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(Split(c.args), &line, &error)) << error;
    EXPECT_EQ(CommandLine::Action::kHelp, line.action);
    EXPECT_EQ(c.topic, line.helpTopic);
  }
  EXPECT_EQ(0u, HelpText("score").find("Usage: zmtcup score LOG.adi"));
  EXPECT_EQ(0u, HelpText("check").find("Usage: zmtcup check CALL"));
  EXPECT_EQ(0u, HelpText("").find("Usage: zmtcup COMMAND"));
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
      {"score a.adi b.adi",
       "zmtcup score: one log file at a time (see zmtcup score --help)"},
      {"score a.adi --zone",
       "zmtcup score: --zone needs a value (see zmtcup score --help)"},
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
      {"score a.adi --cabrillo=yes",
       "zmtcup score: --cabrillo takes no value (see zmtcup score --help)"},
      {"check --band 20 --mode CW --zone 29",
       "zmtcup check: no call sign given (see zmtcup check --help)"},
      {"check QQ1AB --mode CW --zone 29",
       "zmtcup check: --band is missing (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --zone 29",
       "zmtcup check: --mode is missing (see zmtcup check --help)"},
      {"check QQ1AB --band 20 --mode CW",
       "zmtcup check: --zone is missing (see zmtcup check --help)"},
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

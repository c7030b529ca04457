#include "command_line.h"

#include "contact_mapping.h"
#include "ole_days.h"

namespace zmtcup {
namespace {

const char kProgramHelp[] =
    "Usage: zmtcup COMMAND [OPTIONS]\n"
    "\n"
    "Scores an ADIF log through the ZMT CUP plug-in, which it loads at run\n"
    "time and drives as the logging program does.\n"
    "\n"
    "Commands:\n"
    "  score LOG.adi   score the log: results table, check report, settings\n"
    "  check CALL      the call check against the ledger built from logs\n"
    "\n"
    "Run 'zmtcup COMMAND --help' for the options of a command.\n";

const char kCommonHelp[] =
    "  --dir DIR           work in DIR, the logger's folder: the plug-in "
    "reads\n"
    "                      DIR/Plugins/ZMT_CallHistory.txt and writes its\n"
    "                      reports there (default: the current folder)\n"
    "  --plugin PATH       the plug-in to load (default: libStats.so or\n"
    "                      Stats.dll beside the program)\n"
    "  --region-field F    the ADIF field that holds a station's region\n"
    "                      (default: STATE; the own region then comes from "
    "MY_F)\n"
    "  --utf8              write the plug-in's texts in UTF-8 (the default on "
    "a\n"
    "                      terminal)\n"
    "  --raw               write them as the plug-in's bytes, code page 1251\n"
    "                      (the default when output goes to a file or pipe)\n"
    "  --help              this help\n";

const char kScoreHelp[] =
    "Usage: zmtcup score LOG.adi [OPTIONS]\n"
    "\n"
    "Resets the plug-in for the own station, hands over every contact of the\n"
    "log in log order and prints the results table, then a summary of the\n"
    "contacts accepted and refused with the name of the check report.\n"
    "\n"
    "Options:\n"
    "  --call CALL         own call sign (default: the log's "
    "STATION_CALLSIGN,\n"
    "                      else OPERATOR)\n"
    "  --zone N            own ITU zone (default: the log's MY_ITU_ZONE)\n"
    "  --region TEXT       own region (default: the log's MY_STATE)\n"
    "  --date YYYY-MM-DD   contest date (default: the log's first contact)\n"
    "  --cabrillo          also write the Cabrillo log CALL.cbr\n";

const char kCheckHelp[] =
    "Usage: zmtcup check CALL --band B --mode M --zone N [LOG.adi ...] "
    "[OPTIONS]\n"
    "\n"
    "Hands the contacts of the logs to the plug-in and asks its call check\n"
    "about CALL: 0 for a repeat on the band and mode, 1 for a new contact, 2\n"
    "for a new multiplier, with the exchange the station is expected to send\n"
    "and the new-multiplier message. Nothing is written.\n"
    "\n"
    "Options:\n"
    "  --band B            band, as in ADIF (20m) or as the logger names it "
    "(20)\n"
    "  --mode M            mode, as in ADIF (CW, SSB, PSK63)\n"
    "  --zone N            the station's ITU zone\n";

class Parser {
 public:
  Parser(const std::vector<std::string>& args, CommandLine* line,
         std::string* error)
      : args_(args), line_(line), error_(error) {}

  bool Parse() {
    if (args_.empty())
      return Usage("zmtcup: no command given (see zmtcup --help)");
    const std::string& first = args_[0];
    if (first == "--help" || first == "-h" || first == "help") {
      line_->action = CommandLine::Action::kHelp;
      if (args_.size() > 1 && (args_[1] == "score" || args_[1] == "check")) {
        line_->helpTopic = args_[1];
      }
      return true;
    }
    if (first == "score") {
      line_->action = CommandLine::Action::kScore;
    } else if (first == "check") {
      line_->action = CommandLine::Action::kCheck;
    } else {
      return Usage("zmtcup: unknown command '" + first +
                   "' (see zmtcup --help)");
    }
    command_ = first;
    // Help wins over everything else on the line.
    for (std::size_t i = 1; i < args_.size(); ++i) {
      if (args_[i] == "--help" || args_[i] == "-h") {
        line_->action = CommandLine::Action::kHelp;
        line_->helpTopic = command_;
        return true;
      }
    }
    std::vector<std::string> positional;
    for (index_ = 1; index_ < args_.size(); ++index_) {
      const std::string& arg = args_[index_];
      if (arg.size() > 1 && arg[0] == '-') {
        if (!Option(arg)) return false;
      } else {
        positional.push_back(arg);
      }
    }
    return command_ == "score" ? FinishScore(positional)
                               : FinishCheck(positional);
  }

 private:
  bool Option(const std::string& arg) {
    std::string name = arg, value;
    bool inlineValue = false;
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      inlineValue = true;
    }
    const bool score = command_ == "score";
    if (name == "--utf8" || name == "--raw" || name == "--cabrillo") {
      if (inlineValue) return Fail(name + " takes no value");
      if (name == "--cabrillo") {
        if (!score) return Fail("unknown option --cabrillo");
        line_->score.cabrillo = true;
        return true;
      }
      const OutputForm form =
          name == "--utf8" ? OutputForm::kUtf8 : OutputForm::kRaw;
      if (line_->common.output != OutputForm::kAuto &&
          line_->common.output != form) {
        return Fail("--utf8 and --raw exclude each other");
      }
      line_->common.output = form;
      return true;
    }
    static const char* const kValued[] = {
        "--dir",    "--plugin", "--region-field", "--call", "--zone",
        "--region", "--date",   "--band",         "--mode"};
    bool known = false;
    for (const char* valued : kValued) known = known || name == valued;
    const bool scoreOnly =
        name == "--call" || name == "--region" || name == "--date";
    const bool checkOnly = name == "--band" || name == "--mode";
    if (!known || (scoreOnly && !score) || (checkOnly && score)) {
      return Fail("unknown option " + name);
    }
    if (!inlineValue) {
      if (index_ + 1 >= args_.size()) return Fail(name + " needs a value");
      value = args_[++index_];
    }
    return Store(name, value);
  }

  bool Store(const std::string& name, const std::string& value) {
    ScoreOptions& s = line_->score;
    if (name == "--dir") {
      line_->common.dir = value;
    } else if (name == "--plugin") {
      line_->common.plugin = value;
    } else if (name == "--region-field") {
      if (value.empty()) return Fail("--region-field needs a field name");
      line_->common.regionField = value;
    } else if (name == "--call") {
      s.hasCall = true;
      s.call = value;
    } else if (name == "--zone") {
      int32_t zone = 0;
      if (!ParseZone(value, &zone))
        return Fail("--zone '" + value + "' is not an ITU zone");
      s.hasZone = true;
      s.zone = zone;
      line_->check.zone = zone;
      zoneGiven_ = true;
    } else if (name == "--region") {
      s.hasRegion = true;
      s.region = value;
    } else if (name == "--date") {
      if (!OleDaysFromDateOption(value, &s.date)) {
        return Fail("--date '" + value + "' is not a date YYYY-MM-DD");
      }
      s.hasDate = true;
    } else if (name == "--band") {
      line_->check.band = value;
      bandGiven_ = true;
    } else if (name == "--mode") {
      line_->check.mode = value;
      modeGiven_ = true;
    }
    return true;
  }

  bool FinishScore(const std::vector<std::string>& positional) {
    if (positional.empty()) return Fail("no log file given");
    if (positional.size() > 1) return Fail("one log file at a time");
    line_->score.log = positional[0];
    return true;
  }

  bool FinishCheck(const std::vector<std::string>& positional) {
    if (positional.empty()) return Fail("no call sign given");
    if (!bandGiven_) return Fail("--band is missing");
    if (!modeGiven_) return Fail("--mode is missing");
    if (!zoneGiven_) return Fail("--zone is missing");
    line_->check.call = positional[0];
    line_->check.logs.assign(positional.begin() + 1, positional.end());
    return true;
  }

  bool Fail(const std::string& reason) {
    return Usage("zmtcup " + command_ + ": " + reason + " (see zmtcup " +
                 command_ + " --help)");
  }

  bool Usage(const std::string& message) {
    *error_ = message;
    return false;
  }

  const std::vector<std::string>& args_;
  CommandLine* line_;
  std::string* error_;
  std::string command_;
  std::size_t index_ = 0;
  bool bandGiven_ = false;
  bool modeGiven_ = false;
  bool zoneGiven_ = false;
};

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line,
                      std::string* error) {
  *line = CommandLine();
  return Parser(args, line, error).Parse();
}

std::string HelpText(const std::string& topic) {
  if (topic == "score") return std::string(kScoreHelp) + kCommonHelp;
  if (topic == "check") return std::string(kCheckHelp) + kCommonHelp;
  return kProgramHelp;
}

}  // namespace zmtcup

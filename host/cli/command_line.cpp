#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <memory>

#include "cli/setup_answers.h"
#include "committee/contest_period.h"
#include "logs/contact_mapping.h"
#include "logs/ole_days.h"
#include "text/code_page.h"
#include "text/text_helpers.h"

namespace zmtcup {

const char kZmtcupVersion[] =
    "zmtcup " ZMTCUP_VERSION " (ZMT CUP contest module, Stats 1.0)";

namespace {

// The raw texts of every option, checked after parsing so that all the
// errors of a line are told together.
struct RawOptions {
  std::vector<std::string> positional;
  std::string dir, plugin, regionField = "STATE", format = "text", history;
  bool utf8 = false, raw = false, noHistory = false, noWait = false,
       strict = false;
  std::string countryFile, warnings = "kinds";
  bool merge = false, noCountryFile = false;
  std::string call, zone, region, date;
  bool cabrillo = false, repeats = false;
  std::vector<std::string> headers;
  std::string headerFile;
  std::string band, mode;
  std::string output, window, reportFormat = "html";
  bool committee = false;
  bool removeUnique = false;
  std::string penalty;
  std::string stations;
  std::vector<std::string> period;
};

// The options that say where the logs, the plug-in and its files are, and
// how a log is read.
void AddInput(CLI::App* command, RawOptions* raw) {
  command->add_option("--dir", raw->dir,
                      "work in DIR, the logger's folder: the plug-in reads "
                      "DIR/Plugins/ZMT_CallHistory.txt and writes its reports "
                      "there (default: the current folder)")
      ->type_name("DIR");
  command->add_option("--plugin", raw->plugin,
                      "the plug-in to load (default: libStats.so or "
                      "Stats.dll beside the program, or in ../lib/zmtcup)")
      ->type_name("PATH");
  command->add_option("--history", raw->history,
                      "the call-history file to use as the run's "
                      "Plugins/ZMT_CallHistory.txt")
      ->type_name("FILE");
  command->add_flag("--no-history", raw->noHistory,
                    "score without a call-history file (no ZMT multipliers)");
  command->add_option("--region-field", raw->regionField,
                      "the ADIF field that holds a station's region (default: "
                      "STATE; the own region then comes from MY_STATE)")
      ->type_name("FIELD");
  command->add_flag("--strict", raw->strict,
                    "refuse a log in which a record names a field twice "
                    "(default: a warning, the last value wins)");
  command
      ->add_option("--cty", raw->countryFile,
                   "the country file (cty.dat) that gives the ITU zone of "
                   "a contact without ITUZ (default: "
                   "/usr/share/tlf/cty.dat when installed)")
      ->type_name("FILE");
  command->add_flag("--no-cty", raw->noCountryFile,
                    "use no country file: a contact without ITUZ scores in "
                    "zone 0");
  command
      ->add_option("--warnings", raw->warnings,
                   "kinds (default): one line per kind of warning, with "
                   "its count and first record; all: every warning")
      ->type_name("WHICH");
}

void AddNoWait(CLI::App* command, RawOptions* raw) {
  command->add_flag("--no-wait", raw->noWait,
                    "fail at once when another run works in the folder "
                    "(default: wait for it)");
}

void AddCommon(CLI::App* command, RawOptions* raw) {
  AddInput(command, raw);
  command->add_option("--format", raw->format,
                      "text (default) or json, for scripts")
      ->type_name("FORMAT");
  command->add_flag("--utf8", raw->utf8,
                    "write the plug-in's texts in UTF-8 with LF (the default)");
  command->add_flag("--raw", raw->raw,
                    "write them as the plug-in's bytes: code page 1251, CR LF");
  AddNoWait(command, raw);
}

void AddOwnStation(CLI::App* command, RawOptions* raw) {
  command->add_option("--call", raw->call,
                      "own call sign (default: the log's STATION_CALLSIGN, "
                      "else OPERATOR)");
  command
      ->add_option("--zone", raw->zone,
                   "own ITU zone (default: the log's MY_ITU_ZONE)")
      ->type_name("N");
  command->add_option("--region", raw->region,
                      "own region (default: the log's MY_STATE)");
  command
      ->add_option("--date", raw->date,
                   "contest date (default: the log's first contact)")
      ->type_name("YYYY-MM-DD");
}

// The committee's scoring policy, on both of its command lines.
void AddPolicy(CLI::App* command, RawOptions* raw) {
  command->add_flag("--remove-unique", raw->removeUnique,
                    "remove unique calls (in no other log, no participant) "
                    "from the checked score too (default: kept)");
  command
      ->add_option("--penalty", raw->penalty,
                   "each contact not in the other log and each busted call "
                   "costs N contacts' worth of points more (default 0)")
      ->type_name("N");
}

// What the committee knows beside the logs, on both of its command lines.
void AddIntake(CLI::App* command, RawOptions* raw) {
  command
      ->add_option("--stations", raw->stations,
                   "the committee's stations file (CSV with a header line: "
                   "call, region, ITU zone, CATEGORY-... columns); it "
                   "overrides what the logs say of their stations")
      ->type_name("FILE");
  command
      ->add_option("--period", raw->period,
                   "the contest period in UTC (YYYY-MM-DDTHH:MM); contacts "
                   "outside it are findings")
      ->expected(2)
      ->type_name("START END");
}

void AddReport(CLI::App* r, RawOptions* raw) {
  r->add_option("LOG", raw->positional,
                "ADIF logs, reported as one in the order given (- reads "
                "standard input); with --committee, logs and folders of "
                "logs (*.adi, *.adif, *.cbr, *.log), each log on its own");
  AddOwnStation(r, raw);
  r->add_option("-o,--output", raw->output,
                "write the page (or the JSON) to FILE instead of standard "
                "output; with --committee, the folder of the results page "
                "index.html and a check page per log (or committee.json)")
      ->type_name("FILE");
  r->add_flag("--committee", raw->committee,
              "the committee's run: every log scored on its own with the own "
              "station from its records, ranked, and cross-checked against "
              "the other logs");
  r->add_option("--window", raw->window,
                "the cross-check's window: contacts of two logs at most MIN "
                "minutes apart confirm each other (default 5; up to 60)")
      ->type_name("MIN");
  AddIntake(r, raw);
  r->add_option("--format", raw->reportFormat,
                "html (default): self-contained pages; json: the same "
                "content for other tools; csv (with --committee): the "
                "results to publish")
      ->type_name("FORMAT");
  r->add_flag("--merge", raw->merge,
              "report logs of several own calls as one (default: refused)");
  AddPolicy(r, raw);
  AddInput(r, raw);
  AddNoWait(r, raw);
}

void AddCommittee(CLI::App* c, RawOptions* raw) {
  c->add_option("LOG", raw->positional,
                "logs and folders of logs (*.adi, *.adif, *.cbr, *.log), "
                "each log on its own");
  c->add_option("-o,--output", raw->output,
                "the folder of the results page index.html, a check page "
                "and a text report per log (or committee.json, results.csv)")
      ->type_name("FOLDER");
  c->add_option("--window", raw->window,
                "the cross-check's window: contacts of two logs at most MIN "
                "minutes apart confirm each other (default 5; up to 60)")
      ->type_name("MIN");
  c->add_option("--format", raw->reportFormat,
                "html (default): self-contained pages; json: the same "
                "content for other tools; csv: the results to publish")
      ->type_name("FORMAT");
  AddIntake(c, raw);
  AddPolicy(c, raw);
  AddInput(c, raw);
  AddNoWait(c, raw);
}

std::unique_ptr<CLI::App> MakeApp(RawOptions* raw, CLI::App** score,
                                  CLI::App** check, CLI::App** report) {
  std::unique_ptr<CLI::App> app(new CLI::App(
      "Scores an ADIF log through the ZMT CUP plug-in, which it loads at run "
      "time and drives as the logging program does, and reports on one log "
      "or on all the logs of a contest.",
      "zmtcup"));
  app->set_help_flag();
  app->allow_extras();
  app->footer(
      "Run 'zmtcup COMMAND --help' for the options of a command; "
      "'zmtcup --version' for the version.");

  *score = app->add_subcommand(
      "score",
      "score the logs as one: results table, check report, settings and, "
      "with --cabrillo, the Cabrillo log");
  CLI::App* s = *score;
  s->set_help_flag();
  s->allow_extras();
  s->add_option("LOG", raw->positional,
                "ADIF logs, scored as one in the order given; - reads "
                "standard input");
  AddOwnStation(s, raw);
  s->add_flag("--cabrillo", raw->cabrillo,
              "also write the Cabrillo log CALL.cbr, with this log's score "
              "as CLAIMED-SCORE");
  s->add_option("--header", raw->headers,
                "answer a box of the setup dialog, as named there (CONTEST, "
                "CALLSIGN, CATEGORY-OPERATOR, ..., SOAPBOX, E-MAIL); "
                "ADDRESS and SOAPBOX take one line each time; with "
                "--cabrillo")
      ->type_name("KEY=VALUE")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  s->add_option("--header-file", raw->headerFile,
                "answers of the setup dialog, one KEY=VALUE or KEY: VALUE "
                "a line; --header wins over the file")
      ->type_name("FILE");
  s->add_flag("--repeats", raw->repeats,
              "list the repeated contacts (same call, band and mode)");
  s->add_flag("--merge", raw->merge,
              "score logs of several own calls as one (default: refused)");
  AddCommon(s, raw);

  *check = app->add_subcommand(
      "check",
      "the call check against the ledger built from logs; writes nothing");
  CLI::App* c = *check;
  c->set_help_flag();
  c->allow_extras();
  c->add_option("CALL", raw->positional,
                "the call sign to check, then the logs (LOG.adi ...)");
  c->add_option("--band", raw->band,
                "band, as in ADIF (20m) or as the logger names it (20)")
      ->type_name("B");
  c->add_option("--mode", raw->mode, "mode, as in ADIF (CW, SSB, PSK63)")
      ->type_name("M");
  c->add_option("--zone", raw->zone, "the station's ITU zone")->type_name("N");
  AddCommon(c, raw);

  *report = app->add_subcommand(
      "report",
      "one log's page: the results, contacts per hour, the score over the "
      "contest, multipliers, refused contacts and repeats; with "
      "--committee, the results of many logs and their cross-check");
  (*report)->set_help_flag();
  (*report)->allow_extras();
  AddReport(*report, raw);

  CLI::App* committee = app->add_subcommand(
      "committee",
      "a contest committee's run: every log scored on its own, "
      "cross-checked against the others, scored again without the contacts "
      "that fail the check, ranked by that score; results, a check page and "
      "a report per log (the same as report --committee)");
  committee->set_help_flag();
  committee->allow_extras();
  AddCommittee(committee, raw);
  return app;
}

// Help and version win wherever they stand on the line.
bool Asked(const std::vector<std::string>& args, const char* a,
           const char* b) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == a || (b != nullptr && arg == b)) return true;
  }
  return false;
}

class Checker {
 public:
  void Error(const std::string& text) { errors_.push_back(text); }
  bool ok() const { return errors_.empty(); }
  std::string Joined() const {
    std::string all;
    for (const std::string& e : errors_) all += (all.empty() ? "" : "; ") + e;
    return all;
  }

 private:
  std::vector<std::string> errors_;
};

void CheckCommon(const RawOptions& raw, CommonOptions* common, Checker* check) {
  common->dir = raw.dir;
  common->plugin = raw.plugin;
  common->history = raw.history;
  common->noHistory = raw.noHistory;
  common->noWait = raw.noWait;
  common->strict = raw.strict;
  common->countryFile = raw.countryFile;
  common->noCountryFile = raw.noCountryFile;
  if (!raw.countryFile.empty() && raw.noCountryFile) {
    check->Error("--cty and --no-cty exclude each other");
  }
  if (raw.warnings != "kinds" && raw.warnings != "all") {
    check->Error("--warnings '" + raw.warnings + "' is neither kinds nor all");
  }
  common->allWarnings = raw.warnings == "all";
  if (raw.regionField.empty()) {
    check->Error("--region-field needs a field name");
  }
  common->regionField = raw.regionField;
  if (raw.utf8 && raw.raw) check->Error("--utf8 and --raw exclude each other");
  common->output = raw.raw ? OutputForm::kRaw : OutputForm::kUtf8;
  if (raw.format == "json") {
    common->format = OutputFormat::kJson;
  } else if (raw.format != "text") {
    check->Error("--format '" + raw.format + "' is neither text nor json");
  }
  if (!raw.history.empty() && raw.noHistory) {
    check->Error("--history and --no-history exclude each other");
  }
}

void CheckZone(const std::string& text, int32_t* zone, Checker* check) {
  if (!ParseZone(text, zone)) {
    check->Error("--zone '" + text + "' is not an ITU zone");
  }
}

int StandardInputs(const std::vector<std::string>& logs) {
  int count = 0;
  for (const std::string& log : logs) count += log == "-";
  return count;
}

void CheckOwnStation(const RawOptions& raw, CLI::App* score,
                     OwnStationOptions* options, Checker* check) {
  if (score->count("--call") > 0) {
    options->hasCall = true;
    if (raw.call.empty() || ControlCharacterIn(raw.call) >= 0) {
      check->Error("--call needs a call sign on one line");
    } else if (!TextForPlugin(UpperCopy(raw.call), &options->call)) {
      check->Error("--call holds a character that code page 1251 lacks");
    }
  }
  if (score->count("--zone") > 0) {
    options->hasZone = true;
    CheckZone(raw.zone, &options->zone, check);
  }
  if (score->count("--region") > 0) {
    options->hasRegion = true;
    if (ControlCharacterIn(raw.region) >= 0) {
      check->Error("--region holds a control character");
    } else if (!TextForPlugin(raw.region, &options->region)) {
      check->Error("--region holds a character that code page 1251 lacks");
    }
  }
  if (score->count("--date") > 0) {
    options->hasDate = true;
    if (!OleDaysFromDateOption(raw.date, &options->date)) {
      check->Error("--date '" + raw.date + "' is not a date YYYY-MM-DD");
    }
  }
}

void CheckScore(const RawOptions& raw, CLI::App* score, ScoreOptions* options,
                Checker* check) {
  options->logs = raw.positional;
  if (options->logs.empty()) check->Error("no log file given");
  if (StandardInputs(options->logs) > 1) {
    check->Error("standard input (-) given twice");
  }
  CheckOwnStation(raw, score, options, check);
  options->cabrillo = raw.cabrillo;
  options->listRepeats = raw.repeats;
  options->merge = raw.merge;
  options->headerFile = raw.headerFile;
  SetupAnswers answers;
  for (const std::string& header : raw.headers) {
    std::string error;
    if (!answers.Add(header, "--header ", &error)) check->Error(error);
  }
  options->headers = raw.headers;
  if ((!raw.headers.empty() || !raw.headerFile.empty()) && !raw.cabrillo) {
    check->Error("--header and --header-file answer the setup dialog of "
                 "--cabrillo, which is not given");
  }
}

void CheckCheck(const RawOptions& raw, CLI::App* command, CheckOptions* options,
                Checker* check) {
  if (raw.positional.empty()) {
    check->Error("no call sign given");
  } else {
    options->call = raw.positional[0];
    options->logs.assign(raw.positional.begin() + 1, raw.positional.end());
  }
  if (command->count("--band") == 0) check->Error("--band is missing");
  if (command->count("--mode") == 0) check->Error("--mode is missing");
  if (command->count("--zone") == 0) {
    check->Error("--zone is missing");
  } else {
    CheckZone(raw.zone, &options->zone, check);
  }
  options->band = raw.band;
  options->mode = raw.mode;
}

// A whole number of minutes, at most the hour up to which a contact is
// still matched as a time shift.
bool ParseWindow(const std::string& text, int* minutes) {
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *minutes = std::stoi(text);
  return *minutes <= 60;
}

void CheckReport(const RawOptions& raw, CLI::App* report,
                 ReportOptions* options, Checker* check) {
  options->merge = raw.merge;
  options->logs = raw.positional;
  options->committee = raw.committee;
  if (options->logs.empty()) {
    check->Error(raw.committee ? "no log file or folder given"
                               : "no log file given");
  }
  const int standardInput = StandardInputs(options->logs);
  if (raw.committee && standardInput > 0) {
    check->Error("standard input (-) cannot be a committee's log");
  } else if (standardInput > 1) {
    check->Error("standard input (-) given twice");
  }
  if (raw.committee) {
    // Each log of a committee names its own station.
    std::string given;
    int count = 0;
    for (const char* name : {"--call", "--zone", "--region", "--date"}) {
      if (report->get_option_no_throw(name) == nullptr ||
          report->count(name) == 0)
        continue;
      given += (given.empty() ? "" : ", ") + std::string(name);
      ++count;
    }
    if (count > 0) {
      check->Error(given + (count > 1 ? " name" : " names") +
                   " one log's own station; with --committee each log's "
                   "comes from its own records");
    }
  } else {
    CheckOwnStation(raw, report, options, check);
  }
  if (report->count("--window") > 0) {
    if (!raw.committee) {
      check->Error(
          "--window sets the committee's cross-check: give it with "
          "--committee");
    } else if (!ParseWindow(raw.window, &options->windowMinutes)) {
      check->Error("--window '" + raw.window +
                   "' is not a whole number of minutes from 0 to 60");
    }
  }
  options->removeUnique = raw.removeUnique;
  if (report->count("--penalty") > 0 &&
      (raw.penalty.empty() || raw.penalty.size() > 3 ||
       raw.penalty.find_first_not_of("0123456789") != std::string::npos)) {
    check->Error("--penalty '" + raw.penalty +
                 "' is not a whole number of contacts from 0 to 999");
  } else if (!raw.penalty.empty()) {
    options->penaltyContacts = std::stoi(raw.penalty);
  }
  if (!raw.committee) {
    for (const char* name : {"--remove-unique", "--penalty"}) {
      if (report->count(name) > 0) {
        check->Error(std::string(name) +
                     " sets the committee's scoring: give it with "
                     "--committee");
      }
    }
  }
  for (const char* name : {"--stations", "--period"}) {
    if (report->count(name) > 0 && !raw.committee)
      check->Error(std::string(name) + " is the committee's: give it with "
                   "--committee");
  }
  options->stations = raw.stations;
  if (report->count("--stations") > 0 && raw.stations.empty())
    check->Error("--stations needs a file name");
  if (raw.committee && raw.period.size() == 2) {
    std::string error;
    options->hasPeriod =
        report::ParsePeriod(raw.period[0], raw.period[1],
                            &options->periodStart, &options->periodEnd, &error);
    if (!options->hasPeriod) check->Error(error);
  }
  if (raw.reportFormat == "json") {
    options->form = ReportForm::kJson;
  } else if (raw.reportFormat == "csv" && raw.committee) {
    options->form = ReportForm::kCsv;
  } else if (raw.reportFormat == "csv") {
    check->Error("--format csv is the committee's results: give it with "
                 "--committee");
  } else if (raw.reportFormat != "html") {
    check->Error("--format '" + raw.reportFormat + "' is neither html nor " +
                 (raw.committee ? "json nor csv" : "json"));
  }
  options->output = raw.output;
  if (report->count("--output") > 0 && raw.output.empty()) {
    check->Error("-o needs a file name");
  } else if (raw.committee && raw.output.empty() &&
             options->form == ReportForm::kHtml) {
    check->Error(
        std::string(report->get_name() == "committee" ? "the committee"
                                                      : "--committee") +
        " writes a folder of pages: name it with -o "
        "FOLDER (or give --format json for standard output)");
  }
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line,
                      std::string* error) {
  *line = CommandLine();
  RawOptions raw;
  CLI::App* score = nullptr;
  CLI::App* check = nullptr;
  CLI::App* report = nullptr;
  std::unique_ptr<CLI::App> app = MakeApp(&raw, &score, &check, &report);
  CLI::App* committee = app->get_subcommand("committee");

  const std::string first = args.empty() ? std::string() : args[0];
  if (Asked(args, "--version", nullptr)) {
    line->action = CommandLine::Action::kVersion;
    return true;
  }
  if (first.empty() || first == "help" || Asked(args, "--help", "-h")) {
    line->action = CommandLine::Action::kHelp;
    const std::string topic =
        first == "help" && args.size() > 1 ? args[1] : first;
    line->helpText = topic == "score"    ? score->help("zmtcup")
                     : topic == "check"  ? check->help("zmtcup")
                     : topic == "report" ? report->help("zmtcup")
                     : topic == "committee" ? committee->help("zmtcup")
                                            : app->help();
    if (first.empty()) {
      *error = "zmtcup: no command given (see zmtcup --help)";
      return false;
    }
    return true;
  }
  if (first != "score" && first != "check" && first != "report" &&
      first != "committee") {
    *error = "zmtcup: unknown command '" + first + "' (see zmtcup --help)";
    return false;
  }

  Checker checker;
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app->parse(reversed);
  } catch (const CLI::ParseError& e) {
    // CLI11 hands over no value of a line it could not parse, so nothing
    // else of the line can be judged.
    *error = "zmtcup " + first + ": " + e.what() + " (see zmtcup " + first +
             " --help)";
    return false;
  }
  CLI::App* command = first == "score"       ? score
                      : first == "check"     ? check
                      : first == "committee" ? committee
                                             : report;
  for (const std::string& extra : app->remaining(true)) {
    checker.Error(extra.size() > 1 && extra[0] == '-'
                      ? "unknown option " + extra
                      : "unexpected argument '" + extra + "'");
  }
  CheckCommon(raw, &line->common, &checker);
  if (command == score) {
    line->action = CommandLine::Action::kScore;
    CheckScore(raw, score, &line->score, &checker);
  } else if (command == report) {
    line->action = CommandLine::Action::kReport;
    CheckReport(raw, report, &line->report, &checker);
  } else if (command == committee) {
    // The committee's own command is report --committee by another name.
    line->action = CommandLine::Action::kReport;
    raw.committee = true;
    CheckReport(raw, committee, &line->report, &checker);
  } else {
    line->action = CommandLine::Action::kCheck;
    CheckCheck(raw, check, &line->check, &checker);
  }
  if (!checker.ok()) {
    *error = "zmtcup " + first + ": " + checker.Joined() + " (see zmtcup " +
             first + " --help)";
    return false;
  }
  return true;
}

}  // namespace zmtcup

/*
 * Checks, after a scoring run, each file the plug-in was to leave in the working folder by reading
 * it back rather than trusting the plug-in. The check report must differ from its state before the
 * run and parse into one reason per refused contact. The settings' Claimed value must equal the
 * report's claimed score. With an export, the Cabrillo log named by the plug-in's message must be
 * whole and claim that same score. Each file that passes is added to the written list, in that
 * order, and each that does not adds one failure line with its reason.
 */
#include "cli/score_checks.h"

#include "cli/written_files.h"
#include "plugin/module_file_names.h"
#include "plugin/output_text.h"
#include "system/host_system.h"

namespace zmtcup {

void CheckWrittenFiles(const WorkingFolder& folder, bool cabrillo,
                       const std::string& reportBefore, ScoreReport* report,
                       std::vector<std::string>* failures) {
  // The file name follows from the own call; its shown form goes into every failure message and
  // into the written list.
  const std::string reportName = CheckReportName(report->own.call);
  report->checkReport = folder.Shown(reportName);
  std::string reason;
  // Every reset makes the report afresh; one left as it was by an earlier
  // run may hold the same bytes.
  if (FileState(reportName) == reportBefore) {
    failures->push_back("the check report " + report->checkReport +
                        " could not be written: " +
                        WhyNotWritten(reportName));
    // Cleared so that neither the summary nor the JSON shows reasons from a report that may be an
    // earlier run's; ScoreJson then gives each refused contact an empty reason.
    report->refusalReasons.clear();
  } else if (!ReadCheckReport(reportName, report->own.call,
                              &report->refusalReasons, &reason)) {
    failures->push_back("the check report " + report->checkReport +
                        " could not be written: " + WhyNotWritten(reportName) +
                        " (" + reason + ")");
    report->refusalReasons.clear();
  } else if (report->refusalReasons.size() != report->pass.refused.size()) {
    failures->push_back(
        "the check report " + report->checkReport + " holds " +
        std::to_string(report->refusalReasons.size()) + " of " +
        std::to_string(report->pass.refused.size()) +
        " refused contacts: " + WhyNotWritten(reportName));
  } else {
    report->written.push_back(report->checkReport);
  }

  std::string claimed;
  // The score as decimal text, for example 1234 as "1234", compared as a string with what the
  // settings and the Cabrillo log hold.
  const std::string expected = std::to_string(report->claimedScore);
  // The settings store leaves a file alone that already holds the value,
  // so only what the file holds tells.
  if (!ReadClaimedScore(kSettingsFile, &claimed, &reason)) {
    failures->push_back("the settings " + folder.Shown(kSettingsFile) +
                        " could not be written: " +
                        WhyNotWritten(kSettingsFile) + " (" + reason + ")");
  } else if (claimed != expected) {
    failures->push_back("the settings " + folder.Shown(kSettingsFile) +
                        " hold Claimed=" + claimed + ", not " + expected +
                        ": " + WhyNotWritten(kSettingsFile));
  } else {
    report->written.push_back(folder.Shown(kSettingsFile));
  }

  // Without an export no Cabrillo message is looked for, so its absence is no failure.
  if (!cabrillo) return;
  for (const auto& message : report->messages) {
    const std::string& text = message.first;
    // Messages are matched by prefix: sizeof less one is the prefix constant's length without its
    // terminating null, as for a character array, and the rest of the text is the file name.
    if (text.compare(0, sizeof kCabrilloNotProduced - 1, kCabrilloNotProduced) ==
        0) {
      const std::string name = text.substr(sizeof kCabrilloNotProduced - 1);
      failures->push_back("the Cabrillo log " + folder.Shown(name) +
                          " could not be written: " + WhyNotWritten(name));
      // The first message that names a Cabrillo file settles it; later messages are not looked at.
      return;
    }
    if (text.compare(0, sizeof kCabrilloProduced - 1, kCabrilloProduced) != 0) {
      continue;
    }
    const std::string name = text.substr(sizeof kCabrilloProduced - 1);
    std::string cabrilloClaimed;
    if (!ReadCabrilloLog(name, &cabrilloClaimed, &reason)) {
      failures->push_back("the Cabrillo log " + folder.Shown(name) +
                          " is not whole: " + reason);
    } else if (cabrilloClaimed != expected) {
      // The export takes the score the settings held at its reset.
      failures->push_back("the Cabrillo log " + folder.Shown(name) +
                          " claims " + cabrilloClaimed + ", not " + expected +
                          ", since the settings could not take the score");
    } else {
      report->written.push_back(folder.Shown(name));
    }
    return;
  }
  // Reached only when no message begins with either prefix.
  failures->push_back("the plug-in did not say that it wrote a Cabrillo log");
}

}  // namespace zmtcup

/*
 * Builds the report a participant is sent about the check of its log, and renders it as plain
 * text. MakeParticipantReport walks the log's contacts in order beside the check's verdicts for
 * the same log. It sorts each removed contact into one section per removal reason through
 * kSections, collects kept unique contacts and the stations that miscopied the call, and fills the
 * summary rows from the claimed and checked scores. ParticipantText calls it again, then prints
 * the policy, the aligned summary and each non-empty section, looking up each line's contact by
 * its index into the log. PartnerLog and PartnerContact give null for an index out of range;
 * Evidence then gives an empty string, and What gives a question mark.
 */
#include "committee/participant_report.h"

#include <algorithm>

#include "committee/committee_pages.h"
#include "report/civil_time.h"
#include "report/html_page.h"

namespace zmtcup {
namespace report {
namespace {

const char kArrow[] = " \xe2\x86\x92 ";  // " → "

// Null when the verdict names no usable partner log: a negative index, or one at or past the end
// of checkLogs.
const CheckLog* PartnerLog(const CommitteeReport& r, const ContactVerdict& v) {
  if (v.partnerLog < 0 ||
      static_cast<std::size_t>(v.partnerLog) >= r.checkLogs.size())
    return nullptr;
  return &r.checkLogs[static_cast<std::size_t>(v.partnerLog)];
}

// Null unless both the partner log and a contact index inside that log's contacts are valid; the
// log is checked first, so its contacts are never read when it is missing.
const CheckContact* PartnerContact(const CommitteeReport& r,
                                   const ContactVerdict& v) {
  const CheckLog* log = PartnerLog(r, v);
  if (log == nullptr || v.partnerContact < 0 ||
      static_cast<std::size_t>(v.partnerContact) >= log->contacts.size())
    return nullptr;
  return &log->contacts[static_cast<std::size_t>(v.partnerContact)];
}

std::string TimeText(const CheckContact& c) {
  return c.hasTime ? FormatMinute(c.time) : std::string("no time");
}

// The other log's line as it logged it.
std::string Evidence(const CommitteeReport& r, const ContactVerdict& v) {
  const CheckLog* log = PartnerLog(r, v);
  const CheckContact* c = PartnerContact(r, v);
  // Empty when there is no partner line. MakeParticipantReport then builds its own text for a
  // not-in-log contact, and a line with empty evidence prints no second line in the text.
  if (log == nullptr || c == nullptr) return std::string();
  return "log of " + Utf8Of(log->call) + ": " + TimeText(*c) + " " +
         Utf8Of(c->band) + " " + Utf8Of(c->mode) + " " + Utf8Of(c->call) +
         ", sent " + Utf8Of(c->exchSent) + ", received " +
         Utf8Of(c->exchReceived);
}

// Zone 0 is the value of a zone left unresolved, so it is printed as (none) rather than as a
// number.
std::string ZoneText(int32_t zone) {
  return zone == 0 ? std::string("(none)") : std::to_string(zone);
}

std::string RegionText(const std::string& region) {
  return region.empty() ? std::string("(none)") : Utf8Of(region);
}

// What was wrong with a removed contact, in the words of its section.
std::string What(const CommitteeReport& r, const CheckContact& c,
                 const ContactVerdict& v, Removal removal) {
  // Each case puts this log's value left of the arrow and the partner's right of it, so a busted
  // call reads "QQ2BXB → QQ2BBB"; a missing partner log or contact gives "?" on the right.
  const CheckLog* other = PartnerLog(r, v);
  const CheckContact* theirs = PartnerContact(r, v);
  const std::string otherCall =
      other != nullptr ? Utf8Of(other->call) : std::string("?");
  switch (removal) {
    case Removal::kBustedCall:
      return Utf8Of(c.call) + kArrow + otherCall;
    case Removal::kWrongExchange:
      return Utf8Of(c.exchReceived) + kArrow +
             (theirs != nullptr ? Utf8Of(theirs->exchSent) : "?");
    case Removal::kWrongRegion:
      // Regions and zones are compared with what the other station's own log says of itself
      // (ownRegion, ownZone), not with its line for this contact.
      return "region " + RegionText(c.region) + kArrow +
             (other != nullptr ? RegionText(other->ownRegion) : "?");
    case Removal::kWrongZone:
      return "zone " + ZoneText(c.zone) + kArrow +
             (other != nullptr ? ZoneText(other->ownZone) : "?");
    case Removal::kNotInLog:
      return "not in the log of " + otherCall;
    // Band and mode errors share one text, with both fields shown on each side.
    case Removal::kWrongBand:
    case Removal::kWrongMode:
      return Utf8Of(c.band) + " " + Utf8Of(c.mode) + kArrow +
             (theirs != nullptr
                  ? Utf8Of(theirs->band) + " " + Utf8Of(theirs->mode)
                  : std::string("?"));
    case Removal::kDuplicate:
      return "a second contact with " + Utf8Of(c.call) + " on " +
             Utf8Of(c.band) + " " + Utf8Of(c.mode);
    case Removal::kUnique:
      return "in no other log, and no participant";
    case Removal::kOutOfPeriod:
      return "outside the contest period";
    // A kept contact has no fault to describe, so it falls through to the empty string.
    case Removal::kKept:
      break;
  }
  return std::string();
}

// Ties a removal reason to the HTML id and the heading of its section.
struct SectionKind {
  Removal removal;
  const char* id;
  const char* title;
};

// The sections of removed contacts, in the order the report lists them.
const SectionKind kSections[] = {
    {Removal::kNotInLog, "not-in-log", "Not in log"},
    {Removal::kBustedCall, "incorrect-calls",
     "Incorrect calls (call logged \xe2\x86\x92 correct call)"},
    {Removal::kWrongExchange, "incorrect-exchanges",
     "Incorrect exchanges (exchange copied \xe2\x86\x92 exchange sent)"},
    {Removal::kWrongRegion, "incorrect-regions",
     "Incorrect regions (copied \xe2\x86\x92 the station's own log)"},
    {Removal::kWrongZone, "incorrect-zones",
     "Incorrect zones (copied \xe2\x86\x92 the station's own log)"},
    {Removal::kWrongBand, "wrong-band",
     "Wrong band (this log \xe2\x86\x92 the other log)"},
    {Removal::kWrongMode, "wrong-mode",
     "Wrong mode (this log \xe2\x86\x92 the other log)"},
    {Removal::kDuplicate, "duplicates", "Duplicates"},
    {Removal::kUnique, "unique-removed", "Unique calls (removed)"},
    {Removal::kOutOfPeriod, "out-of-period", "Outside the contest period"},
};

// "20: 1 ZMT, 2 ITU; 40: 1 ITU": what the module counted on each band
// before the check and no longer after it.
std::string MultipliersLost(const CommitteeLog& log) {
  // Without both scores there is nothing to compare, so the text says why instead of "none".
  if (!log.scored || !log.checked.scored) return "not known (not scored)";
  std::string text;
  // Bands come from the claimed results only. A band found only after the check is not listed, and
  // for a claimed band with no checked row `after` keeps its default values.
  for (const ResultsRow& before : log.results.bands) {
    ResultsRow after;
    for (const ResultsRow& row : log.checked.results.bands)
      if (row.band == before.band) after = row;
    std::string lost;
    // Only losses are reported. Before 3 ZMT and 1 ITU, after 1 ZMT and 1 ITU gives "2 ZMT"; a
    // kind that did not drop adds no text.
    if (before.zmtMults > after.zmtMults)
      lost += std::to_string(before.zmtMults - after.zmtMults) + " ZMT";
    if (before.ituMults > after.ituMults) {
      lost += (lost.empty() ? "" : ", ") +
              std::to_string(before.ituMults - after.ituMults) + " ITU";
    }
    if (lost.empty()) continue;
    text += (text.empty() ? "" : "; ") + Utf8Of(before.band) + ": " + lost;
  }
  return text.empty() ? std::string("none") : text;
}

// A paragraph broken between words into lines of at most `width` bytes,
// for a mail reader that does not wrap.
std::string Wrapped(const std::string& paragraph, std::size_t width) {
  // With width 10, "aa bb ccc dd" becomes "aa bb ccc\ndd\n", because adding dd would make a line
  // of 12 bytes. A word longer than width still goes whole onto its own line.
  std::string text, line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t end = paragraph.find(' ', at);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(at, end - at);
    // The line is flushed only when it already holds a word, so the first word of each line is
    // placed whatever its length.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // Steps past the space just found; at the last word end is size, so at becomes size + 1 and
    // the loop ends.
    at = end + 1;
  }
  // The result always ends with a newline, even for an empty paragraph.
  return text + line + "\n";
}

}  // namespace

// Contacts are numbered from 1 for the reader, though index counts from 0; the exchange is left
// off when none was copied.
std::string ContactText(const CheckContact& c, std::size_t index) {
  std::string text = "#" + std::to_string(index + 1) + " " + TimeText(c) +
                     " " + Utf8Of(c.band) + " " + Utf8Of(c.mode) + " " +
                     Utf8Of(c.call);
  if (!c.exchReceived.empty()) text += " " + Utf8Of(c.exchReceived);
  return text;
}

// Zero is taken to mean that no offset was found, not a clock known to be exactly right.
std::string OffsetText(int32_t seconds) {
  if (seconds == 0) return "0 (none found)";
  // The magnitude is widened to 64 bits before negating, so the most negative int32_t does not
  // overflow.
  const int64_t size = seconds < 0 ? -int64_t{seconds} : seconds;
  std::string text = seconds < 0 ? "-" : "+";
  // For -3725 this gives "-1 h 2 min 5 s (this log's clock was behind)", and for 90 it gives "+1
  // min 30 s". Minutes are always printed, hours only from one hour up, and seconds only when not
  // zero.
  if (size >= 3600) text += std::to_string(size / 3600) + " h ";
  text += std::to_string(size % 3600 / 60) + " min";
  if (size % 60 != 0) text += " " + std::to_string(size % 60) + " s";
  return text + (seconds > 0 ? " (this log's clock was ahead)"
                             : " (this log's clock was behind)");
}

// Goes from r.logs to its checkLog index, then into checkLogs and the check's verdicts;
// verdicts[checkIndex] is read in step with own.contacts, one verdict per contact.
ParticipantReport MakeParticipantReport(const CommitteeReport& r,
                                        std::size_t index) {
  const CommitteeLog& log = r.logs[index];
  const std::size_t checkIndex = static_cast<std::size_t>(log.checkLog);
  const CheckLog& own = r.checkLogs[checkIndex];
  const std::vector<ContactVerdict>& verdicts = r.check.verdicts[checkIndex];
  ParticipantReport out;
  out.call = Utf8Of(log.call);

  const std::size_t contacts = own.contacts.size();
  int64_t removed = 0;
  // One section per kSections entry, in the same order, so index k ties a section to its reason;
  // ids and titles are set after the loop.
  std::vector<ReportSection> byReason(sizeof kSections / sizeof kSections[0]);
  ReportSection uniqueKept{"unique-kept", "Unique calls (kept)", {}};
  ReportSection miscopiedBy{
      "miscopied-by", "Stations that miscopied your call (no penalty to you)",
      {}};
  for (std::size_t i = 0; i < contacts; ++i) {
    const ContactVerdict& v = verdicts[i];
    const CheckContact& c = own.contacts[i];
    const Removal removal = RemovalOf(v, r.policy);
    // RemovalOf decides from the verdict and the policy whether the contact leaves the score.
    if (removal != Removal::kKept) {
      ++removed;
      // Each reason appears once in kSections, so a removed contact lands in at most one section.
      for (std::size_t k = 0; k < byReason.size(); ++k) {
        if (kSections[k].removal != removal) continue;
        std::string evidence = Evidence(r, v);
        // A not-in-log contact usually has no partner line, so the evidence says the partner log
        // had nothing within the match window. The window is shown in whole minutes, so 90 seconds
        // reads as 1 min.
        if (removal == Removal::kNotInLog && evidence.empty()) {
          const CheckLog* other = PartnerLog(r, v);
          evidence = "log of " +
                     (other != nullptr ? Utf8Of(other->call) : "?") +
                     ": no contact with " + Utf8Of(own.call) + " within " +
                     "\xc2\xb1" + std::to_string(r.options.windowSeconds / 60) +
                     " min";
        }
        byReason[k].lines.push_back(
            {i, What(r, c, v, removal), std::move(evidence)});
      }
    } else if (v.verdict == Verdict::kUnique) {
      uniqueKept.lines.push_back(
          {i, What(r, c, v, Removal::kUnique), std::string()});
    }
    // Checked for every contact, removed or kept, so a contact may also appear in a removal
    // section.
    if (v.verdict == Verdict::kBustedCall &&
        v.miscopied == Miscopied::kByOtherLog) {
      const CheckContact* theirs = PartnerContact(r, v);
      miscopiedBy.lines.push_back(
          {i,
           Utf8Of(PartnerLog(r, v)->call) + " logged " +
               (theirs != nullptr ? Utf8Of(theirs->call) : "?") + " for " +
               Utf8Of(own.call),
           Evidence(r, v)});
    }
  }

  const CheckedScore& checked = log.checked;
  auto& s = out.summary;
  // When the log was not scored, the claimed score row gives the reason instead.
  s.emplace_back("Claimed score", log.scored ? std::to_string(log.results.score)
                                             : "not scored: " +
                                                   Utf8OfName(log.notScored));
  if (checked.scored) {
    s.emplace_back("Checked score", std::to_string(checked.score));
    // The penalty row appears only when a penalty was charged, and it spells out the product of
    // penalized contacts, the policy's penalty count and the points a contact is worth.
    if (checked.penalty > 0) {
      s.emplace_back("Penalty", std::to_string(checked.penalty) + " (" +
                                    std::to_string(checked.penalized) +
                                    " contacts \xc3\x97 " +
                                    std::to_string(r.policy.penaltyContacts) +
                                    " \xc3\x97 " +
                                    std::to_string(checked.contactWorth) +
                                    " points a contact)");
    }
    // The reduction is computed in tenths of a percent and printed through Tenths.
    s.emplace_back("Reduction",
                   Tenths(ReductionTenths(log.results.score, checked.score)) +
                       " %");
  } else {
    s.emplace_back("Checked score",
                   "not scored" + (checked.notScored.empty()
                                       ? std::string()
                                       : ": " + Utf8OfName(checked.notScored)));
  }
  s.emplace_back("Contacts removed",
                 std::to_string(removed) + " of " + std::to_string(contacts) +
                     " (error rate " +
                     Tenths(ErrorRateTenths(removed, contacts)) + " %)");
  // An index past the end of clockOffsetSeconds is shown as 0, which OffsetText prints as none
  // found.
  s.emplace_back("Clock offset",
                 OffsetText(checkIndex < r.check.clockOffsetSeconds.size()
                                ? r.check.clockOffsetSeconds[checkIndex]
                                : 0));
  s.emplace_back("Multipliers lost", MultipliersLost(log));
  out.removed = removed;

  // Sections keep the kSections order, then come kept unique contacts, then miscopied-by; empty
  // sections are left out.
  for (std::size_t k = 0; k < byReason.size(); ++k) {
    byReason[k].id = kSections[k].id;
    byReason[k].title = kSections[k].title;
    if (!byReason[k].lines.empty()) out.sections.push_back(byReason[k]);
  }
  if (!uniqueKept.lines.empty()) out.sections.push_back(uniqueKept);
  if (!miscopiedBy.lines.empty()) out.sections.push_back(miscopiedBy);
  return out;
}

// Rebuilds the report, so its contact indices are read against the same check log that is looked
// up here.
std::string ParticipantText(const CommitteeReport& r, std::size_t index) {
  const ParticipantReport report = MakeParticipantReport(r, index);
  const CheckLog& own =
      r.checkLogs[static_cast<std::size_t>(r.logs[index].checkLog)];
  std::string text = "ZMT CUP log-checking report for " + report.call +
                     "\n\n" + Wrapped(PolicyText(r.policy), 76) + "\n";
  // Labels are padded to the longest plus two so that values line up: with a longest label of 16
  // bytes, "Penalty:" gets 11 spaces and every value starts 19 bytes in.
  std::size_t width = 0;
  for (const auto& row : report.summary)
    width = std::max(width, row.first.size());
  for (const auto& row : report.summary) {
    text += row.first + ":" + std::string(width + 2 - row.first.size(), ' ') +
            row.second + "\n";
  }
  // Each section prints its title with its count, each contact indented by two spaces, and its
  // evidence, when there is any, by four.
  for (const ReportSection& section : report.sections) {
    text += "\n" + section.title + ": " + std::to_string(section.lines.size()) +
            "\n";
    for (const ReportLine& line : section.lines) {
      text += "  " + ContactText(own.contacts[line.contact], line.contact) +
              ": " + line.what + "\n";
      if (!line.evidence.empty()) text += "    " + line.evidence + "\n";
    }
  }
  if (report.removed == 0) text += "\nNo contact was removed.\n";
  return text;
}

// The check page's name has "check" in front and ".html" behind, five bytes each. For
// "check-0012-QQ2BXB.html" the middle is "-0012-QQ2BXB", giving "report-0012-QQ2BXB.txt".
std::string ParticipantTextName(const CommitteeReport& r, std::size_t log) {
  std::string name = CheckPageName(r, log);
  // "check-NNNN-CALL.html" -> "report-NNNN-CALL.txt"
  return "report" + name.substr(5, name.size() - 5 - 5) + ".txt";
}

}  // namespace report
}  // namespace zmtcup

#ifndef TESTS_REPORT_SIMULATED_CONTEST_H_
#define TESTS_REPORT_SIMULATED_CONTEST_H_

#include <cstdint>
#include <string>
#include <vector>

#include "committee/cross_check.h"
#include "plugin/contact.h"

namespace zmtcup {
namespace sim {

// A contest played out between simulated stations: every contact is
// written into both logs with the same time, band and mode and with the
// exchanges each side sent; then known faults are put into one side. The
// same options give the same contest, byte for byte, on every machine.
struct Station {
  // QQ<digit><three letters>, some with a "/P", "/M" or "/<digit>" after
  // it; every call at least two slips from every other (see Slips).
  std::string call;
  int32_t zone = 0;
  std::string region;
  std::string member;  // member number, empty for a non-member
  bool sendsLog = true;
  std::string category;  // CATEGORY-OPERATOR, may be empty
  // What the station's clock shows minus the true time, in seconds.
  int32_t clockOffsetSeconds = 0;
  // The exchange the station sends: its member number, else its zone.
  std::string Exchange() const;
};

struct Options {
  uint32_t seed = 1;
  int stations = 12;
  int silentStations = 2;    // of them, stations that send no log
  int contacts = 200;        // pairs worked, before the faults
  int64_t startSeconds = 0;  // contest start, seconds since 1899-12-30
  int hours = 24;
  int memberPercent = 25;
  // Faults, each put into a different contact between two stations that
  // both send a log.
  int bustedCalls = 1;
  int droppedContacts = 1;
  int wrongExchanges = 1;
  int clocksOff = 1;  // one side's time 10 minutes late
  int oneSided = 1;   // a contact only one side logged, never made
  // Noise of a real contest, none by default.
  int suffixPercent = 0;  // stations whose call carries a suffix
  // Every logging station's clock is off by up to this, either way; of
  // them, this many per cent are off by 6 to 30 minutes, and this many by
  // 1 to 6 hours.
  int clockSpreadSeconds = 0;
  int clocksMinutesOffPercent = 0;
  int clocksHoursOffPercent = 0;
  int bandSlips = 0;      // one side logged another band, either side
  int modeSlips = 0;      // one side logged another mode, either side
  int doubleEntries = 0;  // a contact logged twice by one side
  int regionErrors = 0;   // the worked station's region miscopied
  int zoneErrors = 0;     // the worked station's ITU zone miscopied
  int memberErrors = 0;   // a member's number received wrong
  int uniqueCalls = 0;    // a contact with a call no one else has
};

// The ways a call is miscopied; the busts take them in turn.
enum class BustKind {
  kSubstitution,
  kDeletion,
  kInsertion,
  kSwap,  // two neighbouring characters swapped
  kSuffixAdded,
  kSuffixDropped,
};
const char* BustKindName(BustKind kind);

// A busted call is two findings, one on each side's contact: the side
// that miscopied the call, and the side whose call was miscopied.
enum class Finding {
  kNotInLog,
  kBustedByThisLog,
  kBustedByOtherLog,
  kExchangeMismatch,
  kTimeShift,
  kWrongBand,  // on the side that logged the wrong band
  kWrongMode,
  kDuplicate,  // on the second entry of a contact
  kUnique,
  kRegionMismatch,
  kZoneMismatch,
  kMemberMismatch,  // beside the exchange mismatch of a member's number
};
const char* FindingName(Finding finding);

// A finding the cross-check must report: the log (an index into
// Contest::logs) and its contact (from 0, in the final log).
struct Expected {
  int log = 0;
  int contact = 0;
  Finding finding = Finding::kNotInLog;
  bool operator<(const Expected& o) const;
  bool operator==(const Expected& o) const;
};

struct SimLog {
  int station = 0;                // index into Contest::stations
  std::vector<Contact> contacts;  // in time order, as the station logged
};

// One miscopied call: the contact that holds it, and the other side's.
struct Bust {
  int log = 0;
  int contact = 0;
  BustKind kind = BustKind::kSubstitution;
  int otherLog = 0;
  int otherContact = 0;
};

struct Contest {
  std::vector<Station> stations;
  std::vector<SimLog> logs;        // one per station that sends a log
  std::vector<Expected> expected;  // sorted
  std::vector<Bust> busts;
};

// Every text one slip from `call`: one character changed, dropped or
// added, two neighbouring characters swapped, a suffix ("/P", "/M",
// "/<digit>") added, dropped or changed. Characters are capital letters,
// digits and '/'. The simulator keeps its own rule here so that the
// contest it makes does not depend on the checker it tests.
std::vector<std::string> Slips(const std::string& call);

Contest Simulate(const Options& options);

// The logs as the cross-check takes them.
std::vector<report::CheckLog> CheckLogs(const Contest& contest);

// Every finding of a cross-check, in the form of the generator's truth,
// sorted.
std::vector<Expected> FindingsOf(const report::CrossCheck& check);

// An ADIF log of the station (STATION_CALLSIGN, MY_ITU_ZONE and MY_STATE
// in every record; the category in the header when the station has one).
std::string AdifText(const Contest& contest, const SimLog& log);

// The same log in the plug-in's Cabrillo layout.
std::string CabrilloText(const Contest& contest, const SimLog& log);

// The call-history file of the members: "CALL,NUMBER" lines.
std::string CallHistoryText(const Contest& contest);

// "QQ1ABC" style names of findings, for messages.
std::string Describe(const Contest& contest, const Expected& e);

}  // namespace sim
}  // namespace zmtcup

#endif  // TESTS_REPORT_SIMULATED_CONTEST_H_

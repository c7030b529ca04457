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
  std::string call;  // QQ<digit><three letters>, all of one length
  int32_t zone = 0;
  std::string region;
  std::string member;  // member number, empty for a non-member
  bool sendsLog = true;
  std::string category;  // CATEGORY-OPERATOR, may be empty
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
};

// A busted call is two findings, one on each side's contact: the side
// that miscopied the call, and the side whose call was miscopied.
enum class Finding {
  kNotInLog,
  kBustedByThisLog,
  kBustedByOtherLog,
  kExchangeMismatch,
  kTimeShift
};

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

struct Contest {
  std::vector<Station> stations;
  std::vector<SimLog> logs;        // one per station that sends a log
  std::vector<Expected> expected;  // sorted
};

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

// The exported entry points: each one turns the host's arguments into the
// module's own types and hands on to the code that does the work. Nothing
// may leave them as an exception, and a null text reads as the empty text.

#include <string>
#include <utility>

#include "frame/module_state.h"
#include "platform/platform.h"
#include "reports/cabrillo_export.h"
#include "reports/results_text.h"
#include "scoring/call_check.h"
#include "scoring/ledger.h"
#include "scoring/tally.h"
#include "settings/contest_settings.h"
#include "stats_plugin.h"

namespace stats {
namespace {

std::string Text(const char* text) { return text ? std::string(text) : ""; }

OleDateTime DateArg(const StatsDateTime* value) {
  OleDateTime date;
  if (value != nullptr) {
    date.days = value->days;
    date.status = value->status;
  }
  return date;
}

// Runs an entry point's work; nothing may cross into the host as an
// exception, so a failure (out of memory) gives the neutral result.
template <typename Result, typename Work>
Result Guarded(Result fallback, Work&& work) {
  try {
    return work();
  } catch (...) {
    return fallback;
  }
}

// Runs one step of an entry point that talks to the system on its own, so
// that a failure there (out of memory) leaves the module's state whole and
// the steps after it still run.
template <typename Work>
void GuardedStep(Work&& work) {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace
}  // namespace stats

using namespace stats;

extern "C" {

void STATS_CALL SetupSet0(void) {
  Guarded(0, [] {
    System::Message message;
    message.text = "No additional setup for this contest";
    CurrentSystem().ShowMessage(message);
    return 0;
  });
}

int STATS_CALL ResetStats0(StatsText, int cabrilloOnResult, StatsText ownCall,
                           StatsDateTime* contestStart, StatsDateTime*,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, int, int ownZone, int, double,
                           double, StatsText, StatsText ownRegion, StatsText) {
  return Guarded(1, [&] {
    ModuleState& m = Module();
    System& system = CurrentSystem();
    std::string contestDate;
    GuardedStep([&] {
      contestDate =
          ContestDateOfHeading(system.FormatDateTime(DateArg(contestStart)));
    });
    m.contestDate = contestDate;
    GuardedStep([&] { system.StartCompanion(); });
    // The whole new state before the steps that touch files, so that none
    // of them can leave the run half reset.
    m.ledger = Ledger();
    m.memberAnswers = MemberAnswers();
    m.cabrilloOnResult = cabrilloOnResult;
    m.ownRegion = Text(ownRegion);
    m.ownCall = Text(ownCall);
    m.ownZone = ownZone;
    GuardedStep([&] { m.ubnReport.Start(system, m.ownCall); });
    if (m.cabrilloOnResult != 0) {
      GuardedStep([&] {
        LoadAndEditSettings(system, m.ownCall, &m.contestSettings,
                            &m.cabrilloLines);
      });
    }
    return 1;
  });
}

int STATS_CALL AddData0(StatsText stationCall, StatsText call,
                        StatsDateTime* time, StatsDateTime*, StatsDateTime*,
                        StatsDateTime*, unsigned, unsigned frequencyHz,
                        StatsText mode, StatsText rstSent,
                        StatsText rstReceived, StatsText exchSent,
                        StatsText exchReceived, StatsText, StatsText, StatsText,
                        StatsText, StatsText, StatsText, StatsText, StatsText,
                        StatsText, StatsText auxText, int, int ituZone, int,
                        double, double, StatsText, StatsText region, StatsText,
                        StatsText band, StatsText) {
  return Guarded(0, [&] {
    ModuleState& m = Module();
    const Refusal refusal =
        CheckContact(Text(mode), Text(exchSent), Text(exchReceived));
    if (refusal != Refusal::kNone) {
      RefusedContact refused;
      refused.stationCall = Text(stationCall);
      refused.call = Text(call);
      refused.time = DateArg(time);
      refused.frequencyHz = frequencyHz;
      refused.mode = Text(mode);
      refused.rstSent = Text(rstSent);
      refused.rstReceived = Text(rstReceived);
      refused.exchSent = Text(exchSent);
      refused.exchReceived = Text(exchReceived);
      m.ubnReport.Append(refused, refusal);
      return 0;
    }
    CallHistory::CallScope oneCheck(&m.callHistory);
    QsoRecord record;
    record.call = Text(call);
    record.auxText = Text(auxText);
    record.region = Text(region);
    record.band = Text(band);
    record.mode = Text(mode);
    record.rstReceived = Text(rstReceived);
    record.rstSent = Text(rstSent);
    record.exchReceived = Text(exchReceived);
    record.exchSent = Text(exchSent);
    if (m.callHistory.Lookup(record.call)) {
      record.memberKey = m.callHistory.value();
    }
    record.freqKhz = static_cast<int32_t>(frequencyHz / 1000);
    record.ituZone = ituZone;
    record.time = DateArg(time);
    StoreContact(&m.ledger, std::move(record));
    return 1;
  });
}

int STATS_CALL RemoveData0(StatsText, StatsText call, StatsDateTime*,
                           StatsDateTime*, StatsDateTime*, StatsDateTime*,
                           unsigned, unsigned, StatsText mode, StatsText,
                           StatsText, StatsText exchSent,
                           StatsText exchReceived, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText, int, int,
                           int, double, double, StatsText, StatsText, StatsText,
                           StatsText band, StatsText) {
  return Guarded(0, [&] {
    if (Text(exchSent).empty() || Text(exchReceived).empty()) return 0;
    RemoveContact(&Module().ledger, Text(call), Text(mode), Text(band));
    return 1;
  });
}

const char* STATS_CALL GetResult0(int* scoreOut) {
  return Guarded<const char*>("", [&] {
    ModuleState& m = Module();
    CallHistory::CallScope oneCheck(&m.callHistory);
    m.resultText.clear();
    OwnStation own;
    own.zone = m.ownZone;
    own.region = m.ownRegion;
    CallHistory& history = m.callHistory;
    const Tally tally = ComputeTally(
        &m.ledger, own,
        [&history](const std::string& call) { return history.Lookup(call); },
        history.Readable() ? history.generation() : 0, &m.memberAnswers);
    m.resultText = FormatResultsText(m.contestDate, m.ownCall, tally);
    if (scoreOut != nullptr) *scoreOut = tally.totals.score;
    // The interface has no word for a failed save of the score: the
    // results stand, and the settings file is left as it was.
    GuardedStep([&] {
      SaveClaimed(CurrentSystem(), FormatClaimedScore(tally.totals.score));
    });
    if (m.cabrilloOnResult != 0) {
      GuardedStep(
          [&] { ExportCabrillo(m.ledger, m.contestSettings, &m.cabrilloLines); });
      if (scoreOut != nullptr) *scoreOut = -1;
    }
    return m.resultText.c_str();
  });
}

int STATS_CALL CheckCall0(StatsText call, unsigned, unsigned, StatsText mode,
                          StatsText, StatsText, StatsText, StatsText, StatsText,
                          StatsText, StatsText, StatsText, StatsText, StatsText,
                          int, int ituZone, int, double, double, StatsText,
                          StatsText, StatsText, StatsText, StatsText,
                          StatsText band, StatsText, char* expectedExchange,
                          char* multiplierAlert) {
  return Guarded(0, [&] {
    ModuleState& m = Module();
    CallHistory::CallScope oneCheck(&m.callHistory);
    CallCheckQuery query;
    query.call = Text(call);
    query.mode = Text(mode);
    query.band = Text(band);
    query.ituZone = ituZone;
    return CheckCall(m.ledger, query, &m.callHistory, expectedExchange,
                     multiplierAlert);
  });
}

int STATS_CALL IsValidExchg0(StatsText exchange, StatsText, StatsText,
                             StatsText, int, int, int veto) {
  return Guarded(0,
                 [&] { return IsValidExchange(Text(exchange), veto) ? 1 : 0; });
}

int STATS_CALL GetNumberOfSets(void) { return 1; }

const char* STATS_CALL GetSetName(int set) { return set == 0 ? "ZMT CUP" : ""; }

}  // extern "C"

// GetExchgCount0 is the same routine as GetNumberOfSets: with __cdecl the
// caller removes the arguments, so one body serves both argument lists. The
// Windows build makes the alias in Stats.def.
#if !defined(_WIN32)
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wattribute-alias"
#endif
extern "C" int GetExchgCount0(StatsText, StatsText, StatsText)
    __attribute__((alias("GetNumberOfSets")));
#pragma GCC diagnostic pop
#endif

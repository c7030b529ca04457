/*
 * Drives the module's exported entry points from the same inputs the reference model takes. Each
 * call turns its std::string arguments into writable NUL-ended copies that live only for that
 * call. It passes nullptr or zero for every argument the model does not read and returns the
 * module's answer. ModuleCheck fills both output buffers with filler before the call, so it can
 * tell a buffer the module wrote from one it left alone.
 */
#include "entry_point_driver.h"

#include <cstring>
#include <vector>

#include "stats_plugin.h"

namespace reference {
namespace {

// Writable copies of the texts, as a host passes them.
class Texts {
 public:
  // Each copy is its own vector; when the outer vector grows, the inner vectors are moved without
  // moving their heap storage, so pointers handed out earlier stay valid.
  char* operator()(const std::string& text) {
    copies_.emplace_back(text.begin(), text.end());
    copies_.back().push_back('\0');
    return copies_.back().data();
  }

 private:
  std::vector<std::vector<char>> copies_;
};

// Every write ends in a NUL, so a buffer still all filler was not written.
constexpr char kUntouched = '\x7f';
// Size of each output buffer handed to CheckCall0; Written searches no further than this.
constexpr std::size_t kBuffer = 64;

// True only if a NUL lies within the buffer; `text` is then set to the bytes before it, and is
// left unchanged otherwise.
bool Written(const char* buffer, std::string* text) {
  const void* nul = std::memchr(buffer, '\0', kBuffer);
  if (nul == nullptr) return false;
  *text = std::string(buffer, static_cast<const char*>(nul));
  return true;
}

}  // namespace

int ModuleReset(const std::string& ownCall, int32_t ownZone,
                const std::string& ownRegion, double contestDays) {
  Texts t;
  // The reset's start is marked valid, with the contest day count from the caller; the third
  // member is left zero.
  StatsDateTime start{contestDays, STATS_DATETIME_VALID, 0};
  return ResetStats0(nullptr, 0, t(ownCall), &start, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, 0, ownZone, 0, 0.0, 0.0,
                     nullptr, t(ownRegion), nullptr);
}

int ModuleAdd(const Contact& c) {
  Texts t;
  // Unlike the reset, a contact passes its own status, so tests can send valid, invalid or null
  // times.
  StatsDateTime time{c.days, c.status, 0};
  return AddData0(t(c.stationCall), t(c.call), &time, nullptr, nullptr,
                  nullptr, 0, c.frequencyHz, t(c.mode), t(c.rstSent),
                  t(c.rstReceived), t(c.exchSent), t(c.exchReceived), nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, t(c.auxText), 0, c.ituZone, 0, 0.0, 0.0, nullptr,
                  t(c.region), nullptr, t(c.band), nullptr);
}

int ModuleRemove(const Contact& c) {
  Texts t;
  StatsDateTime time{c.days, c.status, 0};
  return RemoveData0(t(c.stationCall), t(c.call), &time, nullptr, nullptr,
                     nullptr, 0, c.frequencyHz, t(c.mode), t(c.rstSent),
                     t(c.rstReceived), t(c.exchSent), t(c.exchReceived),
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, t(c.auxText), 0, c.ituZone, 0,
                     0.0, 0.0, nullptr, t(c.region), nullptr, t(c.band),
                     nullptr);
}

std::string ModuleResult(int* score) {
  const char* text = GetResult0(score);
  // A null result text is returned as "<null>" so callers can still compare it as a string.
  return text != nullptr ? text : "<null>";
}

CheckAnswer ModuleCheck(const std::string& call, const std::string& mode,
                        int32_t ituZone, const std::string& band) {
  Texts t;
  char expected[kBuffer];
  char alert[kBuffer];
  std::memset(expected, kUntouched, sizeof expected);
  std::memset(alert, kUntouched, sizeof alert);
  CheckAnswer answer;
  answer.result = CheckCall0(
      t(call), 0, 0, t(mode), nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, 0, ituZone, 0, 0.0, 0.0,
      nullptr, nullptr, nullptr, nullptr, nullptr, t(band), nullptr, expected,
      alert);
  answer.expectedWritten = Written(expected, &answer.expected);
  answer.alertWritten = Written(alert, &answer.alert);
  return answer;
}

}  // namespace reference

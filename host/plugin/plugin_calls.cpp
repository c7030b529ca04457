/*
 * Wraps the plug-in's entry points for the rest of the host: each Call function builds the long
 * argument list, copies every text into a TextArgs so the plug-in gets writable buffers, and wraps
 * date-times as StatsDateTime values marked null or valid. A TextArgs lives for one call, so the
 * pointers it hands out die when the wrapper returns. CallCheck lends the plug-in two zeroed
 * buffers and reads each back up to its first zero byte.
 */
#include "plugin/plugin_calls.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace zmtcup {
namespace {

// The entry points take writable texts; each argument gets a copy of its
// own, so whatever the plug-in does with one touches neither the others nor
// the caller's. The copies of one call share a buffer on the stack, and
// only a text too long for it takes memory of its own.
class TextArgs {
 public:
  TextArgs() = default;
  TextArgs(const TextArgs&) = delete;
  TextArgs& operator=(const TextArgs&) = delete;

  char* operator()(std::string_view text) {
    return Copy(text.data(), text.size());
  }
  char* Empty() { return Copy("", 0); }

 private:
  char* Copy(const char* text, std::size_t length) {
    const std::size_t size = length + 1;
    char* copy;
    // The 1024-byte local buffer fills front to back; with 1000 bytes used, a 30-byte text needs
    // 31 and goes to the heap, while a following 5-byte text needs 6 and still fits locally. used_
    // only grows by sizes that fit, so the subtraction never wraps.
    if (size <= sizeof local_ - used_) {
      copy = local_ + used_;
      used_ += size;
    } else {
      // Heap copies are owned by long_ and freed together with the TextArgs.
      long_.emplace_back(new char[size]);
      copy = long_.back().get();
    }
    if (length > 0) std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
  }

  char local_[1024];
  std::size_t used_ = 0;
  std::vector<std::unique_ptr<char[]>> long_;
};

// Every field is zeroed first, so only the status says the date is absent.
StatsDateTime NullDate() {
  StatsDateTime value = {};
  value.status = STATS_DATETIME_NULL;
  return value;
}

// Days are copied only when valid, so an invalid date goes out null whatever `days` holds.
StatsDateTime DateValue(bool valid, double days) {
  StatsDateTime value = NullDate();
  if (valid) {
    value.days = days;
    value.status = STATS_DATETIME_VALID;
  }
  return value;
}

// The plug-in writes at most 31 bytes into either check buffer.
constexpr std::size_t kCheckBufferSize = 64;

}  // namespace

void CallReset(const PluginEntryPoints& plugin, const OwnStation& own,
               bool cabrillo) {
  TextArgs t;
  StatsDateTime start = DateValue(own.hasDate, own.contestStart);
  StatsDateTime unused = NullDate();
  // Only the Cabrillo flag, own call, contest start, zone and region carry values; the second
  // date-time is always null.
  plugin.resetStats(t.Empty(), cabrillo ? 1 : 0, t(own.call), &start, &unused,
                    t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
                    t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(), 0,
                    own.zone, 0, 0.0, 0.0, t.Empty(), t(own.region), t.Empty());
}

bool CallAddData(const PluginEntryPoints& plugin, std::string_view stationCall,
                 const ContactView& c) {
  TextArgs t;
  StatsDateTime time = DateValue(c.hasTime, c.days);
  StatsDateTime unused4 = NullDate(), unused5 = NullDate(),
                unused6 = NullDate();
  // Only a return of 1 counts as stored; every other value gives false.
  return plugin.addData(t(stationCall), t(c.call), &time, &unused4, &unused5,
                        &unused6, 0, c.frequencyHz, t(c.mode), t(c.rstSent),
                        t(c.rstReceived), t(c.exchSent), t(c.exchReceived),
                        t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
                        t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
                        0, c.ituZone, 0, 0.0, 0.0, t.Empty(), t(c.region),
                        t.Empty(), t(c.band), t.Empty()) == 1;
}

int CallRemoveData(const PluginEntryPoints& plugin,
                   std::string_view stationCall, const ContactView& c) {
  TextArgs t;
  StatsDateTime time = DateValue(c.hasTime, c.days);
  StatsDateTime unused4 = NullDate(), unused5 = NullDate(),
                unused6 = NullDate();
  return plugin.removeData(
      t(stationCall), t(c.call), &time, &unused4, &unused5, &unused6, 0,
      c.frequencyHz, t(c.mode), t(c.rstSent), t(c.rstReceived), t(c.exchSent),
      t(c.exchReceived), t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
      t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(), 0, c.ituZone, 0,
      0.0, 0.0, t.Empty(), t(c.region), t.Empty(), t(c.band), t.Empty());
}

std::string CallGetResult(const PluginEntryPoints& plugin, int* score) {
  const char* text = plugin.getResult(score);
  // A null result from the plug-in comes back as an empty string.
  return text != nullptr ? std::string(text) : std::string();
}

CheckAnswer CallCheck(const PluginEntryPoints& plugin, const std::string& call,
                      const std::string& mode, int zone,
                      const std::string& band) {
  TextArgs t;
  char expected[kCheckBufferSize] = "";
  char alert[kCheckBufferSize] = "";
  CheckAnswer answer;
  answer.result = plugin.checkCall(
      t(call), 0, 0, t(mode), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
      t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(), 0, zone,
      0, 0.0, 0.0, t.Empty(), t.Empty(), t.Empty(), t.Empty(), t.Empty(),
      t(band), t.Empty(), expected, alert);
  // Reading stops at the first zero byte or at the buffer's end, so a buffer the plug-in left
  // unterminated still yields at most 64 bytes, and an untouched one yields "".
  answer.expectedExchange.assign(
      expected, std::find(expected, expected + kCheckBufferSize, '\0'));
  answer.multiplierAlert.assign(
      alert, std::find(alert, alert + kCheckBufferSize, '\0'));
  return answer;
}

}  // namespace zmtcup

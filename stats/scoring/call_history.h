#ifndef STATS_SCORING_CALL_HISTORY_H_
#define STATS_SCORING_CALL_HISTORY_H_

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "scoring/history_index.h"

namespace stats {

// The list of ZMT club members: lines "CALL,NUMBER". Every lookup answers
// from the file as it is at that moment, as if the file were read afresh:
// the content is kept in memory, indexed, and read again whenever the file
// may have changed (its size, times or identity differ from the ones read,
// or it was read too soon after its last change to be sure that a change in
// the same clock tick would show).
class CallHistory {
 public:
  // `path` is in native form.
  explicit CallHistory(std::string path) : path_(std::move(path)) {}

  // Looks for the first line (or 19-character piece of a longer line) that
  // begins with `call`. On a match, value() becomes that line's member
  // number as read, line feed included, and the result is true. A missing
  // or unreadable file (or a path that is no regular file) shows the
  // operator a message at each lookup and gives false, as do an empty call
  // and a call that no line begins with; value() then stays.
  bool Lookup(const std::string& call);

  // The member number of the last successful lookup.
  const std::string& value() const { return value_; }

  // Whether lookups can read the file now (in a call scope: for the rest of
  // the call, during which every answer then depends on the call alone).
  // Shows nothing.
  bool Readable() { return Refresh(); }

  // Changes whenever the content lookups answer from may have changed:
  // answers remembered under one value hold while it stays.
  uint64_t generation() const { return generation_; }

  // One entry-point call: within it the file is checked once, at the first
  // lookup, and every lookup of the call answers from that state. Outside
  // a scope every lookup checks the file.
  class CallScope {
   public:
    explicit CallScope(CallHistory* history) : history_(history) {
      history_->inCall_ = true;
      history_->checkedInCall_ = false;
    }
    ~CallScope() { history_->inCall_ = false; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    CallHistory* history_;
  };

  // How often the file was read, for tests of the caching.
  uint64_t reads() const { return reads_; }

 private:
  // Brings the in-memory content up to the file's present state. False when
  // the file cannot be read.
  bool Refresh();
  void Read(System& system);

  std::string path_;
  std::string value_;

  bool loaded_ = false;
  // Read too soon after the file's last change: read again at next check.
  bool racy_ = false;
  System::FileStamp stamp_;
  std::unique_ptr<HistoryIndex> index_;
  // The calls searched in the loaded content and the chunk each found: a
  // log works most stations more than once, a call check asks twice, a
  // host typing a call asks again and again. Emptied with the content, and
  // when it grows past kFoundKept calls; each at most 19 characters.
  static constexpr std::size_t kFoundKept = 1 << 16;
  std::unordered_map<std::string, int64_t> found_;

  bool inCall_ = false;
  bool checkedInCall_ = false;
  bool availableInCall_ = false;
  uint64_t reads_ = 0;
  uint64_t generation_ = 1;
};

}  // namespace stats

#endif  // STATS_SCORING_CALL_HISTORY_H_

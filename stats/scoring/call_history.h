#ifndef STATS_SCORING_CALL_HISTORY_H_
#define STATS_SCORING_CALL_HISTORY_H_

#include <string>

namespace stats {

// The list of ZMT club members: lines "CALL,NUMBER". The file is read
// afresh on every lookup, so an edit takes effect at once.
class CallHistory {
 public:
  // `path` is in native form.
  explicit CallHistory(std::string path) : path_(std::move(path)) {}

  // Looks for the first line (or 19-character piece of a longer line) that
  // begins with `call`. On a match, value() becomes that line's member
  // number as read, line feed included, and the result is true. A missing
  // file shows the operator a message each time and gives false, as do an
  // empty call and a call that no line begins with; value() then stays.
  bool Lookup(const std::string& call);

  // The member number of the last successful lookup.
  const std::string& value() const { return value_; }

 private:
  std::string path_;
  std::string value_;
};

}  // namespace stats

#endif  // STATS_SCORING_CALL_HISTORY_H_

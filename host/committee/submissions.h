#ifndef HOST_COMMITTEE_SUBMISSIONS_H_
#define HOST_COMMITTEE_SUBMISSIONS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// One log a station sent, as far as choosing between its submissions goes.
struct Submission {
  std::string call;     // upper case; empty: the log names no station
  std::string created;  // digits of its CREATED stamp; empty when not said
  int64_t fileTime = 0;  // the file's modification time, seconds
};

// For each submission, the submission of the same station that replaces
// it, or -1 when it is the one scored. Of one station's logs the one made
// last is scored: by their CREATED stamps when every one of them has one,
// otherwise by the files' times; on a tie the one given later. `reason`
// says, for each replaced one, which rule decided ("a later CREATED
// stamp", "a later file time", "given later").
std::vector<int32_t> SupersededBy(const std::vector<Submission>& logs,
                                  std::vector<std::string>* reasons);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_SUBMISSIONS_H_

#ifndef BENCH_SCALE_SHAPES_H_
#define BENCH_SCALE_SHAPES_H_

#include <functional>
#include <vector>

#include "committee/cross_check.h"

namespace zmtcup {
namespace bench {

// Logs of a plain contest for timing the cross-check at scale: `logs`
// stations send a log, one in eleven does not, every contact is logged by
// both sides when both send a log, and there are exactly `contacts`
// contacts over 24 hours. No faults: what is timed is the matching.
std::vector<report::CheckLog> PlainContest(long logs, long contacts,
                                           uint32_t seed);
inline std::size_t PlainContestSize(long, long contacts) {
  return static_cast<std::size_t>(contacts);
}

// An input a hostile participant could craft, added to a contest at a size
// (its unit in the name).
struct Shape {
  const char* name;
  long smallSize;
  std::function<void(long size, std::vector<report::CheckLog>* logs)> add;
};
std::vector<Shape> HostileShapes();

}  // namespace bench
}  // namespace zmtcup

#endif  // BENCH_SCALE_SHAPES_H_

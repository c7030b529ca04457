#ifndef HOST_COMMITTEE_CONTEST_PERIOD_H_
#define HOST_COMMITTEE_CONTEST_PERIOD_H_

#include <cstdint>
#include <string>

namespace zmtcup {
namespace report {

// A moment of the contest period as the committee gives it, in UTC:
// "2026-12-05T12:00", "2026-12-05 12:00:30", a trailing Z allowed. Seconds
// since 1899-12-30 (civil_time.h). False when it names no real moment.
bool ParsePeriodTime(const std::string& text, int64_t* seconds);

// Both ends, the start before the end; false with a message that names
// the faulty one.
bool ParsePeriod(const std::string& start, const std::string& end,
                 int64_t* startSeconds, int64_t* endSeconds,
                 std::string* error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CONTEST_PERIOD_H_

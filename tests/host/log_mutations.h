#ifndef TESTS_HOST_LOG_MUTATIONS_H_
#define TESTS_HOST_LOG_MUTATIONS_H_

#include <cstdint>
#include <string>

#include "common/split_mix.h"

namespace zmtcup {

// Logs spoiled the ways real files and hostile ones are: cut short, a '<'
// or a line end where none belongs, lengths one off or absurd, names in
// another case, a field twice, control characters in values, other line
// ends, stray markers, a header of free text, a BOM, an XML or Cabrillo
// start, a tag that never closes. The same seed spoils a log the same way
// on every platform.
class LogMutations {
 public:
  explicit LogMutations(uint64_t seed) : numbers_(seed) {}

  // `log` with one to three spoilings; `what` receives their names.
  std::string Mutate(const std::string& log, std::string* what);

  // A number below `n` (n > 0), the next of the seed's.
  std::size_t Below(std::size_t n);

 private:
  void MutateOnce(std::string* log, std::string* what);
  uint64_t Next();

  stats::SplitMix64 numbers_;
};

}  // namespace zmtcup

#endif  // TESTS_HOST_LOG_MUTATIONS_H_

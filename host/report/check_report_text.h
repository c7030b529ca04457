#ifndef HOST_REPORT_CHECK_REPORT_TEXT_H_
#define HOST_REPORT_CHECK_REPORT_TEXT_H_

#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// The refused contacts of one reason, with the check lines the module wrote
// for them (without their line ends), in the report's order.
struct RefusalGroup {
  std::string reason;  // the module's words, blanks trimmed
  std::vector<std::string> lines;
};

// Reads the module's check report: the title line, an empty line, then one
// line per refused contact ending in its reason (" No contest mode " or
// "No RX number"). Lines of another ending are kept under the reason "".
// Groups come in the order their reason first appears.
std::vector<RefusalGroup> GroupCheckReport(const std::string& bytes);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_REPORT_CHECK_REPORT_TEXT_H_

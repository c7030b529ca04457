#ifndef HOST_COMMITTEE_CABRILLO_ANSWERS_H_
#define HOST_COMMITTEE_CABRILLO_ANSWERS_H_

#include <string>
#include <utility>
#include <vector>

#include "committee/categories.h"
#include "logs/report_log.h"

namespace zmtcup {
namespace report {

// The setup dialog's answers for the module's Cabrillo export of one log a
// committee received: every box an operator may change, so that nothing of
// the log exported before reaches this one's header. The call sign is the
// log's own; OPERATORS the log's, else the call; the categories as checked
// (the stations file's word included), empty where the log states none;
// NAME, ADDRESS, E-MAIL, CLUB and SOAPBOX from a Cabrillo header, empty
// otherwise; the contest's own name; no location (it reaches no header
// line). Boxes by their labels, texts as the log holds them.
std::vector<std::pair<std::string, std::string>> CabrilloHeaderAnswers(
    const ReportLog& log, const std::string& ownCall,
    const CategoryCheck& categories);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CABRILLO_ANSWERS_H_

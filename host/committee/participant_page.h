#ifndef HOST_COMMITTEE_PARTICIPANT_PAGE_H_
#define HOST_COMMITTEE_PARTICIPANT_PAGE_H_

#include <cstddef>
#include <string>

#include "committee/committee_run.h"

namespace zmtcup {
namespace report {

// The participant's report as sections of its check page: the scores, the
// clock and the multipliers lost, then each section of contacts with the
// other log's line as evidence; a link to the same report as text.
std::string ParticipantSectionsHtml(const CommitteeReport& report,
                                    std::size_t log);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_PARTICIPANT_PAGE_H_

#ifndef TESTS_REPORT_VERDICTS_FIXTURE_H_
#define TESTS_REPORT_VERDICTS_FIXTURE_H_

#include "committee/committee_run.h"

namespace zmtcup {
namespace testing_support {

// Three logs whose cross-check is given by hand, one finding of every kind
// in the first (QQ1AAA, contacts #1 to #11):
//   #1 confirmed                 #7 zone copied 31, QQ2BBB's own is 30
//   #2 QQ3CXC busted by QQ1AAA   #8 on 20 m, QQ2BBB has it on 40 m
//   #3 not in QQ2BBB's log       #9 a duplicate of #1
//   #4 exchange 28, sent was 29  #10 QQ2BBB miscopied QQ1AAA as QQ1AXA
//   #5 QQ9ZZZ unique             #11 outside the contest period
//   #6 region copied KV, QQ3CCC's own is MO
// with claimed and checked results made up for the renderings: claimed 55,
// checked 45 after a penalty of 10 (2 contacts x 1 x 5 points); the clock
// of QQ1AAA 1 h 2 min 5 s ahead. QQ2BBB and QQ3CCC rank equal at 40.
report::CommitteeReport HandCheckedReport();

}  // namespace testing_support
}  // namespace zmtcup

#endif  // TESTS_REPORT_VERDICTS_FIXTURE_H_

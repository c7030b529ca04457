#ifndef HOST_COMMITTEE_CATEGORIES_H_
#define HOST_COMMITTEE_CATEGORIES_H_

#include <map>
#include <string>
#include <vector>

#include "plugin/contact.h"

namespace zmtcup {
namespace report {

// "a1  soab hp " and "A1 SOAB HP" are one category: upper case, outer
// blanks dropped, inner runs of blanks one blank.
std::string NormalCategory(const std::string& value);

// The category tags of a log ("CATEGORY-OPERATOR" and the others, in the
// Cabrillo form) as checked against what the setup dialog offers.
struct CategoryCheck {
  std::map<std::string, std::string> values;  // normalised; empty ones left out
  // "CATEGORY-OPERATOR 'A1 SOAB XX' is not one of the setup dialog's values"
  std::vector<std::string> invalid;
  // CATEGORY-OPERATOR CHECKLOG: the log is checked, never ranked.
  bool checkLog = false;
  // Where the contacts contradict the category: "CATEGORY-BAND 20M-15M-10M:
  // 3 contacts on other bands (40, 80)".
  std::vector<std::string> contradictions;
};

// Checks the values (tag to value as the log or the stations file gives
// them) and the contacts against them. `operators` is the log's OPERATORS
// line, when it has one: more than one call there contradicts a single
// operator category.
CategoryCheck CheckCategories(const std::map<std::string, std::string>& tags,
                              const std::vector<Contact>& contacts,
                              const std::string& operators);

// The values the setup dialog offers for a tag; empty for a tag it has no
// list for (any value goes).
std::vector<std::string> DialogValues(const std::string& tag);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_COMMITTEE_CATEGORIES_H_

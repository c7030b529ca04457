#include "committee/categories.h"

#include <algorithm>
#include <set>

#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

struct DialogEntry {
  const char* box;  // the dialog's list box, IDC_ left out
  const char* value;
};

// Generated from the setup dialog's resource script at configure time: the
// committee accepts exactly what an operator could have chosen there.
const DialogEntry kDialogLists[] = {
#include "committee/dialog_lists.inc"
};

// "CATEGORY-OPERATOR" for the dialog's box CATEGORY_OPERATOR.
std::string TagOfBox(const std::string& box) {
  std::string tag = box;
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

// The bands of a band group "160M-80M-40M"; empty for ALL or a value that
// names no band.
std::set<std::string> BandsOf(const std::string& value) {
  std::set<std::string> bands;
  std::size_t start = 0;
  while (start <= value.size()) {
    std::size_t end = value.find('-', start);
    if (end == std::string::npos) end = value.size();
    std::string band = value.substr(start, end - start);
    if (!band.empty() && band.back() == 'M') band.pop_back();
    if (!band.empty() &&
        band.find_first_not_of("0123456789") == std::string::npos)
      bands.insert(band);
    start = end + 1;
  }
  return bands;
}

std::string Joined(const std::set<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : ", ") + t;
  return joined;
}

std::string ContactsWord(int n) {
  return std::to_string(n) + (n == 1 ? " contact" : " contacts");
}

// The one mode a category allows: "CW" for CATEGORY-MODE CW or an operator
// category ending in -CW; empty when any mode goes.
std::string ModeOf(const std::string& tag, const std::string& value) {
  if (tag == "CATEGORY-MODE") return value == "CW" || value == "SSB" ? value : "";
  if (tag != "CATEGORY-OPERATOR") return std::string();
  for (const char* mode : {"CW", "SSB"}) {
    const std::string tail = std::string("-") + mode;
    if (value.size() > tail.size() &&
        value.compare(value.size() - tail.size(), tail.size(), tail) == 0)
      return mode;
  }
  return std::string();
}

int CallsIn(const std::string& operators) {
  int calls = 0;
  bool inCall = false;
  for (char c : operators) {
    const bool separator = c == ' ' || c == '\t' || c == ',' || c == ';';
    if (!separator && !inCall) ++calls;
    inCall = !separator;
  }
  return calls;
}

}  // namespace

std::string NormalCategory(const std::string& value) {
  std::string normal;
  bool blank = false;
  for (char c : UpperCopy(value)) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !normal.empty()) normal += ' ';
    blank = false;
    normal += c;
  }
  return normal;
}

std::vector<std::string> DialogValues(const std::string& tag) {
  std::vector<std::string> values;
  for (const DialogEntry& entry : kDialogLists)
    if (TagOfBox(entry.box) == tag) values.push_back(entry.value);
  return values;
}

CategoryCheck CheckCategories(const std::map<std::string, std::string>& tags,
                              const std::vector<Contact>& contacts,
                              const std::string& operators) {
  CategoryCheck check;
  for (const auto& tag : tags) {
    const std::string value = NormalCategory(tag.second);
    if (value.empty()) continue;
    check.values[tag.first] = value;
    if (tag.first == "CATEGORY-OPERATOR" && value == "CHECKLOG") {
      check.checkLog = true;
      continue;
    }
    const std::vector<std::string> offered = DialogValues(tag.first);
    if (!offered.empty() &&
        std::find(offered.begin(), offered.end(), value) == offered.end()) {
      check.invalid.push_back(tag.first + " '" + tag.second +
                              "' is not one of the setup dialog's values");
    }
  }
  const auto band = check.values.find("CATEGORY-BAND");
  if (band != check.values.end()) {
    const std::set<std::string> allowed = BandsOf(band->second);
    std::set<std::string> others;
    int outside = 0;
    for (const Contact& c : contacts) {
      if (allowed.empty() || allowed.count(c.band) != 0) continue;
      ++outside;
      others.insert(c.band);
    }
    if (outside > 0) {
      check.contradictions.push_back(
          "CATEGORY-BAND " + band->second + ": " + ContactsWord(outside) +
          " on other bands (" + Joined(others) + ")");
    }
  }
  for (const auto& value : check.values) {
    const std::string mode = ModeOf(value.first, value.second);
    if (mode.empty()) continue;
    std::set<std::string> others;
    int outside = 0;
    for (const Contact& c : contacts) {
      if (c.mode == mode) continue;
      ++outside;
      others.insert(c.mode);
    }
    if (outside > 0) {
      check.contradictions.push_back(value.first + " " + value.second + ": " +
                                     ContactsWord(outside) +
                                     " in other modes (" + Joined(others) +
                                     ")");
    }
  }
  const auto op = check.values.find("CATEGORY-OPERATOR");
  if (op != check.values.end() && op->second.find("SOAB") != std::string::npos &&
      CallsIn(operators) > 1) {
    check.contradictions.push_back("CATEGORY-OPERATOR " + op->second +
                                   ": a single operator, but OPERATORS names " +
                                   std::to_string(CallsIn(operators)) +
                                   " calls");
  }
  return check;
}

}  // namespace report
}  // namespace zmtcup

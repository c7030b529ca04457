#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace stats {
namespace {

// The resource compiler takes each record's byte length as written and
// silently loses the entries after a wrong one, so the lengths in the
// resource script are checked against their texts here.
std::string ResourceScript() {
  std::string here = __FILE__;
  here = here.substr(0, here.find_last_of('/'));
  std::ifstream in(here + "/../../stats/platform/settings_dialog.rc");
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

TEST(SettingsListDataTest, RecordsMatchTheListsAndTheirLengths) {
  const std::string script = ResourceScript();
  ASSERT_FALSE(script.empty());
  const std::regex record(
      R"re((IDC_\w+), LIST_DATA_ADD_STRING, (\d+)L, "([^"\\]*)\\0",)re");
  std::map<std::string, std::vector<std::string>> lists;
  int records = 0;
  for (auto it = std::sregex_iterator(script.begin(), script.end(), record);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    SCOPED_TRACE(m.str(3));
    EXPECT_EQ(m.str(3).size() + 1, std::stoul(m.str(2)));
    lists[m.str(1)].push_back(m.str(3));
    ++records;
  }
  EXPECT_EQ(20, records);
  using Entries = std::vector<std::string>;
  EXPECT_EQ((Entries{"A1 SOAB HP", "A2 SOAB LP", "A-CW", "A-SSB", "C MOST",
                     "ZMT1 SOAB HP", "ZMT2 SOAB LP", "ZMT3 MOST", "ZMT-CW",
                     "ZMT-SSB"}),
            lists["IDC_CATEGORY_OPERATOR"]);
  EXPECT_EQ((Entries{"ALL", "160M-80M-40M", "20M-15M-10M"}),
            lists["IDC_CATEGORY_BAND"]);
  EXPECT_EQ((Entries{"SSB", "CW"}), lists["IDC_CATEGORY_MODE"]);
  EXPECT_EQ((Entries{"HIGH", "LOW", "QRP"}), lists["IDC_CATEGORY_POWER"]);
  EXPECT_EQ((Entries{"ASSISTED", "NON-ASSISTED"}),
            lists["IDC_CATEGORY_ASSISTED"]);
  // The zero word that ends the list data.
  EXPECT_NE(std::string::npos, script.find("\\0\",\n  0\nEND"));
}

}  // namespace
}  // namespace stats

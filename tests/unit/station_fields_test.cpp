// The table of station settings drives load, save, the dialog and the
// Cabrillo header; a row that breaks its rules would silently drop or
// reorder a key or a header line.
#include "common/station_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/settings_dialog_ids.h"

namespace stats {
namespace {

TEST(StationFieldsTest, EveryBoxLabelAndKeyOnce) {
  std::set<std::string> labels, keys;
  std::set<int> ids;
  std::vector<std::string SettingsDialogValues::*> values;
  for (const StationField& field : kStationFields) {
    SCOPED_TRACE(field.label);
    EXPECT_TRUE(labels.insert(field.label).second);
    EXPECT_TRUE(ids.insert(field.id).second);
    EXPECT_EQ(values.end(),
              std::find(values.begin(), values.end(), field.value));
    values.push_back(field.value);
    if (field.key != nullptr) EXPECT_TRUE(keys.insert(field.key).second);
    // Only a stored setting can be loaded or saved.
    if (field.key == nullptr) {
      EXPECT_FALSE(field.loaded);
      EXPECT_EQ(0, field.saveOrder);
    }
    EXPECT_EQ(field.headerTag == nullptr, field.headerOrder == 0);
  }
  EXPECT_EQ(kStationFieldCount, labels.size());
}

// An OK writes its keys in this order: it is the key order of a new file.
TEST(StationFieldsTest, SaveOrderIsTheNewFilesKeyOrder) {
  std::vector<std::string> saved(kStationFieldCount);
  for (const StationField& field : kStationFields) {
    if (field.saveOrder > 0) saved[field.saveOrder - 1] = field.key;
  }
  const std::vector<std::string> expected = {
      "Operators", "Name", "Address", "Location",
      "Contest", "Email", "Club", "SoapBox",
      "Category Transmitter", "Category Assisted"};
  saved.resize(expected.size());
  EXPECT_EQ(expected, saved);
}

TEST(StationFieldsTest, HeaderOrderHasNoTwoLinesInOnePlace) {
  std::set<int> orders;
  for (const StationField& field : kStationFields) {
    if (field.headerOrder == 0) continue;
    SCOPED_TRACE(field.label);
    EXPECT_TRUE(orders.insert(field.headerOrder).second);
    EXPECT_LE(field.headerOrder, static_cast<int>(kStationFieldCount));
  }
}

TEST(StationFieldsTest, FindByTheDialogsLabel) {
  struct Case {
    const char* label;
    int id;
  };
  const Case cases[] = {
      {"E-MAIL", IDC_EMAIL},
      {"CATEGORY-TRANSMITTER", IDC_CATEGORY_TRANSMITTER},
      {"CONTEST", IDC_CONTEST},
      {"EMAIL", 0},  // the header's tag, not the dialog's label
      {"contest", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const StationField* field = FindStationField(c.label);
    EXPECT_EQ(c.id, field == nullptr ? 0 : field->id);
  }
}

}  // namespace
}  // namespace stats

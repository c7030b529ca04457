/*
 * Holds one row per station setting, in the dialog's top-to-bottom order, linking each box's label
 * and control id to its SettingsDialogValues member, its settings-file key, its fallback and its
 * Cabrillo header line. The rows are reached by walking the array or through FindStationField,
 * which turns a box label into its row.
 */
#include "common/station_fields.h"

#include "common/settings_dialog_ids.h"

namespace stats {

using V = SettingsDialogValues;

// label, id, value, multi-line, drop-down, editable,
//   key, loaded, save order, fallback, header tag, header order
const StationField kStationFields[kStationFieldCount] = {
    {"CONTEST", IDC_CONTEST, &V::contest, false, false, true,
     "Contest", false, 5, "ZMT CUP", nullptr, 0},
    {"CALLSIGN", IDC_CALLSIGN, &V::callsign, false, false, true,
     nullptr, false, 0, nullptr, "CALLSIGN", 1},
    {"CLAIMED", IDC_CLAIMED, &V::claimed, false, false, false,
     "Claimed", true, 0, "", "CLAIMED-SCORE", 11},
    {"CATEGORY-OPERATOR", IDC_CATEGORY_OPERATOR, &V::categoryOperator, false,
     true, true, nullptr, false, 0, "A1 SOAB HP", "CATEGORY-OPERATOR", 2},
    {"LOCATION", IDC_LOCATION, &V::location, false, false, true,
     "Location", true, 4, "", nullptr, 0},
    {"CATEGORY-BAND", IDC_CATEGORY_BAND, &V::categoryBand, false, true, true,
     nullptr, false, 0, "ALL", "CATEGORY-BAND", 3},
    {"CATEGORY-MODE", IDC_CATEGORY_MODE, &V::categoryMode, false, true, true,
     nullptr, false, 0, "SSB", "CATEGORY-MODE", 4},
    {"CATEGORY-POWER", IDC_CATEGORY_POWER, &V::categoryPower, false, true,
     true, nullptr, false, 0, "HIGH", "CATEGORY-POWER", 5},
    {"CATEGORY-ASSISTED", IDC_CATEGORY_ASSISTED, &V::categoryAssisted, false,
     true, true, "Category Assisted", false, 10, "NON-ASSISTED",
     "CATEGORY-ASSISTED", 7},
    {"CATEGORY-TRANSMITTER", IDC_CATEGORY_TRANSMITTER,
     &V::categoryTransmitter, false, false, true, "Category Transmitter",
     false, 9, "ONE", "CATEGORY-TRANSMITTER", 8},
    {"NAME", IDC_NAME, &V::name, false, false, true,
     "Name", true, 2, "", "NAME", 13},
    {"ADDRESS", IDC_ADDRESS, &V::address, true, false, true,
     "Address", true, 3, "", "ADDRESS", 14},
    {"OPERATORS", IDC_OPERATORS, &V::operators, false, false, true,
     "Operators", true, 1, nullptr, "OPERATORS", 10},
    {"CLUB", IDC_CLUB, &V::club, false, false, true,
     "Club", true, 7, "", "CLUB", 12},
    {"SOAPBOX", IDC_SOAPBOX, &V::soapbox, true, false, true,
     "SoapBox", true, 8, "", "SOAPBOX", 15},
    {"E-MAIL", IDC_EMAIL, &V::email, false, false, true,
     "Email", true, 6, "", "EMAIL", 9},
};

// Walks all sixteen rows in order and returns a pointer into the static table, valid for the whole
// run.
const StationField* FindStationField(const std::string& label) {
  for (const StationField& field : kStationFields) {
    // The match is exact and case-sensitive against the dialog's own label: "E-MAIL" finds the
    // e-mail row, but "EMAIL" (its header tag) and "e-mail" do not.
    if (label == field.label) return &field;
  }
  // Every label is non-empty, so an empty or unknown name ends here.
  return nullptr;
}

}  // namespace stats

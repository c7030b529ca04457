#include "settings/dialog_boxes.h"

#include "settings/settings_dialog_ids.h"

namespace stats {

const DialogBox kDialogBoxes[16] = {
    {"CONTEST", IDC_CONTEST, &SettingsDialogValues::contest, false},
    {"CALLSIGN", IDC_CALLSIGN, &SettingsDialogValues::callsign, false},
    {"CLAIMED", IDC_CLAIMED, &SettingsDialogValues::claimed, false},
    {"CATEGORY-OPERATOR", IDC_CATEGORY_OPERATOR,
     &SettingsDialogValues::categoryOperator, false},
    {"LOCATION", IDC_LOCATION, &SettingsDialogValues::location, false},
    {"CATEGORY-BAND", IDC_CATEGORY_BAND, &SettingsDialogValues::categoryBand,
     false},
    {"CATEGORY-MODE", IDC_CATEGORY_MODE, &SettingsDialogValues::categoryMode,
     false},
    {"CATEGORY-POWER", IDC_CATEGORY_POWER,
     &SettingsDialogValues::categoryPower, false},
    {"CATEGORY-ASSISTED", IDC_CATEGORY_ASSISTED,
     &SettingsDialogValues::categoryAssisted, false},
    {"CATEGORY-TRANSMITTER", IDC_CATEGORY_TRANSMITTER,
     &SettingsDialogValues::categoryTransmitter, false},
    {"NAME", IDC_NAME, &SettingsDialogValues::name, false},
    {"ADDRESS", IDC_ADDRESS, &SettingsDialogValues::address, true},
    {"OPERATORS", IDC_OPERATORS, &SettingsDialogValues::operators, false},
    {"CLUB", IDC_CLUB, &SettingsDialogValues::club, false},
    {"SOAPBOX", IDC_SOAPBOX, &SettingsDialogValues::soapbox, true},
    {"E-MAIL", IDC_EMAIL, &SettingsDialogValues::email, false},
};

const DialogBox* FindDialogBox(const std::string& label) {
  for (const DialogBox& box : kDialogBoxes) {
    if (label == box.label) return &box;
  }
  return nullptr;
}

}  // namespace stats

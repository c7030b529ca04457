#ifndef STATS_SETTINGS_DIALOG_BOXES_H_
#define STATS_SETTINGS_DIALOG_BOXES_H_

#include <string>

#include "settings/dialog_values.h"

namespace stats {

// A box of the setup dialog: the label the operator reads beside it, its
// control id and the value it holds.
struct DialogBox {
  const char* label;  // "CONTEST", "CATEGORY-OPERATOR", "E-MAIL", ...
  int id;
  std::string SettingsDialogValues::*value;
  bool multiLine;  // ADDRESS and SOAPBOX: lines end in CR LF
};

// The sixteen boxes, top to bottom.
extern const DialogBox kDialogBoxes[16];

// The box with this label (exactly as the dialog shows it); null for none.
const DialogBox* FindDialogBox(const std::string& label);

}  // namespace stats

#endif  // STATS_SETTINGS_DIALOG_BOXES_H_

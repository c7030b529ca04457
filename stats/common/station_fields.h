#ifndef STATS_COMMON_STATION_FIELDS_H_
#define STATS_COMMON_STATION_FIELDS_H_

#include <cstddef>
#include <string>

#include "common/dialog_values.h"

namespace stats {

// One station setting, everything the module knows about it in one row:
// its box in the setup dialog, its key in the settings file, what it starts
// as, and its line in the Cabrillo header. Loading, saving, the dialog, the
// copies between the settings and the dialog, and the header all walk the
// one table, so a new setting is one more row.
struct StationField {
  // The label the operator reads beside the box, exactly as the dialog
  // shows it: "CONTEST", "CATEGORY-OPERATOR", "E-MAIL", ...
  const char* label;
  int id;  // the box's control id
  std::string SettingsDialogValues::*value;
  bool multiLine;  // ADDRESS and SOAPBOX: lines end in CR LF
  bool dropDown;   // a list to pick from, where a typed value also stands
  // What OK does with the box: false for a box that only shows its value
  // (CLAIMED keeps what was loaded, whatever is typed there).
  bool editable;
  // The key in the settings file; null for a setting never stored.
  const char* key;
  bool loaded;    // read from the settings file; otherwise `fallback` each run
  int saveOrder;  // place among the keys an OK writes (a new file's key order);
                  // 0 when an OK does not write it
  // The value of a setting that is not loaded or not stored yet; null for
  // the reset's call sign.
  const char* fallback;
  // The Cabrillo header's tag ("EMAIL") and the line's place among the
  // settings' lines (1 first); null and 0 for a setting the header leaves
  // out.
  const char* headerTag;
  int headerOrder;
};

// The sixteen settings, in the dialog's order, top to bottom.
constexpr std::size_t kStationFieldCount = 16;
extern const StationField kStationFields[kStationFieldCount];

// The setting with this dialog label (exactly as the dialog shows it); null
// for none.
const StationField* FindStationField(const std::string& label);

}  // namespace stats

#endif  // STATS_COMMON_STATION_FIELDS_H_

#ifndef STATS_COMMON_DIALOG_VALUES_H_
#define STATS_COMMON_DIALOG_VALUES_H_

#include <string>

namespace stats {

// The sixteen texts that the setup dialog shows and hands back, one per
// input box; `address` and `soapbox` in display form (real CR LF).
struct SettingsDialogValues {
  std::string callsign;
  std::string claimed;
  std::string club;
  std::string contest;
  std::string email;
  std::string name;
  std::string operators;
  std::string soapbox;
  std::string address;
  std::string categoryOperator;
  std::string categoryBand;
  std::string categoryPower;
  std::string location;
  std::string categoryMode;
  std::string categoryAssisted;
  std::string categoryTransmitter;
};

}  // namespace stats

#endif  // STATS_COMMON_DIALOG_VALUES_H_

#include "settings/contest_settings.h"

#include "common/file_name.h"
#include "platform/platform.h"
#include "settings/multiline_forms.h"

namespace stats {
namespace {

const char kAddressTag[] = "ADDRESS: ";
const char kSoapboxTag[] = "SOAPBOX: ";

// Writes the ten keys of an OK as one change of the file, in the order that
// gives a new file its key order. Returns false when they were not saved.
bool SaveSettings(const ContestSettings& s) {
  const std::vector<System::ProfileValue> keys = {
      {"Operators", s.operators},
      {"Name", s.name},
      {"Address", s.address},
      {"Location", s.location},
      {"Contest", s.contest},
      {"Email", s.email},
      {"Club", s.club},
      {"SoapBox", s.soapbox},
      {"Category Transmitter", s.categoryTransmitter},
      {"Category Assisted", s.categoryAssisted},
  };
  return CurrentSystem().WriteProfileValues(kSettingsPath, kSettingsSection,
                                            keys);
}

void ToHeaderForm(ContestSettings* s) {
  s->soapbox = StoredToHeader(s->soapbox, kSoapboxTag);
  s->address = StoredToHeader(s->address, kAddressTag);
}

}  // namespace

const char kSettingsPath[] = "Plugins\\KESTA.ini";
const char kSettingsSection[] = "Settings";

// The file is read once for all its keys; a file that cannot be read
// gives every key its default, like a missing one.
void LoadSettings(const std::string& callSign, ContestSettings* s) {
  enum {
    kOperators,
    kName,
    kAddress,
    kClaimed,
    kLocation,
    kEmail,
    kClub,
    kSoapBox
  };
  std::vector<System::ProfileValue> stored = {
      {"Operators", callSign}, {"Name", ""},  {"Address", ""}, {"Claimed", ""},
      {"Location", ""},        {"Email", ""}, {"Club", ""},    {"SoapBox", ""},
  };
  CurrentSystem().ReadProfileValues(kSettingsPath, kSettingsSection, &stored);

  s->callsign = callSign;
  s->fileBaseName = CabrilloBaseName(callSign);
  s->operators = stored[kOperators].value;
  s->name = stored[kName].value;
  s->address = StoredToDisplay(stored[kAddress].value);
  s->claimed = stored[kClaimed].value;
  s->location = stored[kLocation].value;
  s->contest = "ZMT CUP";
  s->categoryMode = "SSB";
  s->categoryTransmitter = "ONE";
  s->categoryAssisted = "NON-ASSISTED";
  s->categoryOperator = "A1 SOAB HP";
  s->categoryBand = "ALL";
  s->categoryPower = "HIGH";
  s->email = stored[kEmail].value;
  s->club = stored[kClub].value;
  s->soapbox = StoredToDisplay(stored[kSoapBox].value);
}

SettingsDialogValues ToDialogValues(const ContestSettings& s) {
  SettingsDialogValues v;
  v.callsign = s.callsign;
  v.claimed = s.claimed;
  v.club = s.club;
  v.contest = s.contest;
  v.email = s.email;
  v.name = s.name;
  v.operators = s.operators;
  v.soapbox = s.soapbox;
  v.address = s.address;
  v.categoryOperator = s.categoryOperator;
  v.categoryBand = s.categoryBand;
  v.categoryPower = s.categoryPower;
  v.location = s.location;
  v.categoryMode = s.categoryMode;
  v.categoryAssisted = s.categoryAssisted;
  v.categoryTransmitter = s.categoryTransmitter;
  return v;
}

// The CLAIMED box is for display only: what the operator types there is
// dropped, and `claimed` keeps the value loaded from the file.
void TakeDialogValues(const SettingsDialogValues& v, ContestSettings* s) {
  s->callsign = v.callsign;
  s->club = v.club;
  s->contest = v.contest;
  s->email = v.email;
  s->name = v.name;
  s->operators = v.operators;
  s->soapbox = v.soapbox;
  s->address = v.address;
  s->categoryOperator = v.categoryOperator;
  s->categoryBand = v.categoryBand;
  s->categoryPower = v.categoryPower;
  s->location = v.location;
  s->categoryMode = v.categoryMode;
  s->categoryAssisted = v.categoryAssisted;
  s->categoryTransmitter = v.categoryTransmitter;
}

void LoadAndEditSettings(const std::string& callSign, ContestSettings* s,
                         std::vector<std::string>* cabrilloLines) {
  System& system = CurrentSystem();
  LoadSettings(callSign, s);
  SettingsDialogValues values = ToDialogValues(*s);
  const bool accepted = system.EditSettings(&values);
  if (accepted) TakeDialogValues(values, s);
  s->address = DisplayToStored(s->address);
  s->soapbox = DisplayToStored(s->soapbox);
  if (accepted) {
    if (!SaveSettings(*s)) {
      System::Message message;
      message.text = std::string("The settings could not be saved to ") +
                     kSettingsPath + ".";
      message.icon = System::Icon::kError;
      system.ShowMessage(message);
    }
  }
  ToHeaderForm(s);
  if (accepted) cabrilloLines->clear();
}

bool SaveClaimed(const std::string& claimed) {
  return CurrentSystem().WriteProfileString(kSettingsPath, kSettingsSection,
                                            "Claimed", claimed);
}

}  // namespace stats

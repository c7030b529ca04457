#include "settings/contest_settings.h"

#include "common/file_name.h"
#include "frame/module_state.h"
#include "platform/platform.h"
#include "settings/multiline_forms.h"

namespace stats {
namespace {

const char kAddressTag[] = "ADDRESS: ";
const char kSoapboxTag[] = "SOAPBOX: ";

std::string Read(const char* key, const std::string& fallback) {
  return CurrentSystem().ReadProfileString(kSettingsPath, kSettingsSection, key,
                                           fallback);
}

// Writes the keys in the order that gives a new file its key order.
// Returns false when any write failed.
bool SaveSettings(const ContestSettings& s) {
  const std::pair<const char*, const std::string*> keys[] = {
      {"Operators", &s.operators},
      {"Name", &s.name},
      {"Address", &s.address},
      {"Location", &s.location},
      {"Contest", &s.contest},
      {"Email", &s.email},
      {"Club", &s.club},
      {"SoapBox", &s.soapbox},
      {"Category Transmitter", &s.categoryTransmitter},
      {"Category Assisted", &s.categoryAssisted},
  };
  bool saved = true;
  for (const auto& key : keys) {
    if (!CurrentSystem().WriteProfileString(kSettingsPath, kSettingsSection,
                                            key.first, *key.second)) {
      saved = false;
    }
  }
  return saved;
}

void ToHeaderForm(ContestSettings* s) {
  s->soapbox = StoredToHeader(s->soapbox, kSoapboxTag);
  s->address = StoredToHeader(s->address, kAddressTag);
}

}  // namespace

void LoadSettings(const std::string& callSign, ContestSettings* s) {
  s->callsign = callSign;
  s->fileBaseName = CabrilloBaseName(callSign);
  s->operators = Read("Operators", callSign);
  s->name = Read("Name", "");
  s->address = StoredToDisplay(Read("Address", ""));
  s->claimed = Read("Claimed", "");
  s->location = Read("Location", "");
  s->contest = "ZMT CUP";
  s->categoryMode = "SSB";
  s->categoryTransmitter = "ONE";
  s->categoryAssisted = "NON-ASSISTED";
  s->categoryOperator = "A1 SOAB HP";
  s->categoryBand = "ALL";
  s->categoryPower = "HIGH";
  s->email = Read("Email", "");
  s->club = Read("Club", "");
  s->soapbox = StoredToDisplay(Read("SoapBox", ""));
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

}  // namespace stats

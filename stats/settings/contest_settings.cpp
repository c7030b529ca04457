#include "settings/contest_settings.h"

#include "common/file_name.h"
#include "common/station_fields.h"
#include "platform/platform.h"
#include "settings/multiline_forms.h"

namespace stats {
namespace {

// The tag a multi-line value carries on each of its lines in header form.
std::string HeaderLineTag(const StationField& field) {
  return std::string(field.headerTag) + ": ";
}

std::string Fallback(const StationField& field, const std::string& callSign) {
  return field.fallback != nullptr ? field.fallback : callSign;
}

// Writes the keys of an OK as one change of the file, in the order that
// gives a new file its key order. Returns false when they were not saved.
bool SaveSettings(System& system, const ContestSettings& s) {
  std::vector<System::ProfileValue> keys;
  for (int order = 1; order <= static_cast<int>(kStationFieldCount); ++order) {
    for (const StationField& field : kStationFields) {
      if (field.saveOrder == order) keys.push_back({field.key, s.*field.value});
    }
  }
  return system.WriteProfileValues(kSettingsPath, kSettingsSection, keys);
}

void ToHeaderForm(ContestSettings* s) {
  for (const StationField& field : kStationFields) {
    if (field.multiLine) {
      s->*field.value = StoredToHeader(s->*field.value, HeaderLineTag(field));
    }
  }
}

}  // namespace

const char kSettingsPath[] = "Plugins\\KESTA.ini";
const char kSettingsSection[] = "Settings";

// The file is read once for all its keys; a file that cannot be read
// gives every key its default, like a missing one.
void LoadSettings(System& system, const std::string& callSign,
                  ContestSettings* s) {
  std::vector<System::ProfileValue> stored;
  for (const StationField& field : kStationFields) {
    if (field.loaded) stored.push_back({field.key, Fallback(field, callSign)});
  }
  system.ReadProfileValues(kSettingsPath, kSettingsSection, &stored);

  std::size_t next = 0;
  for (const StationField& field : kStationFields) {
    std::string value =
        field.loaded ? stored[next++].value : Fallback(field, callSign);
    s->*field.value = field.multiLine ? StoredToDisplay(value) : value;
  }
  s->fileBaseName = CabrilloBaseName(callSign);
}

SettingsDialogValues ToDialogValues(const ContestSettings& s) {
  return static_cast<const SettingsDialogValues&>(s);
}

void TakeDialogValues(const SettingsDialogValues& v, ContestSettings* s) {
  for (const StationField& field : kStationFields) {
    if (field.editable) s->*field.value = v.*field.value;
  }
}

void LoadAndEditSettings(System& system, const std::string& callSign,
                         ContestSettings* s,
                         std::vector<std::string>* cabrilloLines) {
  LoadSettings(system, callSign, s);
  SettingsDialogValues values = ToDialogValues(*s);
  const bool accepted = system.EditSettings(&values);
  if (accepted) TakeDialogValues(values, s);
  for (const StationField& field : kStationFields) {
    if (field.multiLine) s->*field.value = DisplayToStored(s->*field.value);
  }
  if (accepted) {
    if (!SaveSettings(system, *s)) {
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

bool SaveClaimed(System& system, const std::string& claimed) {
  return system.WriteProfileString(kSettingsPath, kSettingsSection, "Claimed",
                                   claimed);
}

}  // namespace stats

/*
 * Builds the Cabrillo QSO lines from the ledger, passes them to the file writer, and reports the
 * outcome in a message box.
 */
#include "reports/cabrillo_export.h"

#include "platform/platform.h"
#include "reports/cabrillo_file.h"
#include "reports/cabrillo_qso.h"

namespace stats {

void ExportCabrillo(const Ledger& ledger, const ContestSettings& settings,
                    std::vector<std::string>* lines) {
  // Clearing first means repeated calls never carry old lines over; the new lines stay in the
  // caller's vector afterwards.
  lines->clear();
  for (const QsoRecord& record : ledger.records()) {
    AddCabrilloQso(record, CabrilloModeCode(record.mode), settings.callsign,
                   lines);
  }
  const bool written = WriteCabrilloFile(settings, *lines);

  System::Message message;
  message.caption = "Output";
  message.ownedByActiveWindow = true;
  if (written) {
    // The message shows only the file name, not the native path that was written.
    message.text = "File produced: " + CabrilloFileName(settings);
    message.icon = System::Icon::kInformation;
  } else {
    message.text = "File not produced: " + CabrilloFileName(settings);
    message.icon = System::Icon::kError;
  }
  CurrentSystem().ShowMessage(message);
}

}  // namespace stats

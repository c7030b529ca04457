#include "reports/cabrillo_file.h"

#include "common/file_name.h"
#include "common/station_fields.h"
#include "platform/platform.h"
#include "reports/cabrillo_text.h"

namespace stats {
namespace {

// The insert file's bytes. A missing one is created empty and gives
// nothing; so does anything else of its name (a folder, a FIFO, a device),
// which is neither opened nor touched, and a file that cannot be opened.
// False when the file could not be read to its end: a log cut there would
// pass for a whole one.
bool ReadInsertFile(System& system, std::string* bytes) {
  const std::string path = system.NativePath(kCabrilloInsertFile);
  System::FileStamp stamp;
  switch (system.ReadRegularFile(path, bytes, &stamp)) {
    case System::FileRead::kOk:
      return true;
    case System::FileRead::kError:
      return false;
    case System::FileRead::kMissing:
      break;
  }
  bytes->clear();
  system.CreateEmptyFile(path);
  return true;
}

// A setting's header line. The address and the soapbox are not made one
// line: in header form their line breaks are the intended "\r\nADDRESS: "
// and "\r\nSOAPBOX: " ones.
std::string HeaderLine(const StationField& field, const std::string& value) {
  const std::string tag = std::string(field.headerTag) + ": ";
  return tag + (field.multiLine ? value : CabrilloOneLine(value)) + "\r\n";
}

// The header's lines that carry no setting, each with the place it takes
// before the settings' lines of that order and on.
struct FixedLine {
  int beforeOrder;
  const char* line;
};
const FixedLine kFixedLines[] = {
    {1, "START-OF-LOG: 3.0\r\n"},
    {1, "CONTEST: ZMT CUP\r\n"},
    {1, "CREATED-BY: Dorv \r\n"},
    {6, "CATEGORY-OVERLAY:\r\n"},
};

}  // namespace

const char kCabrilloInsertFile[] = "cabrillo.ini";

std::string CabrilloFileName(const ContestSettings& settings) {
  return settings.fileBaseName + ".cbr";
}

std::string FormatCabrilloHeader(const ContestSettings& s) {
  std::string header;
  for (int order = 1; order <= static_cast<int>(kStationFieldCount); ++order) {
    for (const FixedLine& fixed : kFixedLines) {
      if (fixed.beforeOrder == order) header += fixed.line;
    }
    for (const StationField& field : kStationFields) {
      if (field.headerOrder == order) header += HeaderLine(field, s.*field.value);
    }
  }
  return header;
}

bool WriteCabrilloFile(const ContestSettings& settings,
                       const std::vector<std::string>& lines) {
  System& system = CurrentSystem();
  std::string log = FormatCabrilloHeader(settings);
  std::string insert;
  if (!ReadInsertFile(system, &insert)) return false;
  log += insert;
  for (const std::string& line : lines) log += line;
  log += "END-OF-LOG:\r\n";
  return system.ReplaceFileContents(
      system.NativePath(CabrilloFileName(settings)), log);
}

}  // namespace stats

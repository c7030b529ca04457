#include "reports/cabrillo_file.h"

#include "common/file_name.h"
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

// A single-line header value after its tag. The address and the soapbox
// are not made one line: in header form their line breaks are the
// intended "\r\nADDRESS: " and "\r\nSOAPBOX: " ones.
std::string Tagged(const char* tag, const std::string& value) {
  return tag + CabrilloOneLine(value) + "\r\n";
}

}  // namespace

const char kCabrilloInsertFile[] = "cabrillo.ini";

std::string CabrilloFileName(const ContestSettings& settings) {
  return settings.fileBaseName + ".cbr";
}

std::string FormatCabrilloHeader(const ContestSettings& s) {
  std::string header;
  header += "START-OF-LOG: 3.0\r\n";
  header += "CONTEST: ZMT CUP\r\n";
  header += "CREATED-BY: Dorv \r\n";
  header += Tagged("CALLSIGN: ", s.callsign);
  header += Tagged("CATEGORY-OPERATOR: ", s.categoryOperator);
  header += Tagged("CATEGORY-BAND: ", s.categoryBand);
  header += Tagged("CATEGORY-MODE: ", s.categoryMode);
  header += Tagged("CATEGORY-POWER: ", s.categoryPower);
  header += "CATEGORY-OVERLAY:\r\n";
  header += Tagged("CATEGORY-ASSISTED: ", s.categoryAssisted);
  header += Tagged("CATEGORY-TRANSMITTER: ", s.categoryTransmitter);
  header += Tagged("EMAIL: ", s.email);
  header += Tagged("OPERATORS: ", s.operators);
  header += Tagged("CLAIMED-SCORE: ", s.claimed);
  header += Tagged("CLUB: ", s.club);
  header += Tagged("NAME: ", s.name);
  header += "ADDRESS: " + s.address + "\r\n";
  header += "SOAPBOX: " + s.soapbox + "\r\n";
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

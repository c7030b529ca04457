#include "reports/cabrillo_file.h"

#include <cstdio>

#include "common/file_name.h"
#include "platform/platform.h"
#include "reports/cabrillo_text.h"

namespace stats {
namespace {

bool WriteAll(std::FILE* file, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Opens the insert file for reading; a missing one is created empty first.
// Returns null when it can be neither opened nor created.
std::FILE* OpenInsertFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file != nullptr) return file;
  if (std::FILE* created = std::fopen(path.c_str(), "ab")) {
    std::fclose(created);
  }
  return std::fopen(path.c_str(), "rb");
}

bool CopyInsertFile(std::FILE* insert, std::FILE* out) {
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, insert)) > 0) {
    if (std::fwrite(buffer, 1, got, out) != got) return false;
  }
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
  const std::string target = system.NativePath(CabrilloFileName(settings));
  // Beside the target, so that replacing it is a rename within one folder.
  const std::string temporary = target + ".tmp";

  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  std::FILE* insert = OpenInsertFile(system.NativePath(kCabrilloInsertFile));
  bool ok = out != nullptr;
  if (ok) ok = WriteAll(out, FormatCabrilloHeader(settings));
  if (ok && insert != nullptr) ok = CopyInsertFile(insert, out);
  if (insert != nullptr) std::fclose(insert);
  for (const std::string& line : lines) {
    if (ok) ok = WriteAll(out, line);
  }
  if (ok) ok = WriteAll(out, "END-OF-LOG:\r\n");
  if (out != nullptr) {
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
  }
  if (ok) ok = system.ReplaceFile(temporary, target);
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace stats

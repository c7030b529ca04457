#include "reports/cabrillo_file.h"

#include <cstdio>

#include "common/file_name.h"
#include "platform/platform.h"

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
  header += "CALLSIGN: " + s.callsign + "\r\n";
  header += "CATEGORY-OPERATOR: " + s.categoryOperator + "\r\n";
  header += "CATEGORY-BAND: " + s.categoryBand + "\r\n";
  header += "CATEGORY-MODE: " + s.categoryMode + "\r\n";
  header += "CATEGORY-POWER: " + s.categoryPower + "\r\n";
  header += "CATEGORY-OVERLAY:\r\n";
  header += "CATEGORY-ASSISTED: " + s.categoryAssisted + "\r\n";
  header += "CATEGORY-TRANSMITTER: " + s.categoryTransmitter + "\r\n";
  header += "EMAIL: " + s.email + "\r\n";
  header += "OPERATORS: " + s.operators + "\r\n";
  header += "CLAIMED-SCORE: " + s.claimed + "\r\n";
  header += "CLUB: " + s.club + "\r\n";
  header += "NAME: " + s.name + "\r\n";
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

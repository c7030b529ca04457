#include "reports/cabrillo_qso.h"

#include "reports/cabrillo_text.h"

namespace stats {
namespace {

// Each field is made one line before it is padded, so the columns of a
// cleaned value stay where they were.
std::string PadLeft(const std::string& value, std::size_t width) {
  const std::string text = CabrilloOneLine(value);
  return text.size() >= width ? text
                              : std::string(width - text.size(), ' ') + text;
}

std::string PadRight(const std::string& value, std::size_t width) {
  const std::string text = CabrilloOneLine(value);
  return text.size() >= width ? text
                              : text + std::string(width - text.size(), ' ');
}

}  // namespace

std::string FormatCabrilloQso(const QsoRecord& r, const std::string& modeCode,
                              const std::string& ownCallsign) {
  std::string line = "QSO: ";
  line += PadLeft(std::to_string(r.freqKhz), 5) + " ";
  line += PadLeft(modeCode, 2) + " ";
  line += FormatContactStamp(r.time) + " ";
  line += PadRight(ownCallsign, 13) + " ";
  line += PadRight(r.rstSent, 3) + " ";
  line += PadRight(r.exchSent, 6) + " ";
  line += PadRight(r.call, 13) + " ";
  line += PadRight(r.rstReceived, 3) + " ";
  line += CabrilloOneLine(r.exchReceived) + "\r\n";
  return line;
}

void AddCabrilloQso(const QsoRecord& record, const std::string& modeCode,
                    const std::string& ownCallsign,
                    std::vector<std::string>* lines) {
  lines->push_back(FormatCabrilloQso(record, modeCode, ownCallsign));
}

}  // namespace stats

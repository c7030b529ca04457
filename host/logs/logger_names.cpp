/*
 * Converts ADIF mode, band and frequency values into the names the logger uses. LoggerMode folds
 * modes into CW, SSB, BPSK63 or the upper-cased submode or mode. LoggerBand drops a metre band's
 * unit and lowers the case. BandOfFrequency and LowerEdgeOfBand both look up one table of ADIF
 * band edges in Hz.
 */
#include "logs/logger_names.h"

#include "text/text_helpers.h"

namespace zmtcup {
namespace {

// Strips blanks and tabs only; line breaks are kept.
std::string_view TrimmedBlanks(std::string_view text) {
  const char* first = text.data();
  const char* end = first + text.size();
  while (first < end && (*first == ' ' || *first == '\t')) ++first;
  while (end > first && (end[-1] == ' ' || end[-1] == '\t')) --end;
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

// True when `text` is `upper` in any case.
bool IsNoCase(std::string_view text, std::string_view upper) {
  // `upper` must already be upper case, since only `text` is folded.
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upper[i]) {
      return false;
    }
  }
  return true;
}

struct BandEdges {
  const char* band;
  uint32_t lowHz;
  uint32_t highHz;
};

// The ADIF band table, up to the highest band a 32-bit Hz count can hold.
const BandEdges kBands[] = {
    {"2190m", 135700, 137800},          {"630m", 472000, 479000},
    {"560m", 501000, 504000},           {"160m", 1800000, 2000000},
    {"80m", 3500000, 4000000},          {"60m", 5060000, 5450000},
    {"40m", 7000000, 7300000},          {"30m", 10100000, 10150000},
    {"20m", 14000000, 14350000},        {"17m", 18068000, 18168000},
    {"15m", 21000000, 21450000},        {"12m", 24890000, 24990000},
    {"10m", 28000000, 29700000},        {"8m", 40000000, 45000000},
    {"6m", 50000000, 54000000},         {"5m", 54000001, 69900000},
    {"4m", 70000000, 71000000},         {"2m", 144000000, 148000000},
    {"1.25m", 222000000, 225000000},    {"70cm", 420000000, 450000000},
    {"33cm", 902000000, 928000000},     {"23cm", 1240000000, 1300000000},
    {"13cm", 2300000000u, 2450000000u}, {"9cm", 3300000000u, 3500000000u},
};

}  // namespace

// For example, "usb" gives "SSB", PSK with PSK63 gives "BPSK63", RTTY without a submode gives
// "RTTY", and MFSK with FT4 gives "FT4": a submode, when given, names any other mode.
std::string LoggerMode(std::string_view mode, std::string_view submode) {
  const std::string_view m = TrimmedBlanks(mode);
  const std::string_view s = TrimmedBlanks(submode);
  if (IsNoCase(m, "CW")) return "CW";
  if (IsNoCase(m, "SSB") || IsNoCase(m, "USB") || IsNoCase(m, "LSB")) {
    return "SSB";
  }
  if ((IsNoCase(m, "PSK") && IsNoCase(s, "PSK63")) || IsNoCase(m, "PSK63")) {
    return "BPSK63";
  }
  return UpperCopy(s.empty() ? m : s);
}

std::string LoggerBand(std::string_view band) {
  const std::string_view b = TrimmedBlanks(band);
  // A metre band: digits and points, then an m in either case.
  bool metres = b.size() >= 2 && AsciiLower(b.back()) == 'm';
  for (std::size_t i = 0; metres && i + 1 < b.size(); ++i) {
    metres = (b[i] >= '0' && b[i] <= '9') || b[i] == '.';
  }
  return LowerCopy(metres ? b.substr(0, b.size() - 1) : b);
}

std::string BandOfFrequency(uint32_t hz) {
  for (const BandEdges& edges : kBands) {
    // Both edges are inclusive and the first band found wins; a frequency in a gap gives an empty
    // name. For example, 14025500 gives "20".
    if (hz >= edges.lowHz && hz <= edges.highHz) return LoggerBand(edges.band);
  }
  return std::string();
}

uint32_t LowerEdgeOfBand(std::string_view band) {
  // Compares the lowered value with the table's names as written, so "20M" matches "20m" but "20"
  // does not. An unknown band gives 0.
  const std::string b = LowerCopy(TrimmedBlanks(band));
  for (const BandEdges& edges : kBands) {
    if (b == edges.band) return edges.lowHz;
  }
  return 0;
}

}  // namespace zmtcup

#include "logger_names.h"

#include <cctype>

namespace zmtcup {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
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

std::string LoggerMode(const std::string& mode, const std::string& submode) {
  const std::string m = Upper(Trimmed(mode));
  const std::string s = Upper(Trimmed(submode));
  if (m == "CW") return "CW";
  if (m == "SSB" || m == "USB" || m == "LSB") return "SSB";
  if ((m == "PSK" && s == "PSK63") || m == "PSK63") return "BPSK63";
  return s.empty() ? m : s;
}

std::string LoggerBand(const std::string& band) {
  const std::string b = Lower(Trimmed(band));
  if (b.size() < 2 || b.back() != 'm') return b;
  const std::string number = b.substr(0, b.size() - 1);
  for (char c : number) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return b;
  }
  return number;
}

std::string BandOfFrequency(uint32_t hz) {
  for (const BandEdges& edges : kBands) {
    if (hz >= edges.lowHz && hz <= edges.highHz) return LoggerBand(edges.band);
  }
  return std::string();
}

uint32_t LowerEdgeOfBand(const std::string& band) {
  const std::string b = Lower(Trimmed(band));
  for (const BandEdges& edges : kBands) {
    if (b == edges.band) return edges.lowHz;
  }
  return 0;
}

}  // namespace zmtcup

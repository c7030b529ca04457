#ifndef HOST_LOGS_CABRILLO_READER_H_
#define HOST_LOGS_CABRILLO_READER_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zmtcup {
namespace report {

// One QSO line in the plug-in's own column layout:
// "QSO: %5i %2s %s %-13s %-3s %-6s %-13s %-3s %s": frequency in kHz, mode
// code, "YYYY-MM-DD HHMM", own call, report and exchange sent, worked call,
// report and exchange received. Widths are minimums: a longer value is
// written whole and shifts the rest of the line.
struct CabrilloQso {
  uint32_t frequencyKhz = 0;
  std::string mode;  // CW, PH, PM
  std::string date;  // YYYYMMDD; empty when the line has no date and time
  std::string time;  // HHMM
  std::string ownCall;
  std::string rstSent;
  std::string exchSent;
  std::string call;
  std::string rstReceived;
  std::string exchReceived;
  std::size_t line = 0;  // the file line, from 1
};

struct CabrilloLog {
  // Header tags in upper case with their values, blanks around trimmed;
  // a tag given twice keeps its first value, except ADDRESS and SOAPBOX,
  // whose lines are joined with CR LF between them.
  std::map<std::string, std::string> header;
  std::vector<CabrilloQso> qsos;
};

// Where a Cabrillo log could not be read: the QSO line's number among the
// QSO lines (from 1; 0 outside them), the file line and the field.
struct CabrilloError {
  std::size_t record = 0;
  std::size_t line = 0;
  std::string field;
  std::string message;
};

// True when the bytes begin (after blanks and a UTF-8 byte order mark) with
// "START-OF-LOG:".
bool LooksLikeCabrillo(const std::string& bytes);

// Reads a Cabrillo log: header lines "TAG: value", QSO lines, END-OF-LOG:.
// Lines end in CR LF, LF or CR. A QSO line needs both calls. False with
// the place of the first fault.
bool ReadCabrillo(const std::string& bytes, CabrilloLog* log,
                  CabrilloError* error);

// "record 3 (line 17), field FREQ: ..." as the ADIF reader says it.
std::string DescribeCabrilloError(const CabrilloError& error);

}  // namespace report
}  // namespace zmtcup

#endif  // HOST_LOGS_CABRILLO_READER_H_

// The committee's readers on any bytes, as a log file of a committee's
// folder: the ADIF reader with the header's category, the Cabrillo reader
// and the choice between them. Whatever the bytes:
// - a log reads or is refused with a message that names the file;
// - reading the same file twice gives the same log or the same message;
// - a Cabrillo log's QSO lines come in file order, each within the file,
//   and the log has one contact per QSO line;
// - an ADIF log's every contact and warning is kept whole: a warning names
//   the file.
// The last byte of the input chooses the way (not part of the log): a
// Cabrillo header put before the bytes, a header of thousands of unknown
// fields, the region field, strict reading.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "logs/cabrillo_reader.h"
#include "logs/report_log.h"
#include "test_support.h"

namespace {

using namespace zmtcup;
using stats::testing_support::ScratchDir;

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

std::string Described(bool ok, const report::ReportLog& log,
                      const std::string& error) {
  if (!ok) return "error: " + error;
  std::string text = log.path + "|" + log.stationCall + "|" + log.ownZone +
                     "|" + log.ownRegion + "|" + log.categoryOperator + "|" +
                     std::to_string(log.contacts.size()) + "\n";
  for (const Contact& c : log.contacts)
    text += c.call + "|" + c.band + "|" + c.mode + "|" + c.exchReceived + "\n";
  for (const std::string& w : log.warnings) text += w + "\n";
  return text;
}

std::size_t Lines(const std::string& bytes) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' ||
        (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
      ++lines;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static ScratchDir dir;
  if (size == 0) return 0;
  const unsigned char choice = data[size - 1];
  std::string bytes(reinterpret_cast<const char*>(data), size - 1);
  if (choice & 1) bytes = "START-OF-LOG: 3.0\r\n" + bytes;
  if (choice & 2) {
    // The shape that once let a view outlive the value it pointed into.
    std::string header = "<ADIF_VER:5>3.1.4";
    for (int i = 0; i < 3000; ++i)
      header += "<X" + std::to_string(i) + ":1>v";
    bytes = header + "<CATEGORY_OPERATOR:6>SINGLE<EOH>" + bytes;
  }
  const std::string name = "log.adi";
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;

  report::LogReading reading;
  reading.rules.regionField = (choice & 4) ? "CNTY" : "STATE";
  reading.strict = (choice & 8) != 0;
  LogSource source;
  source.path = dir.path() + "/" + name;
  source.shownName = name;
  report::ReportLog first, second;
  std::string firstError, secondError;
  const bool ok = report::ReadReportLog(source, reading, &first, &firstError);
  const bool again =
      report::ReadReportLog(source, reading, &second, &secondError);
  const std::string described = Described(ok, first, firstError);
  if (described != Described(again, second, secondError))
    Fail("a second reading differs", described);
  if (!ok && firstError.compare(0, name.size(), name) != 0)
    Fail("a refusal does not name the file", firstError);
  for (const std::string& warning : first.warnings)
    if (warning.compare(0, name.size(), name) != 0)
      Fail("a warning does not name the file", warning);

  if (report::LooksLikeCabrillo(bytes)) {
    report::CabrilloLog cabrillo;
    report::CabrilloError fault;
    if (report::ReadCabrillo(bytes, &cabrillo, &fault)) {
      const std::size_t lines = Lines(bytes);
      std::size_t previous = 0;
      for (const report::CabrilloQso& q : cabrillo.qsos) {
        if (q.line <= previous || q.line > lines)
          Fail("a QSO line out of order or past the end",
               std::to_string(q.line) + " after " + std::to_string(previous));
        previous = q.line;
      }
      if (ok && first.contacts.size() != cabrillo.qsos.size())
        Fail("not one contact per QSO line", described);
    } else if (report::DescribeCabrilloError(fault).empty()) {
      Fail("a Cabrillo refusal without a message", bytes);
    }
  }
  std::remove(name.c_str());
  return 0;
}

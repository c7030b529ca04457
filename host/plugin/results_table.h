#ifndef HOST_PLUGIN_RESULTS_TABLE_H_
#define HOST_PLUGIN_RESULTS_TABLE_H_

#include <cstdint>
#include <string>
#include <vector>

namespace zmtcup {

// The numbers of the plug-in's results text, read back from the text it
// returned, so that what a report or a script sees is what the module said.
struct ResultsRow {
  std::string band;  // "Total" for the total row
  int32_t qsos = 0;
  int32_t points = 0;
  int32_t zmtMults = 0;
  int32_t ituMults = 0;
  int32_t cwQsos = 0;
  int32_t ssbQsos = 0;
};

struct ResultsTable {
  std::string contestDate;  // as the heading shows it
  std::string ownCall;
  std::vector<ResultsRow> bands;  // in the text's order
  ResultsRow total;
  // The score line: points * (zmt + itu) = score.
  int32_t points = 0;
  int32_t zmtMults = 0;
  int32_t ituMults = 0;
  int32_t score = 0;
  std::string credit;  // the last line
};

// Reads a results text (code page 1251, CR LF). False with a reason when the
// text does not have the module's layout.
bool ParseResultsText(const std::string& text, ResultsTable* table,
                      std::string* error);

}  // namespace zmtcup

#endif  // HOST_PLUGIN_RESULTS_TABLE_H_

/*
 * Reads the plug-in's results text back into numbers: Lines splits it on CR LF, then
 * ParseResultsText checks a fixed layout from the top (heading, participant line, column titles)
 * and from the bottom (total row, empty line, score line, credit), reading every line in between
 * as a band row through Row. The table is reset first and filled as parsing goes, so after a
 * failure it holds whatever was read before the mismatch, and the reason comes back through Fail.
 */
#include "plugin/results_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zmtcup {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    // Only CR LF ends a line: a lone LF stays inside a line, and a text ending in CR LF gives a
    // last empty line.
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

bool Integer(const std::string& text, int32_t* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be a base-10 number within int32 range; "12x" fails on the end pointer and
  // "3000000000" on the range.
  if (errno != 0 || end != text.c_str() + text.size() ||
      parsed < INT32_MIN || parsed > INT32_MAX) {
    return false;
  }
  *value = static_cast<int32_t>(parsed);
  return true;
}

// "<band>\t N\t N\t N\t N\t N\t  N": six numbers behind tabs and blanks.
bool Row(const std::string& line, ResultsRow* row) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos
                                           ? std::string::npos
                                           : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // A row is the band cell plus six number cells, so it has exactly six tabs.
  if (cells.size() != 7) return false;
  int32_t* numbers[] = {&row->qsos,     &row->points, &row->zmtMults,
                        &row->ituMults, &row->cwQsos, &row->ssbQsos};
  for (int i = 0; i < 6; ++i) {
    std::string cell = cells[i + 1];
    const std::size_t blanks = cell.find_first_not_of(' ');
    // Each number cell must start with at least one blank and have something after the blanks: "
    // 5" passes, while "5" and "   " fail.
    if (blanks == 0 || blanks == std::string::npos) return false;
    if (!Integer(cell.substr(blanks), numbers[i])) return false;
  }
  row->band = cells[0];
  return true;
}

const char kHeadingStart[] = "\t\tZMT CUP ";
const char kCallStart[] = "\t\t  \xd3\xf7\xe0\xf1\xf2\xed\xe8\xea: ";  // Участник
const char kColumns[] = "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t";

bool Fail(std::string* error, const std::string& reason) {
  *error = "the results text " + reason;
  return false;
}

}  // namespace

bool ParseResultsText(const std::string& text, ResultsTable* table,
                      std::string* error) {
  *table = ResultsTable();
  const std::vector<std::string> lines = Lines(text);
  // Heading (3), total, empty, score and credit at the least.
  if (lines.size() < 7) return Fail(error, "is too short");
  const std::string& heading = lines[0];
  if (heading.compare(0, sizeof kHeadingStart - 1, kHeadingStart) != 0 ||
      heading.empty() || heading.back() != ' ') {
    return Fail(error, "has no ZMT CUP heading");
  }
  // The date is what lies between the heading start and the final blank; a 15-byte heading gives
  // the 4 bytes at positions 10 to 13.
  table->contestDate = heading.substr(sizeof kHeadingStart - 1,
                                      heading.size() - sizeof kHeadingStart);
  if (lines[1].compare(0, sizeof kCallStart - 1, kCallStart) != 0) {
    return Fail(error, "has no participant line");
  }
  table->ownCall = lines[1].substr(sizeof kCallStart - 1);
  if (lines[2] != kColumns) return Fail(error, "has no column titles");

  // The last four lines are total, empty, score and credit, so band rows run from index 3 up to
  // size minus 4; a text of exactly 7 lines has no band rows.
  const std::size_t totalLine = lines.size() - 4;
  for (std::size_t i = 3; i < totalLine; ++i) {
    ResultsRow row;
    if (!Row(lines[i], &row)) {
      return Fail(error, "has a band row it cannot read: line " +
                             std::to_string(i + 1));
    }
    table->bands.push_back(row);
  }
  if (!Row(lines[totalLine], &table->total) || table->total.band != "Total") {
    return Fail(error, "has no total row");
  }
  if (!lines[totalLine + 1].empty()) return Fail(error, "has no empty line");
  const std::string& score = lines[totalLine + 2];
  char tail = 0;
  int points = 0, zmt = 0, itu = 0, result = 0;
  // A count of 4 means nothing followed the result, and rebuilding the line from the parsed
  // numbers rejects forms sscanf accepts but the module does not write: "Score: 10*(2 + 3) = 50"
  // passes, "Score: 010*(2 + 3) = 50" fails.
  if (std::sscanf(score.c_str(), "Score: %d*(%d + %d) = %d%c", &points, &zmt,
                  &itu, &result, &tail) != 4 ||
      score != "Score: " + std::to_string(points) + "*(" +
                   std::to_string(zmt) + " + " + std::to_string(itu) +
                   ") = " + std::to_string(result)) {
    return Fail(error, "has no score line");
  }
  table->points = points;
  table->zmtMults = zmt;
  table->ituMults = itu;
  table->score = result;
  // The credit line is taken as it stands, even when empty.
  table->credit = lines[totalLine + 3];
  return true;
}

}  // namespace zmtcup

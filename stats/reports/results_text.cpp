#include "reports/results_text.h"

#include <cstdio>

namespace stats {
namespace {

// "Участник" (participant), code page 1251.
const char kParticipant[] = "\xd3\xf7\xe0\xf1\xf2\xed\xe8\xea";

const char kCredit[] = "ZMT CUP contest module, Stats 1.0";

std::string Numbers(const char* label, int32_t qsos, int32_t points,
                    int32_t zmt, int32_t itu, int32_t cw, int32_t ssb) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "\t %i\t %i\t %i\t %i\t %i\t  %i\r\n",
                qsos, points, zmt, itu, cw, ssb);
  return std::string(label) + buffer;
}

}  // namespace

std::string ContestDateOfHeading(const std::string& dateTime) {
  constexpr std::size_t kMostChars = 10;
  const std::size_t blank = dateTime.find(' ');
  return dateTime.substr(0, blank < kMostChars ? blank : kMostChars);
}

std::string FormatResultsText(const std::string& contestDate,
                              const std::string& ownCall, const Tally& tally) {
  std::string text;
  text += "\t\tZMT CUP " + contestDate + " \r\n";
  text += "\t\t  " + std::string(kParticipant) + ": " + ownCall + "\r\n";
  text += "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n";
  for (const BandRow& row : tally.rows) {
    text += Numbers(row.band.c_str(), row.qsos, row.points, row.zmtMults,
                    row.ituMults, row.cwQsos, row.ssbQsos);
  }
  const TallyTotals& t = tally.totals;
  text += Numbers("Total", t.qsos, t.points, t.zmtMults, t.ituMults, t.cwQsos,
                  t.ssbQsos);
  char score[128];
  std::snprintf(score, sizeof score, "\r\nScore: %i*(%i + %i) = %i\r\n",
                t.points, t.zmtMults, t.ituMults, t.score);
  text += score;
  text += kCredit;
  return text;
}

std::string FormatClaimedScore(int32_t score) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%i", score);
  return buffer;
}

}  // namespace stats

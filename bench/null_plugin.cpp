// A plug-in that does nothing: zmtcup run with it measures everything but the
// module's own work (start, loading, reading the log, handing it over).

#include "stats_plugin.h"

extern "C" {

// Every entry point takes its arguments and ignores them, so a run through this plug-in costs only
// the calls themselves.
void STATS_CALL SetupSet0(void) {}

// Always returns 1 and touches none of its arguments; AddData0, RemoveData0, CheckCall0,
// IsValidExchg0 and GetExchgCount0 do the same.
int STATS_CALL ResetStats0(StatsText, int, StatsText, StatsDateTime*,
                           StatsDateTime*, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, int, int, int,
                           double, double, StatsText, StatsText, StatsText) {
  return 1;
}

int STATS_CALL AddData0(StatsText, StatsText, StatsDateTime*, StatsDateTime*,
                        StatsDateTime*, StatsDateTime*, unsigned, unsigned,
                        StatsText, StatsText, StatsText, StatsText, StatsText,
                        StatsText, StatsText, StatsText, StatsText, StatsText,
                        StatsText, StatsText, StatsText, StatsText, StatsText,
                        int, int, int, double, double, StatsText, StatsText,
                        StatsText, StatsText, StatsText) {
  return 1;
}

int STATS_CALL RemoveData0(StatsText, StatsText, StatsDateTime*,
                           StatsDateTime*, StatsDateTime*, StatsDateTime*,
                           unsigned, unsigned, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText,
                           StatsText, StatsText, StatsText, StatsText, int, int,
                           int, double, double, StatsText, StatsText,
                           StatsText, StatsText, StatsText) {
  return 1;
}

// The results text of an empty ledger, so the host reads a well-formed one.
const char* STATS_CALL GetResult0(int* score) {
  // The pointer is checked before the write, so a host may pass null when it wants only the text.
  if (score != nullptr) *score = 0;
  // A string literal, so the pointer stays valid for as long as the library is loaded.
  return "\t\tZMT CUP  \r\n\t\t  \xd3\xf7\xe0\xf1\xf2\xed\xe8\xea: \r\n"
         "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n"
         "Total\t 0\t 0\t 0\t 0\t 0\t  0\r\n\r\nScore: 0*(0 + 0) = 0\r\n"
         "null plug-in";
}

// The two char* buffers at the end are left exactly as the host passed them.
int STATS_CALL CheckCall0(StatsText, unsigned, unsigned, StatsText, StatsText,
                          StatsText, StatsText, StatsText, StatsText,
                          StatsText, StatsText, StatsText, StatsText,
                          StatsText, int, int, int, double, double, StatsText,
                          StatsText, StatsText, StatsText, StatsText,
                          StatsText, StatsText, char*, char*) {
  return 1;
}

int STATS_CALL IsValidExchg0(StatsText, StatsText, StatsText, StatsText, int,
                             int, int) {
  return 1;
}

int STATS_CALL GetExchgCount0(StatsText, StatsText, StatsText) { return 1; }

// One set only, numbered 0, which matches GetSetName below and the 0 suffix of every entry point.
int STATS_CALL GetNumberOfSets(void) { return 1; }

// Any set number other than 0 gets an empty name.
const char* STATS_CALL GetSetName(int set) { return set == 0 ? "null" : ""; }

}  // extern "C"

#ifndef TESTS_SETTINGS_SCORING_RUN_H_
#define TESTS_SETTINGS_SCORING_RUN_H_

#include <string>

#include "plugin.h"

namespace settings_test {

// The settings file that a Cancel run starts from: keys in mixed case, a
// section before and after ours, a two-line address, a soapbox that ends
// in a line break.
extern const char kStartingSettings[];
// The insert file of a Cancel run: two header lines of its own.
extern const char kInsertFile[];

// Writes `bytes` to `path` (folders must exist). False on failure.
bool WriteFile(const std::string& path, const std::string& bytes);
// The file's bytes; "<missing>" when it cannot be read.
std::string ReadFile(const std::string& path);

// Lays out the current directory as a logger's: a Plugins folder (unless
// `withPlugins` is false) with the call-history file.
void LayOutFolder(bool withPlugins);

// A reset of the own station QQ1ABC/P (zone 29, region MO).
void Reset(const Plugin& plugin, int cabrilloOnResult);

// Hands over the contacts of the run: five that the log keeps (4-, 5- and
// 4-digit kHz after truncation; CW, SSB, BPSK63, BPSK62; one at 59.5 s)
// and one in RTTY that it refuses.
void AddContacts(const Plugin& plugin);

// GetResult0: the results text; `score` receives the score argument.
std::string Result(const Plugin& plugin, int* score);

}  // namespace settings_test

#endif  // TESTS_SETTINGS_SCORING_RUN_H_

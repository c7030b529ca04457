#ifndef HOST_CLI_READING_MESSAGES_H_
#define HOST_CLI_READING_MESSAGES_H_

#include <string>
#include <vector>

namespace zmtcup {

// What reading the logs found, as a run tells it before scoring.
struct ReadingNews {
  std::vector<std::string> refused;   // records refused alone, with places
  std::vector<std::string> warnings;  // with places
  // Contacts without ITUZ handed over in zone 0: "LOG record 3 (CALL)".
  std::vector<std::string> zoneZero;
  std::string countryFile;  // the one used; empty: none
};

// The lines for standard error: every refused record, the warnings one
// line per kind (every one with `allWarnings`), and one line for the
// contacts in zone 0. Each begins "zmtcup: ".
std::vector<std::string> ReadingMessages(const ReadingNews& news,
                                         bool allWarnings);

// "LOG record 3 (CALL)" for a contact left in zone 0.
std::string ZoneZeroPlace(const std::string& log, std::size_t record,
                          const std::string& call);

}  // namespace zmtcup

#endif  // HOST_CLI_READING_MESSAGES_H_

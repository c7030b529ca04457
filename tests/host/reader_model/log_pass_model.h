#ifndef TESTS_HOST_READER_MODEL_LOG_PASS_MODEL_H_
#define TESTS_HOST_READER_MODEL_LOG_PASS_MODEL_H_

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adif_input_model.h"
#include "adif_reader_model.h"
#include "logs/own_station_in_log.h"
#include "logs/record_layout.h"
#include "plugin/contact.h"

namespace zmtcup {
namespace model {

// One record as the plain pass hands it over: the fields it keeps, the
// line of every field, the contact and the warnings.
struct LogEntry {
  std::size_t record = 0;
  std::size_t line = 0;
  AdifFields fields;
  std::map<std::string, std::size_t> fieldLines;
  Contact contact;
  std::vector<std::string> warnings;
};

// A pass over a log as zmtcup first made it: the plain reader keeps the
// fields the mapping and the own station read, every record is mapped from
// its map, and every fault is named "LOG: record 3 (line 17), field ...".
class LogPass {
 public:
  // Reads an open stream; the caller closes it.
  LogPass(std::FILE* stream, const std::string& shownName,
          const MappingRules& rules, bool strict);
  bool Next(LogEntry* entry, std::string* error);

 private:
  MappingRules rules_;
  std::string shownName_;
  AdifInput input_;
  std::unique_ptr<AdifReader> reader_;
};

// The own station as the plain pass found it: each value from the first
// record that gives it.
class OwnStationFinder {
 public:
  explicit OwnStationFinder(const MappingRules& rules);
  void Take(const AdifFields& record);
  LoggedOwnStation Found() const;

 private:
  std::string myRegionField_;
  std::string stationCallsign_, operator_, zone_, region_;
  bool hasRegion_ = false;
};

}  // namespace model
}  // namespace zmtcup

#endif  // TESTS_HOST_READER_MODEL_LOG_PASS_MODEL_H_

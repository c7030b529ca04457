#ifndef TESTS_HOST_READER_TRANSCRIPTS_H_
#define TESTS_HOST_READER_TRANSCRIPTS_H_

// Everything the log reader hands over for a log, written out as text, from
// the fast reader and from its plain model (tests/host/reader_model), so
// that a test or a fuzzer can require the two to agree.

#include <cstddef>
#include <string>

#include "adif/adif_input.h"
#include "logs/record_layout.h"

namespace zmtcup {

// One way of reading a log, as a run of zmtcup would.
struct Reading {
  std::string regionField = "STATE";
  bool strict = false;
  std::size_t window = AdifInput::kDefaultWindow;
  bool texts = true;
  std::size_t failAfter = std::string::npos;

  MappingRules rules() const {
    MappingRules rules;
    rules.regionField = regionField;
    return rules;
  }
  std::string Name() const {
    return "region " + regionField + (strict ? ", strict" : "") +
           ", window " + std::to_string(window) + (texts ? "" : ", no texts") +
           (failAfter == std::string::npos
                ? ""
                : ", failing after " + std::to_string(failAfter));
  }
};

// A pass over `log` as `run` says, by the fast reader and by the model:
// records, fields, lines, contacts, warnings, the error and the own station.
std::string FastPass(const std::string& log, const Reading& run);
std::string ModelPass(const std::string& log, const Reading& run);

// The whole log kept field by field, and the header, by each reader.
std::string FastWhole(const std::string& log);
std::string ModelWhole(const std::string& log);

// The bytes of a log, shortened and escaped, for a message.
std::string Shown(const std::string& log);

}  // namespace zmtcup

#endif  // TESTS_HOST_READER_TRANSCRIPTS_H_

#ifndef HOST_ADIF_ADIF_ERROR_H_
#define HOST_ADIF_ADIF_ERROR_H_

#include <cstddef>
#include <string>

namespace zmtcup {

// Where and why a log could not be read, or what in it deserves a warning.
// `record` counts from 1; 0 means the header. `field` is empty when the
// fault is not inside a field.
struct AdifError {
  std::size_t record = 0;
  std::size_t line = 0;
  std::string field;
  std::string message;
};
using AdifWarning = AdifError;

// "record 3 (line 17), field FREQ": where a fault stands; "header (line
// 2)" before the first record, without ", field" outside a field.
std::string DescribePlace(std::size_t record, std::size_t line,
                          const std::string& field);

// "record 3 (line 17), field FREQ: ..." for messages.
std::string DescribeAdifError(const AdifError& error);

}  // namespace zmtcup

#endif  // HOST_ADIF_ADIF_ERROR_H_

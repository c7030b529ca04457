#include "adif_error.h"

namespace zmtcup {

std::string DescribeAdifError(const AdifError& error) {
  std::string text = error.record == 0
                         ? std::string("header")
                         : "record " + std::to_string(error.record);
  text += " (line " + std::to_string(error.line) + ")";
  if (!error.field.empty()) text += ", field " + error.field;
  return text + ": " + error.message;
}

}  // namespace zmtcup

/*
 * Builds the text that locates ADIF faults and warnings: the header or a numbered record, the
 * line, and optionally a field, then appends the message after a colon.
 */
#include "adif/adif_error.h"

namespace zmtcup {

std::string DescribePlace(std::size_t record, std::size_t line,
                          const std::string& field) {
  std::string text =
      record == 0 ? std::string("header") : "record " + std::to_string(record);
  text += " (line " + std::to_string(line) + ")";
  if (!field.empty()) text += ", field " + field;
  return text;
}

std::string DescribeAdifError(const AdifError& error) {
  return DescribePlace(error.record, error.line, error.field) + ": " +
         error.message;
}

}  // namespace zmtcup

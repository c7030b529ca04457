#include "log_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zmtcup {

bool LoadLog(const std::string& path, const MappingRules& rules, LoadedLog* log,
             std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  if (in.bad()) {
    *error = path + ": cannot be read";
    return false;
  }
  AdifError adifError;
  if (!ReadAdif(bytes, &log->adif, &adifError)) {
    *error = path + ": " + DescribeAdifError(adifError);
    return false;
  }
  log->contacts.clear();
  for (std::size_t i = 0; i < log->adif.records.size(); ++i) {
    Contact contact;
    FieldFault fault;
    if (!MapRecord(log->adif.records[i], rules, &contact, &fault)) {
      *error = path + ": record " + std::to_string(i + 1) + ", field " +
               fault.field + ": " + fault.message;
      return false;
    }
    log->contacts.push_back(contact);
  }
  return true;
}

}  // namespace zmtcup

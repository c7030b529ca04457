#ifndef HOST_LOG_FILE_H_
#define HOST_LOG_FILE_H_

#include <string>
#include <vector>

#include "adif_reader.h"
#include "contact.h"
#include "contact_mapping.h"

namespace zmtcup {

struct LoadedLog {
  AdifLog adif;
  std::vector<Contact> contacts;  // one per record, in log order
};

// Reads an ADI log and maps every record. On failure returns false with a
// message that names the file and, for a malformed log, the record number,
// line and field: "LOG.adi: record 3 (line 17), field FREQ: ...".
bool LoadLog(const std::string& path, const MappingRules& rules, LoadedLog* log,
             std::string* error);

}  // namespace zmtcup

#endif  // HOST_LOG_FILE_H_

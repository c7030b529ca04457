#ifndef TESTS_HOST_READER_MODEL_MAPPING_MODEL_H_
#define TESTS_HOST_READER_MODEL_MAPPING_MODEL_H_

#include <cstdint>
#include <string>
#include <vector>

#include "adif_reader_model.h"
#include "logs/contact_mapping.h"
#include "logs/record_layout.h"
#include "plugin/contact.h"

namespace zmtcup {
namespace model {

// The mapping of a record kept in a map, field by field; the texts and the
// rules for each value are the fast mapping's own (contact_mapping.h,
// logger_names.h, ole_days.h).
bool MapRecord(const AdifFields& record, const MappingRules& rules,
               Contact* contact, FieldFault* fault,
               std::vector<FieldFault>* warnings = nullptr);
bool MappingReads(const std::string& field, const MappingRules& rules);
std::string FieldWithControlCharacter(const AdifFields& record,
                                      const MappingRules& rules,
                                      unsigned char* byte);

}  // namespace model
}  // namespace zmtcup

#endif  // TESTS_HOST_READER_MODEL_MAPPING_MODEL_H_

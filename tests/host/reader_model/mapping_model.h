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

// The mapping of a record kept in a map, field by field; the texts and
// rules are the same as the fast mapping's (MappingRules, FieldFault).
bool MapRecord(const AdifFields& record, const MappingRules& rules,
               Contact* contact, FieldFault* fault,
               std::vector<FieldFault>* warnings = nullptr);
bool MappingReads(const std::string& field, const MappingRules& rules);
std::string FieldWithControlCharacter(const AdifFields& record,
                                      const MappingRules& rules,
                                      unsigned char* byte);
int ControlCharacterIn(const std::string& text);
bool ParseFrequencyHz(const std::string& mhz, uint32_t* hz);
bool ParseZone(const std::string& text, int32_t* zone);

}  // namespace model
}  // namespace zmtcup

#endif  // TESTS_HOST_READER_MODEL_MAPPING_MODEL_H_

#ifndef HOST_CONTACT_MAPPING_H_
#define HOST_CONTACT_MAPPING_H_

#include <cstdint>
#include <string>
#include <vector>

#include "adif_reader.h"
#include "contact.h"

namespace zmtcup {

struct MappingRules {
  // The ADIF field that holds the worked station's region.
  std::string regionField = "STATE";
};

// A field whose value cannot be handed to the plug-in, or one whose
// absence is worth a warning.
struct FieldFault {
  std::string field;
  std::string message;
};

// Maps one ADIF record to the arguments of AddData0:
//   CALL (upper case) -> call; QSO_DATE + TIME_ON -> the date-time value
//   (null without QSO_DATE); FREQ (MHz) -> Hz; MODE/SUBMODE -> LoggerMode;
//   RST_SENT, RST_RCVD -> reports; STX_STRING, else STX -> exchange sent;
//   SRX_STRING, else SRX -> exchange received; ITUZ -> zone (0 when
//   missing); the region field -> region; BAND -> LoggerBand, or the band
//   of FREQ when BAND is missing.
// A record with BAND and no FREQ passes the band's lower edge; a record
// without QSO_DATE, or with it and without TIME_ON, passes as said above.
// Each of these adds a warning to `warnings` (when given).
// Returns false with the field at fault when a value is not of its type.
bool MapRecord(const AdifFields& record, const MappingRules& rules,
               Contact* contact, FieldFault* fault,
               std::vector<FieldFault>* warnings = nullptr);

// True for the fields MapRecord reads (upper-case names), so that a reader
// need keep no others.
bool MappingReads(const std::string& field, const MappingRules& rules);

// The fields whose values stand on one line of the plug-in's reports and
// Cabrillo log: a control character in one of them would break that line.
// Returns the first such field of `record` holding one (empty when none);
// `byte` receives the character.
std::string FieldWithControlCharacter(const AdifFields& record,
                                      const MappingRules& rules,
                                      unsigned char* byte);

// The first control character of a text (below 0x20, or 0x7F); -1 when none.
int ControlCharacterIn(const std::string& text);

// "14.0255" -> 14025500. Digits with at most one decimal point; digits
// past the Hz are dropped. False for anything else or more than
// 4294.967295 MHz (the logger's frequency is an unsigned 32-bit Hz count).
bool ParseFrequencyHz(const std::string& mhz, uint32_t* hz);

// An ITU zone: an optional minus and one to three digits.
bool ParseZone(const std::string& text, int32_t* zone);

}  // namespace zmtcup

#endif  // HOST_CONTACT_MAPPING_H_

#ifndef HOST_CONTACT_MAPPING_H_
#define HOST_CONTACT_MAPPING_H_

#include <cstdint>
#include <string>

#include "adif_reader.h"
#include "contact.h"

namespace zmtcup {

struct MappingRules {
  // The ADIF field that holds the worked station's region.
  std::string regionField = "STATE";
};

// A field whose value cannot be handed to the plug-in.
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
// Returns false with the field at fault when a value is not of its type.
bool MapRecord(const AdifFields& record, const MappingRules& rules,
               Contact* contact, FieldFault* fault);

// "14.0255" -> 14025500. Digits with at most one decimal point; digits
// past the Hz are dropped. False for anything else or more than
// 4294.967295 MHz (the logger's frequency is an unsigned 32-bit Hz count).
bool ParseFrequencyHz(const std::string& mhz, uint32_t* hz);

// An ITU zone: an optional minus and one to three digits.
bool ParseZone(const std::string& text, int32_t* zone);

}  // namespace zmtcup

#endif  // HOST_CONTACT_MAPPING_H_

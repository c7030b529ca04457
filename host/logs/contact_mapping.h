#ifndef HOST_LOGS_CONTACT_MAPPING_H_
#define HOST_LOGS_CONTACT_MAPPING_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adif/adif_record.h"
#include "logs/record_layout.h"
#include "plugin/contact.h"

namespace zmtcup {

// A field whose value cannot be handed to the plug-in, or one whose
// absence is worth a warning.
struct FieldFault {
  std::string field;
  std::string message;
};

// A contact mapped from a record. Its texts are views of the record's
// values, or of the texts the mapping makes itself (the call in upper case,
// the logger's mode and band), which are kept here from one record to the
// next: valid until the record is read on or another is mapped.
// Where a contact's ITU zone came from.
enum class ZoneFrom { kItuzField, kCountryFile, kNowhere };

struct MappedContact {
  ContactView contact;
  ZoneFrom zoneFrom = ZoneFrom::kItuzField;
  std::string call;
  std::string mode;
  std::string band;
};

// Maps one ADIF record to the arguments of AddData0:
//   CALL (upper case) -> call; QSO_DATE + TIME_ON -> the date-time value
//   (null without QSO_DATE); FREQ (MHz) -> Hz; MODE/SUBMODE -> LoggerMode;
//   RST_SENT, RST_RCVD -> reports; STX_STRING, else STX -> exchange sent;
//   SRX_STRING, else SRX -> exchange received; ITUZ -> zone (else the
//   layout's country file's zone of the call, else 0); the region field
//   -> region; BAND -> LoggerBand, or the band
//   of FREQ when BAND is missing.
// A record with BAND and no FREQ passes the band's lower edge; a record
// without QSO_DATE, or with it and without TIME_ON, passes as said above.
// Each of these adds a warning to `warnings` (when given).
// Returns false with the field at fault when a value is not of its type;
// `mapped` is then left as it was. Without `texts` the contact's texts are
// left empty (for a pass that checks the log and takes its dates only).
bool MapRecord(const AdifRecord& record, const RecordLayout& layout,
               MappedContact* mapped, FieldFault* fault,
               std::vector<FieldFault>* warnings = nullptr,
               bool texts = true);

// The fields whose values stand on one line of the plug-in's reports and
// Cabrillo log: a control character in one of them would break that line.
// Returns the slot of the first such field of `record` holding one, in the
// order of their names (AdifFieldSet::kNone when none); `byte` receives the
// character.
std::size_t FieldWithControlCharacter(const AdifRecord& record,
                                      const RecordLayout& layout,
                                      unsigned char* byte);

// With the layout's refuseRecords: the single-line fields whose values end
// in line breaks or blanks, which the mapping drops, each with a warning.
void WarnTrailingBlanks(const AdifRecord& record, const RecordLayout& layout,
                        std::vector<FieldFault>* warnings);

// A value that ends with '<' and a tag name's first characters: its
// declared length took in the start of the next tag, and that field is
// lost. Returns the swallowed start ("<SRX_ST"), or empty.
std::string_view SwallowedTagStart(std::string_view value);

// The first control character of a text (below 0x20, or 0x7F); -1 when none.
inline int ControlCharacterIn(std::string_view text) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return byte;
  }
  return -1;
}

// "14.0255" -> 14025500. Digits with at most one decimal point; digits
// past the Hz are dropped. False for anything else or more than
// 4294.967295 MHz (the logger's frequency is an unsigned 32-bit Hz count).
bool ParseFrequencyHz(std::string_view mhz, uint32_t* hz);

// An ITU zone: an optional minus and one to three digits.
bool ParseZone(std::string_view text, int32_t* zone);

}  // namespace zmtcup

#endif  // HOST_LOGS_CONTACT_MAPPING_H_

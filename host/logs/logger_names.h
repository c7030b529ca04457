#ifndef HOST_LOGS_LOGGER_NAMES_H_
#define HOST_LOGS_LOGGER_NAMES_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace zmtcup {

// The logger's name for an ADIF mode and submode (compared without regard
// to case, as ADIF does): "CW"; "SSB" for SSB and its sidebands; "BPSK63"
// for PSK with the submode PSK63 (and the old mode PSK63). Any other mode
// passes through in upper case, its submode when it has one ("FT8", "PSK31"),
// and the plug-in decides whether it takes part.
std::string LoggerMode(std::string_view mode, std::string_view submode);

// The logger's band text for an ADIF band: metre bands lose their unit
// ("20m" -> "20", "1.25M" -> "1.25"); other bands ("70cm") pass in lower
// case.
std::string LoggerBand(std::string_view band);

// The ADIF band that holds a frequency, in the logger's form ("20" for
// 14 025 000 Hz); empty when the frequency lies in no amateur band.
std::string BandOfFrequency(uint32_t hz);

// The lower edge in Hz of an ADIF band ("20m" -> 14 000 000, without
// regard to case); 0 for a band the table does not hold.
uint32_t LowerEdgeOfBand(std::string_view band);

}  // namespace zmtcup

#endif  // HOST_LOGS_LOGGER_NAMES_H_

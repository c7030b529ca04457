// The simulated logs as the files a committee receives: ADIF, the
// plug-in's Cabrillo layout, and the members' call-history file.
#include <cstdio>

#include "report/civil_time.h"
#include "simulated_contest.h"

namespace zmtcup {
namespace sim {
namespace {

// Gives one ADIF field as "<NAME:length>value ", with the length taken from value.size() in bytes;
// Field("BAND", "20m") is "<BAND:3>20m ". The trailing space separates the fields of a record.
std::string Field(const char* name, const std::string& value) {
  return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" +
         value + " ";
}

}  // namespace

// The free text before the first field serves as the header comment, and the category field is
// written only when the station has one. Each contact becomes one record closed by <EOR>, and
// every record repeats the station's own call, zone and region.
std::string AdifText(const Contest& contest, const SimLog& log) {
  const Station& me = contest.stations[static_cast<std::size_t>(log.station)];
  std::string text = "Simulated ZMT CUP log\n" + Field("ADIF_VER", "3.1.4");
  if (!me.category.empty()) text += Field("CATEGORY_OPERATOR", me.category);
  text += "<EOH>\n";
  for (const Contact& c : log.contacts) {
    // A stamp of "2026-12-05 10:05" gives QSO_DATE 20261205 and TIME_ON 1005 through the
    // substrings below.
    const std::string stamp = report::FormatMinute(
        report::SecondsOfOleDays(c.days));  // "YYYY-MM-DD HH:MM"
    char mhz[32];
    // Whole megahertz, then the kilohertz remainder as three digits, with the hertz dropped:
    // 14025300 Hz is written "14.025".
    std::snprintf(mhz, sizeof mhz, "%u.%03u", c.frequencyHz / 1000000u,
                  c.frequencyHz / 1000u % 1000u);
    text += Field("STATION_CALLSIGN", me.call) +
            Field("MY_ITU_ZONE", std::to_string(me.zone)) +
            Field("MY_STATE", me.region) + Field("CALL", c.call) +
            Field("QSO_DATE", stamp.substr(0, 4) + stamp.substr(5, 2) +
                                  stamp.substr(8, 2)) +
            Field("TIME_ON", stamp.substr(11, 2) + stamp.substr(14, 2)) +
            Field("BAND", c.band + "m") + Field("FREQ", mhz);
    // BPSK63 goes out as MODE PSK with SUBMODE PSK63; every other mode is written as logged.
    if (c.mode == "BPSK63") {
      text += Field("MODE", "PSK") + Field("SUBMODE", "PSK63");
    } else {
      text += Field("MODE", c.mode);
    }
    text += Field("RST_SENT", c.rstSent) + Field("RST_RCVD", c.rstReceived) +
            Field("STX_STRING", c.exchSent) +
            Field("SRX_STRING", c.exchReceived) +
            Field("ITUZ", std::to_string(c.ituZone)) +
            Field("STATE", c.region) + "<EOR>\n";
  }
  return text;
}

std::string CabrilloText(const Contest& contest, const SimLog& log) {
  const Station& me = contest.stations[static_cast<std::size_t>(log.station)];
  // The CATEGORY-OPERATOR line is written even when the category is empty.
  std::string text =
      "START-OF-LOG: 3.0\r\nCONTEST: ZMT CUP\r\nCALLSIGN: " + me.call +
      "\r\nCATEGORY-OPERATOR: " + me.category + "\r\n";
  for (const Contact& c : log.contacts) {
    const std::string stamp =
        report::FormatMinute(report::SecondsOfOleDays(c.days));
    // In the Cabrillo mode column CW stays CW, SSB becomes PH, and any other mode becomes PM.
    const char* code = c.mode == "CW" ? "CW" : c.mode == "SSB" ? "PH" : "PM";
    char line[256];
    // The frequency is in whole kilohertz, width 5, and the stamp loses its colon ("2026-12-05
    // 1005"). Columns are padded to fixed widths, and snprintf cuts any line longer than the
    // buffer.
    std::snprintf(
        line, sizeof line, "QSO: %5u %2s %s %-13s %-3s %-6s %-13s %-3s %s\r\n",
        c.frequencyHz / 1000u, code,
        (stamp.substr(0, 10) + " " + stamp.substr(11, 2) + stamp.substr(14, 2))
            .c_str(),
        me.call.c_str(), c.rstSent.c_str(), c.exchSent.c_str(), c.call.c_str(),
        c.rstReceived.c_str(), c.exchReceived.c_str());
    text += line;
  }
  return text + "END-OF-LOG:\r\n";
}

// Non-members are skipped; members appear in station order.
std::string CallHistoryText(const Contest& contest) {
  std::string text;
  for (const Station& s : contest.stations)
    if (!s.member.empty()) text += s.call + "," + s.member + "\n";
  return text;
}

}  // namespace sim
}  // namespace zmtcup

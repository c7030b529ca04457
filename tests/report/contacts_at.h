#ifndef TESTS_REPORT_CONTACTS_AT_H_
#define TESTS_REPORT_CONTACTS_AT_H_

#include <string>

#include "plugin/contact.h"

namespace zmtcup {
namespace report {

// 2026-12-05 in the logger's days.
constexpr double kDay = 46361.0;

// A contact on 2026-12-05 at hour:minute, on 20 m or 40 m, sending 29.
inline Contact At(int hour, int minute, const std::string& call,
                  const std::string& band, const std::string& mode, int zone,
                  const std::string& region,
                  const std::string& received = "29") {
  Contact c;
  c.call = call;
  c.hasTime = true;
  c.days = kDay + (hour * 60 + minute) / 1440.0;
  c.frequencyHz = band == "20" ? 14025000u : 7025000u;
  c.mode = mode;
  c.rstSent = c.rstReceived = "599";
  c.exchSent = "29";
  c.exchReceived = received;
  c.ituZone = zone;
  c.region = region;
  c.band = band;
  return c;
}

}  // namespace report
}  // namespace zmtcup

#endif  // TESTS_REPORT_CONTACTS_AT_H_

#ifndef HOST_CONTACT_H_
#define HOST_CONTACT_H_

#include <cstdint>
#include <string>

namespace zmtcup {

// One contact in the logger's terms: what AddData0 receives for it.
struct Contact {
  std::string call;
  // False when the record has no date: the value is then passed as null.
  bool hasTime = false;
  double days = 0.0;  // OLE Automation date
  uint32_t frequencyHz = 0;
  std::string mode;
  std::string rstSent;
  std::string rstReceived;
  std::string exchSent;
  std::string exchReceived;
  int32_t ituZone = 0;
  std::string region;
  std::string band;
};

// The own station of a scoring run: what ResetStats0 receives.
struct OwnStation {
  std::string call;
  int32_t zone = 0;
  std::string region;
  bool hasDate = false;
  double contestStart = 0.0;  // OLE Automation date
};

}  // namespace zmtcup

#endif  // HOST_CONTACT_H_

#ifndef HOST_PLUGIN_CONTACT_H_
#define HOST_PLUGIN_CONTACT_H_

#include <cstdint>
#include <string>
#include <string_view>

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

// The same contact with its texts seen where others keep them: what a pass
// over a log hands over (valid until its next record) and what a call of
// the plug-in copies from.
struct ContactView {
  std::string_view call;
  bool hasTime = false;
  double days = 0.0;
  uint32_t frequencyHz = 0;
  std::string_view mode;
  std::string_view rstSent;
  std::string_view rstReceived;
  std::string_view exchSent;
  std::string_view exchReceived;
  int32_t ituZone = 0;
  std::string_view region;
  std::string_view band;
};

inline ContactView ViewOf(const Contact& c) {
  ContactView view;
  view.call = c.call;
  view.hasTime = c.hasTime;
  view.days = c.days;
  view.frequencyHz = c.frequencyHz;
  view.mode = c.mode;
  view.rstSent = c.rstSent;
  view.rstReceived = c.rstReceived;
  view.exchSent = c.exchSent;
  view.exchReceived = c.exchReceived;
  view.ituZone = c.ituZone;
  view.region = c.region;
  view.band = c.band;
  return view;
}

// A contact of its own, for keeping beyond the record it was read from.
inline Contact CopyOf(const ContactView& v) {
  Contact c;
  c.call = std::string(v.call);
  c.hasTime = v.hasTime;
  c.days = v.days;
  c.frequencyHz = v.frequencyHz;
  c.mode = std::string(v.mode);
  c.rstSent = std::string(v.rstSent);
  c.rstReceived = std::string(v.rstReceived);
  c.exchSent = std::string(v.exchSent);
  c.exchReceived = std::string(v.exchReceived);
  c.ituZone = v.ituZone;
  c.region = std::string(v.region);
  c.band = std::string(v.band);
  return c;
}

// The own station of a scoring run: what ResetStats0 receives.
struct OwnStation {
  std::string call;
  int32_t zone = 0;
  std::string region;
  bool hasDate = false;
  double contestStart = 0.0;  // OLE Automation date
};

}  // namespace zmtcup

#endif  // HOST_PLUGIN_CONTACT_H_

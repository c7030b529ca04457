#ifndef TESTS_REFERENCE_REFERENCE_MODEL_H_
#define TESTS_REFERENCE_REFERENCE_MODEL_H_

// A plain model of the module's scoring, written straight from its rules
// with no index and no cache: the ledger is scanned from the start for every
// question, the call-history file is opened and read for every lookup, the
// tally scans the ledger once per band. Tests run the real module and this
// model side by side and require the same answers, texts and messages.

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

// What AddData0 and RemoveData0 read of a contact.
struct Contact {
  std::string stationCall;
  std::string call;
  double days = 0.0;
  int32_t status = 2;  // 0 valid, 1 invalid, 2 null
  uint32_t frequencyHz = 0;
  std::string mode;
  std::string rstSent;
  std::string rstReceived;
  std::string exchSent;
  std::string exchReceived;
  std::string auxText;
  int32_t ituZone = 0;
  std::string region;
  std::string band;
};

struct CheckAnswer {
  int result = 0;
  // The bytes written into the host's buffers, terminator excluded; unset
  // when the module leaves the buffer untouched.
  bool expectedWritten = false;
  std::string expected;
  bool alertWritten = false;
  std::string alert;
};

class Model {
 public:
  // `historyPath` names the call-history file in native form.
  explicit Model(std::string historyPath);

  // `contestDate` is the text the heading shows (the module takes it from
  // the platform's rendering of the reset's date).
  void Reset(const std::string& ownCall, int32_t ownZone,
             const std::string& ownRegion, const std::string& contestDate);
  int Add(const Contact& contact);
  int Remove(const Contact& contact);
  // The results text and the score handed back (no Cabrillo export).
  std::string Result(int* score);
  CheckAnswer Check(const std::string& call, const std::string& mode,
                    int32_t ituZone, const std::string& band);

  // Missing-file messages shown so far.
  int messages() const { return messages_; }
  std::size_t records() const { return ledger_.size(); }

 private:
  struct Record {
    std::string call, auxText, region, band, mode, rstReceived, rstSent,
        exchReceived, exchSent, memberKey;
    int32_t freqKhz = 0;
    int32_t ituZone = 0;
    double days = 0.0;
    int32_t status = 2;
  };

  bool Lookup(const std::string& call);
  static bool Identical(const Record& a, const Record& b);

  std::string historyPath_;
  std::string historyValue_;
  int messages_ = 0;
  std::vector<Record> ledger_;
  std::vector<std::string> bandList_;
  std::string ownCall_;
  int32_t ownZone_ = 0;
  std::string ownRegion_;
  std::string contestDate_;
};

}  // namespace reference

#endif  // TESTS_REFERENCE_REFERENCE_MODEL_H_

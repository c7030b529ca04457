/*
 * Implements the reference model. Reset stores the own station and clears the ledger and band
 * list, and Add filters contacts and stores them. Remove drops the first matching record, and
 * Result sorts the bands and tallies the ledger into the heading, band rows, totals and score.
 * Check tells a duplicate from a new multiplier. Every membership question reopens the
 * call-history file through Lookup, which leaves the matched value in historyValue_ for its caller
 * and counts a message whenever the file cannot be opened. Sums are kept in 64 bits, then wrapped
 * to 32.
 */
#include "reference_model.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace reference {
namespace {

const char kMemberAlert[] =  // "Новый мульт ! Член ZMT !"
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xd7\xeb\xe5\xed ZMT !";
const char kZoneAlert[] =  // "Новый мульт ! Новая ITU зона !"
    "\xcd\xee\xe2\xfb\xe9 \xec\xf3\xeb\xfc\xf2 ! \xcd\xee\xe2\xe0\xff ITU "
    "\xe7\xee\xed\xe0 !";

// Only these four mode texts count; Add refuses anything else, such as RTTY or PSK.
bool IsContestMode(const std::string& mode) {
  return mode == "CW" || mode == "SSB" || mode == "BPSK63" ||
         mode == "BPSK62";
}

// fgets on a file opened in text mode by the Windows C runtime: at most 19
// characters, stopping after a line feed; CR LF reads as LF; Ctrl-Z ends the
// file for good.
bool ReadChunk(std::FILE* file, bool* ended, char chunk[20],
               std::size_t* length) {
  // At most 19 characters plus the NUL fill the 20-byte chunk, so a long line is split and its
  // rest is matched against the call as a chunk of its own.
  std::size_t n = 0;
  while (n < 19 && !*ended) {
    int c = std::fgetc(file);
    // `ended` stays set, so after a Ctrl-Z later calls read nothing even if bytes follow.
    if (c == EOF || c == 0x1a) {
      *ended = true;
      break;
    }
    // A lone CR is kept as data and the byte after it is pushed back; a CR at the end of the file
    // stays a CR.
    if (c == '\r') {
      const int after = std::fgetc(file);
      if (after == '\n') {
        c = '\n';
      } else if (after != EOF) {
        std::ungetc(after, file);
      }
    }
    chunk[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  chunk[n] = '\0';
  *length = n;
  return n > 0;
}

// Keeps the low 32 bits as a signed value: 2^31 becomes -2147483648.
int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Left-pads with '0' to 20 characters so bands compare by numeric length first: "160" sorts above
// "40", which a plain text comparison would reverse.
std::string Padded(const std::string& band) {
  return band.size() >= 20 ? band : std::string(20 - band.size(), '0') + band;
}

}  // namespace

Model::Model(std::string historyPath) : historyPath_(std::move(historyPath)) {}

bool Model::Lookup(const std::string& call) {
  struct stat st;
  std::FILE* file = nullptr;
  // Only a regular file is opened; a folder of that name counts as missing.
  if (stat(historyPath_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    file = std::fopen(historyPath_.c_str(), "rb");
  }
  if (file == nullptr) {
    // One message per failed lookup, so a missing file adds one for every question that asks.
    ++messages_;
    return false;
  }
  bool found = false;
  // An empty call matches nothing, though the file is still opened and a missing file still
  // counts.
  if (!call.empty()) {
    char chunk[20];
    std::size_t length;
    bool ended = false;
    while (ReadChunk(file, &ended, chunk, &length)) {
      // The chunk is a C text: it ends at its first NUL.
      if (std::strncmp(chunk, call.c_str(), call.size()) != 0 ||
          std::strlen(chunk) < call.size()) {
        continue;
      }
      // The value runs from past the first run of commas to the next comma, within this chunk
      // only. "QQ1AB,,123,x" gives "123", a line feed ending the chunk stays in the value, and no
      // comma gives an empty value that still counts as found.
      const char* comma = std::strchr(chunk, ',');
      std::string value;
      if (comma != nullptr) {
        const char* begin = comma;
        while (*begin == ',') ++begin;
        const char* end = std::strchr(begin, ',');
        value.assign(begin, end ? end - begin : std::strlen(begin));
      }
      // Replaced only on a match, so callers read historyValue_ right after a true Lookup.
      historyValue_ = value;
      found = true;
      break;
    }
  }
  std::fclose(file);
  return found;
}

bool Model::Identical(const Record& a, const Record& b) {
  return a.call == b.call && a.auxText == b.auxText && a.region == b.region &&
         a.band == b.band && a.mode == b.mode &&
         a.rstReceived == b.rstReceived && a.rstSent == b.rstSent &&
         a.exchReceived == b.exchReceived && a.exchSent == b.exchSent &&
         a.memberKey == b.memberKey && a.freqKhz == b.freqKhz &&
         a.ituZone == b.ituZone && a.days == b.days && a.status == b.status;
}

void Model::Reset(const std::string& ownCall, int32_t ownZone,
                  const std::string& ownRegion,
                  const std::string& contestDate) {
  // The message count and the last history value survive a reset.
  ledger_.clear();
  bandList_.clear();
  ownCall_ = ownCall;
  ownZone_ = ownZone;
  ownRegion_ = ownRegion;
  contestDate_ = contestDate;
}

int Model::Add(const Contact& c) {
  // Refused contacts return 0 and leave no trace. An accepted one returns 1 even when an identical
  // record is already stored, and its band joins bandList_ before that check.
  if (!IsContestMode(c.mode)) return 0;
  if (c.exchReceived.empty() || c.exchSent.empty()) return 0;
  bool known = false;
  for (const std::string& band : bandList_) known = known || band == c.band;
  if (!known) bandList_.push_back(c.band);
  Record r;
  r.call = c.call;
  r.auxText = c.auxText;
  r.region = c.region;
  r.band = c.band;
  r.mode = c.mode;
  r.rstReceived = c.rstReceived;
  r.rstSent = c.rstSent;
  r.exchReceived = c.exchReceived;
  r.exchSent = c.exchSent;
  // The member key is fixed at add time; Result looks the call up again for points but counts ZMT
  // multipliers from this stored key.
  if (Lookup(c.call)) r.memberKey = historyValue_;
  // Truncated to whole kHz: 14025999 Hz gives 14025.
  r.freqKhz = static_cast<int32_t>(c.frequencyHz / 1000);
  r.ituZone = c.ituZone;
  r.days = c.days;
  r.status = c.status;
  for (const Record& stored : ledger_) {
    if (Identical(stored, r)) return 1;
  }
  ledger_.push_back(r);
  return 1;
}

int Model::Remove(const Contact& c) {
  // The mode is not checked here. The first record with the same call, mode and band is erased,
  // and 1 comes back whether one was found or not; the band stays listed.
  if (c.exchReceived.empty() || c.exchSent.empty()) return 0;
  for (std::size_t i = 0; i < ledger_.size(); ++i) {
    const Record& r = ledger_[i];
    if (r.call == c.call && r.mode == c.mode && r.band == c.band) {
      ledger_.erase(ledger_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return 1;
}

std::string Model::Result(int* score) {
  // Sorts in place, largest padded text first, so bandList_ keeps this order afterwards.
  for (std::size_t i = 0; i + 1 < bandList_.size(); ++i) {
    for (std::size_t j = i + 1; j < bandList_.size(); ++j) {
      if (Padded(bandList_[i]) < Padded(bandList_[j])) {
        std::swap(bandList_[i], bandList_[j]);
      }
    }
  }
  std::string text = "\t\tZMT CUP " + contestDate_ + " \r\n";
  // "Участник"
  text += "\t\t  \xd3\xf7\xe0\xf1\xf2\xed\xe8\xea: " + ownCall_ + "\r\n";
  text += "\tQSOs\tPoints\tZMT\tITU \tCW \tSSB\t\r\n";
  int64_t points = 0, zmt = 0, itu = 0, cw = 0, ssb = 0;
  char line[256];
  for (const std::string& band : bandList_) {
    int32_t qsos = 0, rowCw = 0, rowSsb = 0;
    int64_t rowPoints = 0;
    std::set<std::string> members;
    std::set<int> zones;
    for (const Record& r : ledger_) {
      // Records with an empty call are left out of the band rows but still counted in the Total
      // QSOs, which uses ledger_.size().
      if (r.band != band || r.call.empty()) continue;
      ++qsos;
      // First match wins: club member 1, own zone 1, own region 3, otherwise 5. QQ3EF in zone 30,
      // region MA, scores 3 for own station zone 29, region MA.
      if (Lookup(r.call)) {
        rowPoints += 1;
      } else if (r.ituZone == ownZone_) {
        rowPoints += 1;
      } else if (r.region == ownRegion_) {
        rowPoints += 3;
      } else {
        rowPoints += 5;
      }
      if (r.mode == "CW") ++rowCw;
      if (r.mode == "SSB") ++rowSsb;
      if (!r.memberKey.empty()) members.insert(r.memberKey);
      // Zones count by their low byte, so zones 285 and 29 fall together.
      zones.insert(static_cast<int>(static_cast<uint32_t>(r.ituZone) & 0xff));
    }
    const int32_t rowPointsWrapped = Wrap(rowPoints);
    std::snprintf(line, sizeof line, "\t %i\t %i\t %i\t %i\t %i\t  %i\r\n",
                  qsos, rowPointsWrapped, static_cast<int>(members.size()),
                  static_cast<int>(zones.size()), rowCw, rowSsb);
    text += band + line;
    points += rowPointsWrapped;
    zmt += static_cast<int64_t>(members.size());
    itu += static_cast<int64_t>(zones.size());
    cw += rowCw;
    ssb += rowSsb;
  }
  const int32_t totalPoints = Wrap(points), totalZmt = Wrap(zmt),
                totalItu = Wrap(itu);
  // Score is points times (ZMT + ITU), each step wrapped: 10 * (1 + 4) = 50.
  const int32_t total =
      Wrap(static_cast<int64_t>(totalPoints) *
           Wrap(static_cast<int64_t>(totalZmt) + totalItu));
  std::snprintf(line, sizeof line, "Total\t %i\t %i\t %i\t %i\t %i\t  %i\r\n",
                Wrap(static_cast<int64_t>(ledger_.size())), totalPoints,
                totalZmt, totalItu, Wrap(cw), Wrap(ssb));
  text += line;
  std::snprintf(line, sizeof line, "\r\nScore: %i*(%i + %i) = %i\r\n",
                totalPoints, totalZmt, totalItu, total);
  text += line;
  // No line break follows the credit line.
  text += "ZMT CUP contest module, Stats 1.0";
  *score = total;
  return text;
}

CheckAnswer Model::Check(const std::string& call, const std::string& mode,
                         int32_t ituZone, const std::string& band) {
  CheckAnswer answer;
  for (const Record& r : ledger_) {
    // Same call, band and mode already stored: result 0 and neither buffer written.
    if (r.call == call && r.band == band && r.mode == mode) return answer;
  }
  answer.result = 1;
  const std::string zoneText = std::to_string(ituZone);
  // A member gives 2 with the member alert only if no record on this band carries the same member
  // key; otherwise 1.
  if (Lookup(call)) {
    bool worked = false;
    for (const Record& r : ledger_) {
      worked = worked || (r.band == band && r.memberKey == historyValue_);
    }
    if (!worked) {
      answer.result = 2;
      answer.alertWritten = true;
      answer.alert = kMemberAlert;
    }
  } else {
    bool worked = false;
    for (const Record& r : ledger_) {
      worked = worked || (r.band == band && r.ituZone == ituZone);
    }
    if (!worked) {
      // An empty call gives 0 and no buffers in an unworked zone, but 1 with the zone text in a
      // worked one.
      if (call.empty()) {
        answer.result = 0;
        return answer;
      }
      answer.result = 2;
      answer.alertWritten = true;
      answer.alert = kZoneAlert;
    }
  }
  answer.expectedWritten = true;
  // Cut to 17 bytes. For a member, the history value replaces the zone text, so a second lookup
  // runs, and a missing file counts a second message.
  answer.expected = zoneText.substr(0, 17);
  if (Lookup(call)) answer.expected = historyValue_.substr(0, 17);
  return answer;
}

}  // namespace reference

// Our own reader: the committee's Cabrillo logs come in the plug-in's own
// QSO column layout, whose widths are minimums that no general reader
// knows.
#include "logs/cabrillo_reader.h"

#include <algorithm>
#include <cctype>

#include "adif/adif_error.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// Walks the fields of a QSO line written with minimum widths: a field is
// its first `width` columns and whatever follows up to the next blank; one
// blank separates it from the next field.
class ColumnWalk {
 public:
  ColumnWalk(const std::string& line, std::size_t start)
      : line_(line), pos_(start) {}

  std::string Take(std::size_t width) {
    if (pos_ >= line_.size()) return std::string();
    std::size_t end = std::min(pos_ + width, line_.size());
    while (end < line_.size() && !IsBlank(line_[end])) ++end;
    const std::string value = TrimmedOf(line_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return value;
  }
  bool AtBlank() const { return pos_ < line_.size() && IsBlank(line_[pos_]); }
  void Skip() { ++pos_; }
  std::string Rest() {
    const std::string rest =
        pos_ < line_.size() ? TrimmedOf(line_.substr(pos_)) : std::string();
    pos_ = line_.size();
    return rest;
  }

 private:
  const std::string& line_;
  std::size_t pos_;
};

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

struct QsoFault {
  std::string field;
  std::string message;
};

bool SplitQso(const std::string& body, CabrilloQso* q, QsoFault* fault) {
  // A line of ten blank-free fields reads the same by either rule; tokens
  // also take lines of other programs that put one blank between fields.
  const std::vector<std::string> tokens = Tokens(body);
  std::string freq, date;
  if (tokens.size() == 10) {
    freq = tokens[0];
    q->mode = tokens[1];
    date = tokens[2];
    q->time = tokens[3];
    q->ownCall = tokens[4];
    q->rstSent = tokens[5];
    q->exchSent = tokens[6];
    q->call = tokens[7];
    q->rstReceived = tokens[8];
    q->exchReceived = tokens[9];
  } else {
    // Empty reports or an empty date leave only the columns to go by.
    ColumnWalk walk(body, 0);
    freq = walk.Take(5);
    q->mode = walk.Take(2);
    if (walk.AtBlank()) {
      walk.Skip();
    } else {
      date = walk.Take(10);
      q->time = walk.Take(4);
    }
    q->ownCall = walk.Take(13);
    q->rstSent = walk.Take(3);
    q->exchSent = walk.Take(6);
    q->call = walk.Take(13);
    q->rstReceived = walk.Take(3);
    q->exchReceived = walk.Rest();
  }
  if (!AllDigits(freq) || freq.size() > 7) {
    *fault = {"FREQ", "not a frequency in kHz"};
    return false;
  }
  q->frequencyKhz = static_cast<uint32_t>(std::stoul(freq));
  if (q->mode.empty()) {
    *fault = {"MODE", "missing"};
    return false;
  }
  // A line cut short leaves its last columns empty; read as a contact it
  // would score a call that nobody logged.
  if (q->ownCall.empty() || q->call.empty()) {
    *fault = {"CALL", "a QSO line needs the own call and the worked call"};
    return false;
  }
  if (!date.empty()) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' ||
        !AllDigits(date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2))) {
      *fault = {"DATE", "not a date YYYY-MM-DD"};
      return false;
    }
    q->date = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
    if (q->time.size() != 4 || !AllDigits(q->time)) {
      *fault = {"TIME", "not a time HHMM"};
      return false;
    }
  }
  return true;
}

bool Fail(CabrilloError* error, std::size_t record, std::size_t line,
          const std::string& field, const std::string& message) {
  error->record = record;
  error->line = line;
  error->field = field;
  error->message = message;
  return false;
}

}  // namespace

bool LooksLikeCabrillo(const std::string& bytes) {
  std::size_t i = TextStart(bytes);
  while (i < bytes.size() &&
         (IsBlank(bytes[i]) || bytes[i] == '\r' || bytes[i] == '\n'))
    ++i;
  return UpperCopy(bytes.substr(i, 13)) == "START-OF-LOG:";
}

bool ReadCabrillo(const std::string& bytes, CabrilloLog* log,
                  CabrilloError* error) {
  *log = CabrilloLog();
  std::size_t start = TextStart(bytes);
  std::size_t lineNumber = 0;
  bool started = false;
  std::string line;
  while (NextLine(bytes, &start, &line)) {
    ++lineNumber;
    if (TrimmedOf(line).empty()) continue;

    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      return Fail(error, 0, lineNumber, "", "not a Cabrillo line (TAG: value)");
    }
    const std::string tag = UpperCopy(TrimmedOf(line.substr(0, colon)));
    const std::string value = line.substr(colon + 1);
    if (!started) {
      if (tag != "START-OF-LOG")
        return Fail(error, 0, lineNumber, "",
                    "does not begin with START-OF-LOG:");
      started = true;
      continue;
    }
    if (tag == "END-OF-LOG") return true;
    if (tag == "X-QSO") continue;
    if (tag != "QSO") {
      const auto placed = log->header.emplace(tag, TrimmedOf(value));
      if (!placed.second && (tag == "ADDRESS" || tag == "SOAPBOX"))
        placed.first->second += "\r\n" + TrimmedOf(value);
      continue;
    }
    const std::size_t record = log->qsos.size() + 1;
    // The value begins after "QSO:" and its one blank.
    const std::string body =
        !value.empty() && value[0] == ' ' ? value.substr(1) : value;
    CabrilloQso qso;
    QsoFault fault;
    if (!SplitQso(body, &qso, &fault))
      return Fail(error, record, lineNumber, fault.field, fault.message);
    qso.line = lineNumber;
    log->qsos.push_back(qso);
  }
  if (!started) return Fail(error, 0, lineNumber, "", "empty file");
  return Fail(error, 0, lineNumber, "", "no END-OF-LOG: line");
}

std::string DescribeCabrilloError(const CabrilloError& error) {
  return DescribePlace(error.record, error.line, error.field) + ": " +
         error.message;
}

}  // namespace report
}  // namespace zmtcup

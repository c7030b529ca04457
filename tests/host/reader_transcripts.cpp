/*
 * Runs one log through both the fast log pass and its plain model and writes everything each hands
 * over as text in one shared format, so a test or fuzzer can compare the two as strings. Both
 * passes read through a FILE made with glibc's fopencookie over a FailingBytes buffer, which can
 * make reads fail after a set number of bytes so that the reading-fault path is compared too. Each
 * Transcript gets one Record call per record and then one End call with the final error and the
 * own station. FastWhole and ModelWhole compare the two whole-log readers in the same way, and
 * Shown prepares a log's bytes for a failure message.
 */
#include "reader_transcripts.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "adif/adif_reader.h"
#include "log_pass_model.h"
#include "logs/log_pass.h"
#include "logs/own_station_in_log.h"

namespace zmtcup {
namespace {

// A stream over a log's bytes whose reads fail once `failAfter` of them
// have been given (never with npos).
struct FailingBytes {
  // The whole log; the stream never grows or changes it.
  std::string bytes;
  // Index of the next byte to hand out; it only moves forward.
  std::size_t at = 0;
  // Number of bytes handed out before reads start failing; npos means the stream simply reaches
  // its end.
  std::size_t failAfter = std::string::npos;
};

// Read function for fopencookie: it copies at most `size` bytes from `at` toward `end`, then
// returns -1 for a failure or 0 for end of file.
ssize_t ReadSome(void* cookie, char* buffer, size_t size) {
  FailingBytes* in = static_cast<FailingBytes*>(cookie);
  const std::size_t end = std::min(in->bytes.size(), in->failAfter);
  // With 100 bytes and failAfter 40, the first 40 bytes come through and every later read returns
  // -1. With failAfter npos, end is the full size, so the stream reaches 0 and never fails.
  if (in->at >= end) return in->at < in->bytes.size() ? -1 : 0;
  const std::size_t count = std::min(size, end - in->at);
  in->bytes.copy(buffer, count, in->at);
  in->at += count;
  return static_cast<ssize_t>(count);
}

// Gives only a read function, so fclose does not free `in`; the caller owns it and it must outlive
// the stream.
std::FILE* Open(FailingBytes* in) {
  cookie_io_functions_t io = {ReadSome, nullptr, nullptr, nullptr};
  return fopencookie(in, "r", io);
}

// Everything a pass over a log hands over, written out to be compared.
class Transcript {
 public:
  // When `texts` is false, the contact's text fields are left out of each record.
  explicit Transcript(bool texts) : texts_(texts) {}

  void Record(std::size_t number, std::size_t line, const AdifFields& fields,
              const std::map<std::string, std::size_t>& lines,
              const Contact& c, const std::vector<std::string>& warnings) {
    text_ += "record " + std::to_string(number) + " at line " +
             std::to_string(line) + "\n";
    for (const auto& field : fields) {
      text_ += "  " + field.first + " = '" + field.second + "'\n";
    }
    for (const auto& at : lines) {
      text_ += "  " + at.first + " on line " + std::to_string(at.second) + "\n";
    }
    char days[40];
    // %.17g prints enough digits to tell any two doubles apart, so even a tiny difference in the
    // date shows up in the comparison.
    std::snprintf(days, sizeof days, "%.17g", c.days);
    // Without a time, the date is written as "null" rather than as the unused number.
    text_ += "  date " + std::string(c.hasTime ? days : "null") + ", " +
             std::to_string(c.frequencyHz) + " Hz, zone " +
             std::to_string(c.ituZone) + "\n";
    if (texts_) {
      text_ += "  '" + c.call + "' '" + c.mode + "' '" + c.rstSent + "' '" +
               c.rstReceived + "' '" + c.exchSent + "' '" + c.exchReceived +
               "' '" + c.region + "' '" + c.band + "'\n";
    }
    for (const std::string& warning : warnings) {
      text_ += "  warning " + warning + "\n";
    }
  }
  // Written once, after the last record: the error the pass ended with (empty at a clean end), the
  // own station, and where the first own ITU zone was found.
  void End(const std::string& error, const LoggedOwnStation& own,
           const std::string& zonePlace) {
    text_ += "end: '" + error + "'\nown: '" + own.call + "' '" + own.zone +
             "' '" + own.region + "' " + (own.hasRegion ? "found" : "none") +
             ", zone at " + zonePlace + "\n";
  }
  const std::string& text() const { return text_; }

 private:
  bool texts_;
  std::string text_;
};

}  // namespace

// Both the stream and `in` are locals, so the pass must be finished before they go away.
std::string FastPass(const std::string& log, const Reading& run) {
  FailingBytes in{log, 0, run.failAfter};
  std::FILE* stream = Open(&in);
  Transcript out(run.texts);
  {
    // The fast pass takes the rules and options first and the stream later, in Read, together with
    // the run's window size.
    LogPass pass(run.rules(), run.strict, run.texts);
    pass.Read(stream, "log.adi", run.window);
    OwnStationFinder own;
    std::string zonePlace, error;
    // The loop ends either at the end of the log, with `error` empty, or at the first refusal,
    // with `error` holding its text.
    while (pass.Next(&error)) {
      const LogEntry& entry = pass.entry();
      const AdifRecord& fields = *entry.fields;
      out.Record(entry.record, entry.line, fields.Fields(), fields.Lines(),
                 CopyOf(entry.contact), entry.warnings);
      own.Take(fields, *entry.layout);
      // The fast pass finds MY_ITU_ZONE by its slot in the record layout, not by name; zonePlace
      // keeps "record:line" of the first record where that slot has a value.
      const std::size_t zone = entry.layout->myItuZone;
      if (zonePlace.empty() && !fields.Value(zone).empty()) {
        zonePlace = std::to_string(entry.record) + ":" +
                    std::to_string(fields.LineOf(zone));
      }
    }
    // The inner block ends the pass before fclose closes the stream it reads from.
    out.End(error, own.Found(), zonePlace);
  }
  std::fclose(stream);
  return out.text();
}

// Does the same as FastPass through the model, so the two texts match only if the records,
// contacts, warnings and errors agree.
std::string ModelPass(const std::string& log, const Reading& run) {
  FailingBytes in{log, 0, run.failAfter};
  std::FILE* stream = Open(&in);
  Transcript out(run.texts);
  {
    model::LogPass pass(stream, "log.adi", run.rules(), run.strict);
    model::OwnStationFinder own(run.rules());
    std::string zonePlace, error;
    model::LogEntry entry;
    while (pass.Next(&entry, &error)) {
      out.Record(entry.record, entry.line, entry.fields, entry.fieldLines,
                 entry.contact, entry.warnings);
      own.Take(entry.fields);
      // The model keeps fields in a map by name, so the zone is looked up as "MY_ITU_ZONE" rather
      // than by a slot.
      const auto zone = entry.fields.find("MY_ITU_ZONE");
      if (zonePlace.empty() && zone != entry.fields.end() &&
          !zone->second.empty()) {
        zonePlace = std::to_string(entry.record) + ":" +
                    std::to_string(entry.fieldLines.at("MY_ITU_ZONE"));
      }
    }
    out.End(error, own.Found(), zonePlace);
  }
  std::fclose(stream);
  return out.text();
}

// The whole log kept field by field, and the header.
std::string FastWhole(const std::string& log) {
  AdifLog read;
  AdifError error;
  // The header and records are written whether or not the read succeeded, so after a failure the
  // two readers must also agree on what they kept.
  const bool ok = ReadAdif(log, &read, &error);
  std::string text = ok ? "read\n" : DescribeAdifError(error) + "\n";
  for (const auto& field : read.header) {
    text += "  " + field.first + " = '" + field.second + "'\n";
  }
  for (const AdifFields& record : read.records) {
    text += "record\n";
    for (const auto& field : record) {
      text += "  " + field.first + " = '" + field.second + "'\n";
    }
  }
  return text;
}

std::string ModelWhole(const std::string& log) {
  model::AdifLog read;
  model::AdifError error;
  const bool ok = model::ReadAdif(log, &read, &error);
  // The model writes its error with its own DescribeAdifError, so both readers must word their
  // faults the same way.
  std::string text = ok ? "read\n" : model::DescribeAdifError(error) + "\n";
  for (const auto& field : read.header) {
    text += "  " + field.first + " = '" + field.second + "'\n";
  }
  for (const model::AdifFields& record : read.records) {
    text += "record\n";
    for (const auto& field : record) {
      text += "  " + field.first + " = '" + field.second + "'\n";
    }
  }
  return text;
}

// The bytes of a log that failed, shown shortened and escaped.
std::string Shown(const std::string& log) {
  std::string shown;
  for (const char c : log.substr(0, 1500)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Printable ASCII is kept as it is; every other byte becomes \xNN, so a carriage return shows
    // as \x0D and the message stays on one line.
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown + (log.size() > 1500 ? "..." : "");
}

}  // namespace zmtcup

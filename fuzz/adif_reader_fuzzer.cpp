// zmtcup's log reader on any bytes:
// - the reader that works on its window and its plain model hand over the
//   same records, fields, lines, contacts, warnings, error and own station,
//   read through a window and in a way chosen by the input's last bytes;
// - a log that reads is written back as ADI text, and that text reads the
//   same: the same header and the same records, field for field.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "adif/adif_reader.h"
#include "reader_transcripts.h"

namespace {

using namespace zmtcup;

void Fail(const char* what, const std::string& log, const std::string& a,
          const std::string& b) {
  std::fprintf(stderr, "%s\nlog: %s\n--- first:\n%s--- second:\n%s", what,
               Shown(log).c_str(), a.c_str(), b.c_str());
  std::abort();
}

// The way the log is read, from the last byte of the input, which is not
// part of the log.
Reading ReadingOf(unsigned char choice) {
  static const char* const kRegionFields[] = {"STATE", "cnty", "CALL",
                                              "MY_STATE"};
  static const std::size_t kWindows[] = {1, 7, 64, AdifInput::kDefaultWindow};
  Reading run;
  run.regionField = kRegionFields[choice & 3];
  run.window = kWindows[(choice >> 2) & 3];
  run.strict = (choice & 16) != 0;
  run.texts = (choice & 32) == 0;
  return run;
}

void AppendField(const std::string& name, const std::string& value,
                 std::string* text) {
  *text += "<" + name + ":" + std::to_string(value.size()) + ">" + value;
}

// The log as ADI text, as a logger writes one: a line of text opening the
// header (so no field name can pass for an XML or Cabrillo start), its
// fields before <EOH>, then each record's fields before its <EOR>.
std::string WrittenBack(const AdifLog& log) {
  std::string text = "Written back\n";
  for (const auto& field : log.header) AppendField(field.first, field.second, &text);
  text += "<EOH>\n";
  for (const AdifFields& record : log.records) {
    for (const auto& field : record) AppendField(field.first, field.second, &text);
    text += "<EOR>\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string log(reinterpret_cast<const char*>(data), size - 1);
  const Reading run = ReadingOf(data[size - 1]);

  const std::string model = ModelPass(log, run);
  const std::string fast = FastPass(log, run);
  if (model != fast) Fail("the reader and its model disagree", log, model, fast);
  const std::string modelWhole = ModelWhole(log);
  const std::string fastWhole = FastWhole(log);
  if (modelWhole != fastWhole) {
    Fail("the whole log reads differently", log, modelWhole, fastWhole);
  }

  AdifLog read;
  AdifError error;
  if (!ReadAdif(log, &read, &error)) return 0;
  const std::string again = WrittenBack(read);
  AdifLog reread;
  if (!ReadAdif(again, &reread, &error)) {
    Fail("a log written back does not read", log, again,
         DescribeAdifError(error) + "\n");
  }
  if (reread.header != read.header || reread.records != read.records) {
    Fail("a log written back reads otherwise", log, WrittenBack(read),
         WrittenBack(reread));
  }
  return 0;
}

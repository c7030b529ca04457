#ifndef TESTS_HOST_RECORD_OF_FIELDS_H_
#define TESTS_HOST_RECORD_OF_FIELDS_H_

#include <string>

#include "adif/adif_input.h"
#include "adif/adif_reader.h"
#include "logs/record_layout.h"
#include "plugin/contact.h"

namespace zmtcup {

// A record holding `fields`, read by the reader from a log of that one
// record with the fields of a run's layout, as a pass reads it.
class RecordOfFields {
 public:
  explicit RecordOfFields(const AdifFields& fields,
                          const MappingRules& rules = MappingRules())
      : layout_(rules),
        text_(Text(fields)),
        input_(text_),
        reader_(&input_, &layout_.fields, AdifReadOptions()) {
    AdifError error;
    reader_.Next(&error);
  }

  const AdifRecord& record() const { return reader_.record(); }
  const RecordLayout& layout() const { return layout_; }

 private:
  static std::string Text(const AdifFields& fields) {
    std::string text;
    for (const auto& field : fields) {
      text += "<" + field.first + ":" + std::to_string(field.second.size()) +
              ">" + field.second;
    }
    return text + "<EOR>";
  }

  RecordLayout layout_;
  std::string text_;
  AdifInput input_;
  AdifReader reader_;
};

}  // namespace zmtcup

#endif  // TESTS_HOST_RECORD_OF_FIELDS_H_

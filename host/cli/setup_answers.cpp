#include "cli/setup_answers.h"

#include <cctype>

#include "common/station_fields.h"
#include "logs/contact_mapping.h"
#include "text/code_page.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace {

std::string BoxNames() {
  std::string names;
  for (const stats::StationField& box : stats::kStationFields) {
    names += (names.empty() ? "" : ", ") + std::string(box.label);
  }
  return names;
}

}  // namespace

bool SetupAnswers::Add(const std::string& keyValue, const std::string& where,
                       std::string* error) {
  const std::size_t split = keyValue.find('=');
  if (split == std::string::npos) {
    *error = where + "'" + keyValue + "' is not KEY=VALUE";
    return false;
  }
  const std::string key = UpperCopy(TrimmedOf(keyValue.substr(0, split)));
  const stats::StationField* box = stats::FindStationField(key);
  if (box == nullptr) {
    *error = where + "'" + key + "' is no box of the setup dialog (" +
             BoxNames() + ")";
    return false;
  }
  std::string text = keyValue.substr(split + 1);
  if (ControlCharacterIn(text) >= 0) {
    *error = where + key +
             " holds a control character; a multi-line box takes one "
             "line per answer";
    return false;
  }
  if (!TextForPlugin(text, &text)) {
    *error = where + key + " holds a character that code page 1251 lacks";
    return false;
  }
  for (SetupAnswer& answer : answers_) {
    if (answer.box != key) continue;
    if (!box->multiLine) {
      *error = where + key + " is given twice (it holds one line)";
      return false;
    }
    answer.text += "\r\n" + text;
    return true;
  }
  answers_.push_back({key, text});
  return true;
}

bool SetupAnswers::AddFile(const std::string& bytes,
                           const std::string& shownName, std::string* error) {
  std::size_t start = 0;
  for (std::size_t number = 1; start < bytes.size(); ++number) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    const std::string trimmed = TrimmedOf(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // "KEY: VALUE" as in a Cabrillo header, or "KEY=VALUE".
    const std::size_t equals = line.find('=');
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && colon < equals) {
      std::string value = line.substr(colon + 1);
      if (!value.empty() && value[0] == ' ') value.erase(0, 1);
      line = line.substr(0, colon) + "=" + value;
    }
    const std::string where =
        shownName + " line " + std::to_string(number) + ": ";
    if (!Add(line, where, error)) return false;
  }
  return true;
}

void SetupAnswers::Override(const SetupAnswers& later) {
  for (const SetupAnswer& answer : later.answers_) {
    bool replaced = false;
    for (SetupAnswer& mine : answers_) {
      if (mine.box == answer.box) {
        mine.text = answer.text;
        replaced = true;
      }
    }
    if (!replaced) answers_.push_back(answer);
  }
}

}  // namespace zmtcup

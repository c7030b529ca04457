#ifndef HOST_CLI_SETUP_ANSWERS_H_
#define HOST_CLI_SETUP_ANSWERS_H_

#include <string>
#include <vector>

namespace zmtcup {

// A box of the plug-in's setup dialog and the text an operator would type
// into it; multi-line boxes hold CR LF between lines.
struct SetupAnswer {
  std::string box;  // the dialog's label: "CATEGORY-MODE", "E-MAIL", ...
  std::string text;  // in the plug-in's code page, 1251
};

// Collects the answers given as KEY=VALUE texts (the --header option) or
// as the lines of a header file (KEY=VALUE or KEY: VALUE; blank lines and
// lines that begin with '#' are skipped). KEY is a box label in any case.
// A multi-line box (ADDRESS, SOAPBOX) named again gets another line; a
// single-line box named twice is a fault. Texts in UTF-8 are turned into
// code page 1251; other bytes pass as they are.
class SetupAnswers {
 public:
  // Adds one answer; false with a reason (`where` begins it).
  bool Add(const std::string& keyValue, const std::string& where,
           std::string* error);
  // Adds every line of a header file's text; false with the first fault,
  // which names the file and line.
  bool AddFile(const std::string& bytes, const std::string& shownName,
               std::string* error);
  // The answers of `later` replace those of the same boxes here.
  void Override(const SetupAnswers& later);

  const std::vector<SetupAnswer>& answers() const { return answers_; }
  bool empty() const { return answers_.empty(); }

 private:
  std::vector<SetupAnswer> answers_;
};

}  // namespace zmtcup

#endif  // HOST_CLI_SETUP_ANSWERS_H_

#ifndef STATS_SETTINGS_MULTILINE_FORMS_H_
#define STATS_SETTINGS_MULTILINE_FORMS_H_

#include <string>

namespace stats {

// The address and the soapbox are multi-line texts kept in three forms:
// stored (the settings file holds one line per key, so CR and LF are
// spelled "<CR>" and "<LF>"), display (real CR and LF, as the dialog's
// boxes hold them) and header (every line break already turned into a new
// tagged Cabrillo line). Each conversion is two passes of replace-all.

std::string StoredToDisplay(const std::string& stored);
std::string DisplayToStored(const std::string& display);

// `tag` is the Cabrillo tag with its colon and blank, such as "ADDRESS: ".
std::string StoredToHeader(const std::string& stored, const std::string& tag);

// Replaces every occurrence of `pattern`, left to right and without
// overlap; the replacement text is never searched again.
std::string ReplaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement);

}  // namespace stats

#endif  // STATS_SETTINGS_MULTILINE_FORMS_H_

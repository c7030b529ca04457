/*
 * Parses the committee's stations file into facts keyed by upper-case call. The file is a
 * comma-separated table whose first non-blank line names the columns. ReadStationsFile splits each
 * line with SplitLine, maps the headers to columns once with ColumnOf, then fills one StationFacts
 * per line, stopping at the first fault with a message that carries the line number.
 * LoadStationsFile reads the file and puts the path in front of any message. FindStation
 * upper-cases the call it is asked for, so lookups match however the call is written.
 */
#include "committee/stations_file.h"

#include <vector>

#include "logs/contact_mapping.h"
#include "system/whole_file.h"
#include "text/text_helpers.h"

namespace zmtcup {
namespace report {
namespace {

// One line's values; a quoted value keeps its commas and doubles its
// quotes. False when a quote is left open.
bool SplitLine(const std::string& line, std::vector<std::string>* values) {
  values->clear();
  std::string value;
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes, a doubled quote yields one quote and a single quote closes the value.
    if (quoted) {
      if (c != '"') {
        value += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        value += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && TrimmedOf(value).empty()) {
      value.clear();
      quoted = wasQuoted = true;
    } else if (c == ',') {
      values->push_back(wasQuoted ? value : TrimmedOf(value));
      value.clear();
      wasQuoted = false;
    } else if (!wasQuoted) {
      value += c;
    }
  }
  values->push_back(wasQuoted ? value : TrimmedOf(value));
  return !quoted;
}

enum class Column { kCall, kRegion, kZone, kCategory, kOther };

// "ITU zone", "itu_zone" and "zone" name one column; CATEGORY_BAND and
// category-band another.
Column ColumnOf(const std::string& header, std::string* tag) {
  // Upper-casing and turning _ and blanks into - makes "itu_zone" and "ITU zone" both ITU-ZONE.
  std::string name = UpperCopy(TrimmedOf(header));
  for (char& c : name)
    if (c == '_' || c == ' ') c = '-';
  if (name == "CALL" || name == "CALLSIGN") return Column::kCall;
  if (name == "REGION") return Column::kRegion;
  if (name == "ZONE" || name == "ITU-ZONE" || name == "ITUZ")
    return Column::kZone;
  // The upper-cased name becomes the category tag; a bare CATEGORY- names nothing and falls to
  // kOther.
  if (name.compare(0, 9, "CATEGORY-") == 0 && name.size() > 9) {
    *tag = name;
    return Column::kCategory;
  }
  return Column::kOther;
}

std::string AtLine(std::size_t line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

}  // namespace

bool ReadStationsFile(const std::string& bytes, StationsFile* file,
                      std::string* error) {
  file->stations.clear();
  std::vector<Column> columns;
  std::vector<std::string> tags;
  bool hasCall = false;
  // Line numbers count every line, blank ones too, so messages point at the file as written.
  std::size_t start = TextStart(bytes);
  std::size_t lineNumber = 0;
  std::vector<std::string> values;
  std::string line;
  while (NextLine(bytes, &start, &line)) {
    ++lineNumber;
    if (TrimmedOf(line).empty()) continue;
    if (!SplitLine(line, &values)) {
      *error = AtLine(lineNumber, "a quote is not closed");
      return false;
    }
    // The first non-blank line is the header; a file with only a header gives true and no
    // stations.
    if (columns.empty()) {
      for (const std::string& header : values) {
        std::string tag;
        columns.push_back(ColumnOf(header, &tag));
        tags.push_back(tag);
        hasCall = hasCall || columns.back() == Column::kCall;
      }
      if (!hasCall) {
        *error = AtLine(lineNumber, "the header line names no call column");
        return false;
      }
      continue;
    }
    // Fewer values than columns are accepted, and the missing ones say nothing, just as empty
    // values do.
    if (values.size() > columns.size()) {
      *error = AtLine(lineNumber, std::to_string(values.size()) +
                                      " values for " +
                                      std::to_string(columns.size()) +
                                      " columns");
      return false;
    }
    StationFacts facts;
    facts.line = lineNumber;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string& value = values[i];
      // Empty values are skipped, so an empty field sets no has-flag; when two columns map to one
      // field, the later non-empty value wins.
      if (value.empty()) continue;
      switch (columns[i]) {
        case Column::kCall:
          facts.call = UpperCopy(value);
          break;
        case Column::kRegion:
          facts.region = value;
          facts.hasRegion = true;
          break;
        case Column::kZone:
          if (!ParseZone(value, &facts.zone)) {
            *error = AtLine(lineNumber, "'" + value + "' is not an ITU zone");
            return false;
          }
          facts.hasZone = true;
          break;
        case Column::kCategory:
          facts.categories[tags[i]] = value;
          break;
        case Column::kOther:
          break;
      }
    }
    if (facts.call.empty()) {
      *error = AtLine(lineNumber, "no call");
      return false;
    }
    // A call named twice is a fault, and the message gives the line of the first one, kept in its
    // facts.
    const auto placed = file->stations.emplace(facts.call, facts);
    if (!placed.second) {
      *error = AtLine(lineNumber, facts.call + " is named on line " +
                                      std::to_string(placed.first->second.line)
                                      + " already");
      return false;
    }
  }
  // Reached without a header only when the input had no non-blank line.
  if (columns.empty()) {
    *error = "no header line";
    return false;
  }
  return true;
}

bool LoadStationsFile(const std::string& path, StationsFile* file,
                      std::string* error) {
  std::string bytes, reason;
  if (!ReadWholeFile(path, &bytes, &reason)) {
    *error = path + ": cannot be read: " + reason;
    return false;
  }
  // The name is set before parsing, so it stays even when the contents fail.
  file->name = path;
  if (!ReadStationsFile(bytes, file, &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  return true;
}

const StationFacts* FindStation(const StationsFile& file,
                                const std::string& call) {
  const auto found = file.stations.find(UpperCopy(call));
  return found == file.stations.end() ? nullptr : &found->second;
}

}  // namespace report
}  // namespace zmtcup

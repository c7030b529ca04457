/*
 * Spoils ADIF logs in seeded, repeatable ways for robustness tests. Mutate applies one to three
 * rounds of MutateOnce to a copy of the log and adds one description per round to `what`. Each
 * round rescans the log's field tags, picks a position, a tag and one of fifteen kinds of damage
 * from the same number stream, then edits the log in place. A kind that needs a tag or a record
 * end and finds none adds "nothing; " instead.
 */
#include "log_mutations.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace zmtcup {
namespace {

// A field tag as it stands in a log: where its '<', its length's digits and
// its '>' are, and where its value ends.
struct FieldTag {
  // For "<CALL:5>QQ1AB" at the start: open 0, digits 6, close 7, valueEnd 8 + 5 = 13.
  std::size_t open = 0;
  std::size_t digits = 0;  // the first digit
  std::size_t close = 0;   // the '>'
  std::size_t valueEnd = 0;
};

// Only tags with a ':' before their '>' are taken, so "<EOR>" and "<EOH>" are skipped. The length
// is read from the digits after the colon, and valueEnd is capped at the log's size, so a declared
// length past the end stops there.
std::vector<FieldTag> FieldTags(const std::string& log) {
  std::vector<FieldTag> tags;
  for (std::size_t open = log.find('<'); open != std::string::npos;
       open = log.find('<', open + 1)) {
    const std::size_t close = log.find('>', open);
    const std::size_t colon = log.find(':', open);
    // The colon search runs past this tag's '>', so a colon that only a later tag holds is caught
    // by colon > close.
    if (close == std::string::npos || colon == std::string::npos ||
        colon > close) {
      continue;
    }
    FieldTag tag;
    tag.open = open;
    tag.digits = colon + 1;
    tag.close = close;
    std::size_t length = 0;
    for (std::size_t at = tag.digits;
         at < close && std::isdigit(static_cast<unsigned char>(log[at]));
         ++at) {
      length = length * 10 + static_cast<std::size_t>(log[at] - '0');
    }
    tag.valueEnd = std::min(log.size(), close + 1 + length);
    tags.push_back(tag);
  }
  return tags;
}

const char* const kStrays[] = {"<EOH>",
                               "<EOR>",
                               "<eor>",
                               "<Eoh>",
                               "<EOH:0>",
                               "<EOR:1:S>",
                               "<APP_X>",
                               "<>",
                               "<:3>abc",
                               "<A{B:1>x",
                               "<CALL:1:NN>Q",
                               "<CALL:1:2:3>Q",
                               "<CALL:x>Q",
                               "<CALL:>",
                               "<CALL:0>",
                               "<call:4>QQ9Z",
                               "<comment:3>a<b",
                               "<EOR",
                               ">",
                               "<<",
                               "<CALL:1234567890>Q",
                               "<MY_ITU_ZONE:2>xx",
                               "<ITUZ:4>east",
                               "<FREQ:5>14,02",
                               "<QSO_DATE:4>2026",
                               "<TIME_ON:3>099",
                               "<BAND:3>20M",
                               "<FREQ:0>",
                               "<STATION_CALLSIGN:3>qq1"};

const char* const kStarts[] = {"\xEF\xBB\xBF",
                               " \r\n\t",
                               "<?xml version=\"1.0\"?>\n",
                               "START-OF-LOG: 3.0\r\n",
                               "Made by a < b program <b>\n",
                               "Header <PROGRAMID:4>test\n<EOH>\n",
                               "<ADIF_VER:5>3.1.4<EOH>\n",
                               "x<EOH>"};

}  // namespace

// Every random choice in this class comes from this one SplitMix64 stream, so a seed fixes the
// whole sequence of spoilings.
uint64_t LogMutations::Next() { return numbers_.Next(); }

std::size_t LogMutations::Below(std::size_t n) {
  // A modulo of the raw 64-bit number; `n` must be nonzero, and each caller passes at least 1.
  return static_cast<std::size_t>(Next() % n);
}

std::string LogMutations::Mutate(const std::string& log, std::string* what) {
  std::string mutated = log;
  what->clear();
  // One to three rounds, each building on the log the last one left.
  const std::size_t count = 1 + Below(3);
  for (std::size_t i = 0; i < count; ++i) MutateOnce(&mutated, what);
  return mutated;
}

void LogMutations::MutateOnce(std::string* log, std::string* what) {
  // `at` ranges over 0..size inclusive, so it is a valid insertion point even in an empty log.
  const std::size_t at = Below(log->size() + 1);
  const std::vector<FieldTag> tags = FieldTags(*log);
  // The tag is picked before the switch, so every kind that uses one draws from the same scan of
  // the log.
  const FieldTag* tag = tags.empty() ? nullptr : &tags[Below(tags.size())];
  switch (Below(15)) {
    case 0:
      *what += "cut at " + std::to_string(at) + "; ";
      log->resize(at);
      return;
    case 1:
      *what += "'<' at " + std::to_string(at) + "; ";
      log->insert(at, 1, '<');
      return;
    case 2: {
      if (tag == nullptr) break;
      const char* const lengths[] = {
          "0",          "1",         "99",    "999999999", "1000000000",
          "0000000001", "000000004", "",      "x",         "007",
          "4:S",        "4:SS",      "2:N:X", "-1",        "2 "};
      // The '>' is not a digit and lies at or after `digits`, so `old` stops at or before `close`
      // and the replaced span is just the written length.
      const std::size_t old = log->find_first_not_of("0123456789", tag->digits);
      std::string length = lengths[Below(sizeof lengths / sizeof *lengths)];
      if (Below(2) == 0) {
        // One off the length written.
        std::size_t value = 0;
        for (std::size_t i = tag->digits; i < old; ++i) {
          value = value * 10 + static_cast<std::size_t>((*log)[i] - '0');
        }
        // The written length 5 becomes 6 or 4. Zero stays zero when decremented, since value -
        // (value > 0) cannot wrap.
        length =
            std::to_string(Below(2) == 0 ? value + 1 : value - (value > 0));
      }
      *what += "length " + length + " at " + std::to_string(tag->digits) + "; ";
      log->replace(tag->digits, old - tag->digits, length);
      return;
    }
    case 3: {
      if (tag == nullptr) break;
      *what += "case of a name at " + std::to_string(tag->open) + "; ";
      // Runs over the name between '<' and ':', flipping each letter's case with even odds.
      for (std::size_t i = tag->open + 1; i + 1 < tag->digits; ++i) {
        char& c = (*log)[i];
        if (Below(2) == 0) {
          c = std::islower(static_cast<unsigned char>(c))
                  ? static_cast<char>(
                        std::toupper(static_cast<unsigned char>(c)))
                  : static_cast<char>(
                        std::tolower(static_cast<unsigned char>(c)));
        }
      }
      return;
    }
    case 4: {
      if (tag == nullptr) break;
      // The whole field, tag and value, is copied and placed either right after it or right before
      // it.
      const std::string field =
          log->substr(tag->open, tag->valueEnd - tag->open);
      const std::size_t where = Below(2) == 0 ? tag->valueEnd : tag->open;
      *what += "field again at " + std::to_string(where) + "; ";
      log->insert(where, field);
      return;
    }
    case 5: {
      const unsigned char bytes[] = {0x00, 0x01, 0x09, 0x0A, 0x0D,
                                     0x1B, 0x1F, 0x7F, 0x80, 0xFF};
      const char byte =
          static_cast<char>(bytes[Below(sizeof bytes / sizeof *bytes)]);
      // A non-empty value gets one byte overwritten so its declared length still matches. A tag
      // with an empty value, or no tag at all, gets the byte inserted at `at` instead.
      if (tag != nullptr && tag->valueEnd > tag->close + 1) {
        // In a value, its length kept.
        const std::size_t in =
            tag->close + 1 + Below(tag->valueEnd - tag->close - 1);
        *what += "byte " + std::to_string(static_cast<unsigned char>(byte)) +
                 " in a value at " + std::to_string(in) + "; ";
        (*log)[in] = byte;
      } else {
        *what += "byte inserted at " + std::to_string(at) + "; ";
        log->insert(at, 1, byte);
      }
      return;
    }
    case 6: {
      const char* const ends[] = {"\r\n", "\r", "\n\n", "", "\n\r"};
      const std::string end = ends[Below(sizeof ends / sizeof *ends)];
      *what += "line ends made '" + end + "'; ";
      std::string changed;
      // Every CR is dropped and every LF becomes the chosen end, so "" joins all lines into one.
      for (const char c : *log) {
        if (c == '\n') {
          changed += end;
        } else if (c != '\r') {
          changed += c;
        }
      }
      *log = changed;
      return;
    }
    case 7:
      *what += "line end at " + std::to_string(at) + "; ";
      log->insert(at, Below(2) == 0 ? "\n" : "\r\n");
      return;
    case 8: {
      const std::string stray =
          kStrays[Below(sizeof kStrays / sizeof *kStrays)];
      *what += "'" + stray + "' at " + std::to_string(at) + "; ";
      log->insert(at, stray);
      return;
    }
    case 9: {
      const std::string start =
          kStarts[Below(sizeof kStarts / sizeof *kStarts)];
      *what += "start '" + start + "'; ";
      log->insert(0, start);
      return;
    }
    case 10: {
      // Up to the rest of the log from `at` can go, since `at` ≤ size keeps the argument at least
      // 1.
      const std::size_t size = Below(log->size() - at + 1);
      *what +=
          std::to_string(size) + " bytes gone at " + std::to_string(at) + "; ";
      log->erase(at, size);
      return;
    }
    case 11: {
      // A record or two once more, or in another place.
      const std::size_t end = log->find("<EOR>", at);
      if (end == std::string::npos) break;
      const std::size_t begin = log->rfind("<EOR>", at);
      const std::size_t from = begin == std::string::npos ? 0 : begin + 5;
      const std::string record = log->substr(from, end + 5 - from);
      *what += "record again at " + std::to_string(end + 5) + "; ";
      log->insert(end + 5, record);
      return;
    }
    case 12:
      if (tag == nullptr) break;
      *what += "'>' gone at " + std::to_string(tag->close) + "; ";
      log->erase(tag->close, 1);
      return;
    case 13: {
      // 4000 to 4199 'N's after a '<', closed by '>' only half the time.
      const std::size_t size = 4000 + Below(200);
      *what += "long tag of " + std::to_string(size) + " at " +
               std::to_string(at) + "; ";
      log->insert(at, "<" + std::string(size, 'N') + (Below(2) ? ">" : ""));
      return;
    }
    case 14: {
      // A control character in every value of a record, lengths kept.
      if (tag == nullptr) break;
      // If no "<EOR>" follows, `end` is npos, so every field from the picked tag to the log's end
      // is touched.
      const std::size_t end = log->find("<EOR>", tag->open);
      *what += "control bytes in the values of the record at " +
               std::to_string(tag->open) + "; ";
      for (const FieldTag& field : tags) {
        if (field.open < tag->open || field.open > end) continue;
        // The value's last byte becomes a code from 1 to 31. Empty values are skipped, so no
        // length changes.
        if (field.valueEnd > field.close + 1) {
          (*log)[field.valueEnd - 1] = static_cast<char>(1 + Below(0x1F));
        }
      }
      return;
    }
  }
  *what += "nothing; ";
}

}  // namespace zmtcup

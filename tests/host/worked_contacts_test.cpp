// The first contact of each call, band and mode, found again as the log
// goes on.

#include "cli/worked_contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zmtcup {
namespace {

// Sets only call, band and mode, the three texts the lookups are keyed on here.
ContactView Worked(const char* call, const char* band, const char* mode) {
  ContactView contact;
  contact.call = call;
  contact.band = band;
  contact.mode = mode;
  return contact;
}

// Cases run in order against one table. "QQ1"+"A20" and "QQ1A"+"20" give the same text when
// joined, so the key must keep the parts apart: both are new. Empty texts form a key like any
// other.
TEST(WorkedContactsTest, TheFirstOfEachCallBandAndMode) {
  WorkedContacts worked;
  const struct {
    const char* name;
    ContactView contact;
    std::size_t firstRecord;  // 0: none before
  } kContacts[] = {
      {"first", Worked("QQ1A", "20", "CW"), 0},
      {"other band", Worked("QQ1A", "40", "CW"), 0},
      {"other mode", Worked("QQ1A", "20", "SSB"), 0},
      {"again", Worked("QQ1A", "20", "CW"), 1},
      {"texts that join alike", Worked("QQ1", "A20", "CW"), 0},
      {"and again", Worked("QQ1", "A20", "CW"), 5},
      {"the first once more", Worked("QQ1A", "20", "CW"), 1},
      {"empty texts", Worked("", "", ""), 0},
      {"empty again", Worked("", "", ""), 8},
  };
  for (std::size_t i = 0; i < sizeof kContacts / sizeof *kContacts; ++i) {
    SCOPED_TRACE(kContacts[i].name);
    const WorkedContacts::Place here = {2, i + 1, 10 * (i + 1)};
    const WorkedContacts::Place* first =
        worked.FirstOrAdd(kContacts[i].contact, here);
    if (kContacts[i].firstRecord == 0) {
      // A null result means the key was new and `here` is now stored. A later hit returns the
      // stored place, not the new one, as the seventh contact finding record 1 shows.
      EXPECT_EQ(nullptr, first);
    } else {
      ASSERT_NE(nullptr, first);
      EXPECT_EQ(2u, first->log);
      EXPECT_EQ(kContacts[i].firstRecord, first->record);
      EXPECT_EQ(10 * kContacts[i].firstRecord, first->line);
    }
  }
}

// Past the size the table starts with, every contact is still found.
TEST(WorkedContactsTest, ALargeLog) {
  WorkedContacts worked;
  const char* const kBands[] = {"160", "80", "40", "20", "15", "10"};
  std::vector<std::string> calls;
  for (std::size_t i = 0; i < 5000; ++i) calls.push_back("QQ" + std::to_string(i));
  // 30000 distinct keys: each of 5000 calls on six bands in turn (i / 5000 picks the band), so
  // every first lookup must miss.
  for (std::size_t i = 0; i < 30000; ++i) {
    const ContactView contact =
        Worked(calls[i % 5000].c_str(), kBands[i / 5000], "CW");
    EXPECT_EQ(nullptr, worked.FirstOrAdd(contact, {0, i + 1, i + 1}));
  }
  // Every seventh key is asked again with a dummy place; the stored record i + 1 must come back,
  // since an existing key keeps its first place.
  for (std::size_t i = 0; i < 30000; i += 7) {
    const ContactView contact =
        Worked(calls[i % 5000].c_str(), kBands[i / 5000], "CW");
    const WorkedContacts::Place* first =
        worked.FirstOrAdd(contact, {0, 99999, 99999});
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(i + 1, first->record);
  }
}

}  // namespace
}  // namespace zmtcup

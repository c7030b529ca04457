#include "platform/profile_text.h"

#include <gtest/gtest.h>

namespace stats {
namespace {

TEST(ProfileTextTest, NewFileGetsSectionAndKeyWithCrLf) {
  ProfileText profile = ProfileText::Parse("");
  EXPECT_TRUE(profile.Set("Settings", "Claimed", "0"));
  EXPECT_EQ("[Settings]\r\nClaimed=0\r\n", profile.Serialize());
}

TEST(ProfileTextTest, ExistingKeyReplacedInPlaceNewKeyAppendedToItsSection) {
  ProfileText profile = ProfileText::Parse(
      "[Settings]\r\nName=Ivan\r\nClaimed=5\r\n[Other]\r\nX=1\r\n");
  EXPECT_TRUE(profile.Set("settings", "CLAIMED", "50"));
  EXPECT_TRUE(profile.Set("Settings", "Club", "ZMT"));
  EXPECT_EQ(
      "[Settings]\r\nName=Ivan\r\nClaimed=50\r\nClub=ZMT\r\n[Other]\r\nX=1\r\n",
      profile.Serialize());
}

TEST(ProfileTextTest, SameValueIsNoChange) {
  ProfileText profile = ProfileText::Parse("[Settings]\nClaimed=7\n");
  EXPECT_FALSE(profile.Set("Settings", "Claimed", "7"));
}

TEST(ProfileTextTest, ReadingTrimsAndMatchesWithoutCase) {
  struct Case {
    const char* name;
    const char* file;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", "[Settings]\r\nName=Ivan Petrov\r\n", "Name", "Ivan Petrov"},
      {"case of section and key", "[SETTINGS]\nname=x\n", "NAME", "x"},
      {"blanks around a section name", "[ Settings\t]\nName=x\n", "Name", "x"},
      {"blanks around name and value", "[Settings]\n  Name  =  a b  \n",
       "Name", "a b"},
      {"quotes taken off", "[Settings]\nName=\"quoted\"\n", "Name", "quoted"},
      {"unmatched quote kept", "[Settings]\nName=\"open\n", "Name", "\"open"},
      {"empty value", "[Settings]\nName=\n", "Name", ""},
      {"key without equals sign gives the fallback", "[Settings]\nName\n",
       "Name", "fallback"},
      {"missing key", "[Settings]\nClub=x\n", "Name", "fallback"},
      {"key in another section", "[Other]\nName=x\n", "Name", "fallback"},
      {"first of two keys", "[Settings]\nName=1\nName=2\n", "Name", "1"},
      {"value keeps <CR> markers", "[Settings]\nAddress=a<CR><LF>b\n",
       "Address", "a<CR><LF>b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected,
              ProfileText::Parse(c.file).Get("Settings", c.key, "fallback"));
  }
}

// "[]" heads a section of its own: its keys stay under it after a write
// and are not read as keys of the section above.
TEST(ProfileTextTest, EmptySectionNameIsASectionOfItsOwn) {
  struct Case {
    const char* name;
    const char* file;
    const char* written;
  };
  const Case cases[] = {
      {"after ours", "[Settings]\r\nA=1\r\n[]\r\nB=2\r\n",
       "[Settings]\r\nA=1\r\nClaimed=7\r\n[]\r\nB=2\r\n"},
      {"before ours", "[]\r\nB=2\r\n[Settings]\r\nA=1\r\n",
       "[]\r\nB=2\r\n[Settings]\r\nA=1\r\nClaimed=7\r\n"},
      {"after lines without a section", "B=0\r\n[]\r\nB=2\r\n",
       "B=0\r\n[]\r\nB=2\r\n[Settings]\r\nClaimed=7\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProfileText profile = ProfileText::Parse(c.file);
    EXPECT_EQ("fallback", profile.Get("Settings", "B", "fallback"));
    EXPECT_TRUE(profile.Set("Settings", "Claimed", "7"));
    EXPECT_EQ(c.written, profile.Serialize());
    EXPECT_EQ(c.written, ProfileText::Parse(profile.Serialize()).Serialize());
  }
}

TEST(ProfileTextTest, KeysWithValuesInFileOrder) {
  const ProfileText profile = ProfileText::Parse(
      "Loose=1\r\n[ A ]\r\nx=1\r\nbare\r\n[]\r\ny=\r\n[B]\r\nz=2\r\n");
  const std::vector<ProfileText::Key> keys = profile.Keys();
  ASSERT_EQ(3u, keys.size());
  EXPECT_EQ("A", keys[0].section);
  EXPECT_EQ("x", keys[0].name);
  EXPECT_EQ("", keys[1].section);
  EXPECT_EQ("y", keys[1].name);
  EXPECT_EQ("B", keys[2].section);
  EXPECT_EQ("z", keys[2].name);
}

TEST(ProfileTextTest, FallbackLosesTrailingBlanks) {
  EXPECT_EQ("QQ1ABC",
            ProfileText::Parse("").Get("Settings", "Operators", "QQ1ABC  "));
}

TEST(ProfileTextTest, RewriteNormalisesLines) {
  ProfileText profile = ProfileText::Parse(
      "; note\r\n\r\n[Settings]\r\n  Name = Ivan \r\n\r\nloose line\r\n");
  profile.Set("Settings", "Claimed", "  12");
  EXPECT_EQ("; note\r\n[Settings]\r\nName=Ivan\r\nloose line\r\nClaimed=12\r\n",
            profile.Serialize());
}

}  // namespace
}  // namespace stats

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/contest_settings.h"
#include "test_support.h"

namespace stats {
namespace {

using testing_support::RecordingSystem;
using testing_support::ScratchDir;

const char kIni[] = "Plugins/KESTA.ini";

class SettingsStoreTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  RecordingSystem system_;
  ContestSettings settings_;
  std::vector<std::string> lines_{"QSO: pending\r\n"};

  void Run(const std::string& callSign) {
    LoadAndEditSettings(CurrentSystem(), callSign, &settings_, &lines_);
  }
};

TEST_F(SettingsStoreTest, NoFileOpensTheDialogWithDefaultsAndPresets) {
  dir_.Write("Plugins/.keep", "");
  Run("QQ1ABC");

  ASSERT_EQ(1u, system_.settingsDialogs.size());
  const SettingsDialogValues& shown = system_.settingsDialogs[0];
  EXPECT_EQ("QQ1ABC", shown.callsign);
  EXPECT_EQ("QQ1ABC", shown.operators);
  EXPECT_EQ("ZMT CUP", shown.contest);
  EXPECT_EQ("A1 SOAB HP", shown.categoryOperator);
  EXPECT_EQ("ALL", shown.categoryBand);
  EXPECT_EQ("SSB", shown.categoryMode);
  EXPECT_EQ("HIGH", shown.categoryPower);
  EXPECT_EQ("NON-ASSISTED", shown.categoryAssisted);
  EXPECT_EQ("ONE", shown.categoryTransmitter);
  for (const std::string* empty :
       {&shown.claimed, &shown.club, &shown.email, &shown.name, &shown.soapbox,
        &shown.address, &shown.location}) {
    EXPECT_EQ("", *empty);
  }
  EXPECT_FALSE(dir_.Exists(kIni));
  EXPECT_TRUE(system_.messages.empty());
}

// Keys match without regard to case; the stored multi-line values reach
// the dialog in display form; the presets win over what the file holds.
TEST_F(SettingsStoreTest, FileValuesAndPresetsReachTheDialog) {
  dir_.Write(kIni,
             "[settings]\r\n"
             "OPERATORS=QQ1ABC QQ2DEF\r\n"
             "Name=Ivan Petrov\r\n"
             "Address=12 Main St<CR><LF>Springfield\r\n"
             "Claimed=4321\r\n"
             "Location=EU\r\n"
             "Contest=OTHER\r\n"
             "email=ivan@example.org\r\n"
             "Club=ZMT\r\n"
             "SoapBox=Hi<LF>there\r\n"
             "Category Transmitter=TWO\r\n"
             "Category Assisted=ASSISTED\r\n");
  Run("QQ1ABC/P");

  ASSERT_EQ(1u, system_.settingsDialogs.size());
  const SettingsDialogValues& shown = system_.settingsDialogs[0];
  EXPECT_EQ("QQ1ABC/P", shown.callsign);
  EXPECT_EQ("QQ1ABC QQ2DEF", shown.operators);
  EXPECT_EQ("Ivan Petrov", shown.name);
  EXPECT_EQ("12 Main St\r\nSpringfield", shown.address);
  EXPECT_EQ("4321", shown.claimed);
  EXPECT_EQ("EU", shown.location);
  EXPECT_EQ("ZMT CUP", shown.contest);
  EXPECT_EQ("ivan@example.org", shown.email);
  EXPECT_EQ("ZMT", shown.club);
  EXPECT_EQ("Hi\nthere", shown.soapbox);
  EXPECT_EQ("ONE", shown.categoryTransmitter);
  EXPECT_EQ("NON-ASSISTED", shown.categoryAssisted);
}

TEST_F(SettingsStoreTest, EmptyOperatorsKeyGivesEmptyText) {
  dir_.Write(kIni, "[Settings]\r\nOperators=\r\n");
  Run("QQ1ABC");
  EXPECT_EQ("", system_.settingsDialogs.at(0).operators);
}

TEST_F(SettingsStoreTest, LongValueIsCutAt9999Characters) {
  const std::string longName(10050, 'n');
  dir_.Write(kIni, "[Settings]\r\nName=" + longName + "\r\n");
  system_.editSettings = [](SettingsDialogValues*) { return true; };
  Run("QQ1ABC");
  EXPECT_EQ(std::string(9999, 'n'), system_.settingsDialogs.at(0).name);
  EXPECT_EQ(std::string(9999, 'n'), settings_.name);
}

// A new file lists the ten keys in the order of the writes, with CR LF;
// the CLAIMED box's text is dropped; a two-line address is stored with
// "<CR><LF>" and ends in header form.
TEST_F(SettingsStoreTest, OkWritesTheTenKeysInOrder) {
  dir_.Write("Plugins/.keep", "");
  system_.editSettings = [](SettingsDialogValues* v) {
    v->callsign = "QQ9XYZ";
    v->claimed = "999999";
    v->name = "Ivan";
    v->address = "12 Main St\r\nSpringfield";
    v->location = "EU";
    v->email = "ivan@example.org";
    v->club = "ZMT";
    v->soapbox = "Hi\r\n";
    v->categoryOperator = "SOLO X";
    v->categoryTransmitter = "TWO";
    return true;
  };
  Run("QQ1ABC");

  EXPECT_EQ(
      "[Settings]\r\n"
      "Operators=QQ1ABC\r\n"
      "Name=Ivan\r\n"
      "Address=12 Main St<CR><LF>Springfield\r\n"
      "Location=EU\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=ivan@example.org\r\n"
      "Club=ZMT\r\n"
      "SoapBox=Hi<CR><LF>\r\n"
      "Category Transmitter=TWO\r\n"
      "Category Assisted=NON-ASSISTED\r\n",
      dir_.Read(kIni));
  EXPECT_EQ("QQ9XYZ", settings_.callsign);
  EXPECT_EQ("QQ1ABC", settings_.fileBaseName);
  EXPECT_EQ("", settings_.claimed);
  EXPECT_EQ("SOLO X", settings_.categoryOperator);
  EXPECT_EQ("12 Main St\r\nADDRESS: Springfield", settings_.address);
  EXPECT_EQ("Hi\r\nSOAPBOX: ", settings_.soapbox);
  EXPECT_TRUE(lines_.empty());
  EXPECT_TRUE(system_.messages.empty());
}

// An existing key keeps its place; a new key goes to the end of the
// section, before the next one.
TEST_F(SettingsStoreTest, OkReplacesKeysInPlaceAndAppendsNewOnes) {
  dir_.Write(kIni,
             "[Other]\r\n"
             "x=1\r\n"
             "[settings]\r\n"
             "claimed=77\r\n"
             "NAME=Old\r\n"
             "[Tail]\r\n"
             "y=2\r\n");
  system_.editSettings = [](SettingsDialogValues* v) {
    v->name = "New";
    return true;
  };
  Run("QQ1ABC");

  EXPECT_EQ(
      "[Other]\r\n"
      "x=1\r\n"
      "[settings]\r\n"
      "claimed=77\r\n"
      "NAME=New\r\n"
      "Operators=QQ1ABC\r\n"
      "Address=\r\n"
      "Location=\r\n"
      "Contest=ZMT CUP\r\n"
      "Email=\r\n"
      "Club=\r\n"
      "SoapBox=\r\n"
      "Category Transmitter=ONE\r\n"
      "Category Assisted=NON-ASSISTED\r\n"
      "[Tail]\r\n"
      "y=2\r\n",
      dir_.Read(kIni));
  EXPECT_EQ("77", settings_.claimed);
}

// Cancel writes nothing, drops the edits, keeps the pending lines, and
// still leaves the multi-line values in header form.
TEST_F(SettingsStoreTest, CancelKeepsFileAndLoadedValues) {
  const std::string file =
      "[Settings]\r\n"
      "Address=Line 1<CR><LF>Line 2\r\n"
      "SoapBox=73<CR><LF>\r\n"
      "Claimed=12\r\n";
  dir_.Write(kIni, file);
  system_.editSettings = [](SettingsDialogValues* v) {
    v->name = "Typed";
    return false;
  };
  Run("QQ1ABC");

  EXPECT_EQ(file, dir_.Read(kIni));
  EXPECT_EQ("", settings_.name);
  EXPECT_EQ("Line 1\r\nADDRESS: Line 2", settings_.address);
  EXPECT_EQ("73\r\nSOAPBOX: ", settings_.soapbox);
  EXPECT_EQ("12", settings_.claimed);
  EXPECT_EQ("QQ1ABC", settings_.operators);
  EXPECT_EQ(std::vector<std::string>{"QSO: pending\r\n"}, lines_);
}

// The settings cycle is the only writer besides "Claimed": a failed save
// on OK is reported once, naming the file, and the edits still serve.
TEST_F(SettingsStoreTest, OkWithoutPluginsFolderReportsOnce) {
  system_.editSettings = [](SettingsDialogValues* v) {
    v->name = "Ivan";
    return true;
  };
  Run("QQ1ABC");

  EXPECT_FALSE(dir_.Exists(kIni));
  ASSERT_EQ(1u, system_.messages.size());
  EXPECT_NE(std::string::npos,
            system_.messages[0].text.find("Plugins\\KESTA.ini"));
  EXPECT_EQ(System::Icon::kError, system_.messages[0].icon);
  EXPECT_EQ("Ivan", settings_.name);
}

TEST_F(SettingsStoreTest, CancelWithoutPluginsFolderSaysNothing) {
  Run("QQ1ABC");
  EXPECT_TRUE(system_.messages.empty());
}

// The file is read once per cycle, whatever the number of keys, and OK
// rewrites it once with all ten.
TEST_F(SettingsStoreTest, OneReadPerCycleAndOneWriteOnOk) {
  dir_.Write(kIni, "[Settings]\r\nName=Ivan\r\nClaimed=12\r\n");
  system_.editSettings = [](SettingsDialogValues*) { return true; };
  Run("QQ1ABC");
  EXPECT_EQ(1, system_.profileReads);
  EXPECT_EQ(1, system_.profileWrites);
  EXPECT_EQ(0u, dir_.Read(kIni).find("[Settings]\r\nName=Ivan\r\n"
                                     "Claimed=12\r\nOperators=QQ1ABC\r\n"));

  system_.editSettings = nullptr;
  Run("QQ1ABC");
  EXPECT_EQ(2, system_.profileReads);
  EXPECT_EQ(1, system_.profileWrites);
}

// A file that fails part way is not taken for a short one: the cycle gets
// the defaults, and OK does not rewrite the file from what was read; the
// failed save is reported.
TEST_F(SettingsStoreTest, FileThatFailsToReadIsNeverRewritten) {
  dir_.MakeLink(kIni, "/proc/self/mem");
  system_.editSettings = [](SettingsDialogValues* v) {
    v->name = "Ivan";
    return true;
  };
  Run("QQ1ABC");
  EXPECT_EQ("QQ1ABC", system_.settingsDialogs.at(0).operators);
  EXPECT_EQ("link", dir_.KindOf(kIni));
  ASSERT_EQ(1u, system_.messages.size());
  EXPECT_EQ("The settings could not be saved to Plugins\\KESTA.ini.",
            system_.messages[0].text);
  EXPECT_EQ("Ivan", settings_.name);
}

// "<CR>" in any other field is ordinary text.
TEST_F(SettingsStoreTest, OnlyAddressAndSoapboxAreConverted) {
  dir_.Write(kIni, "[Settings]\r\nName=A<CR><LF>B\r\nClub=C<LF>D\r\n");
  Run("QQ1ABC");
  EXPECT_EQ("A<CR><LF>B", settings_.name);
  EXPECT_EQ("C<LF>D", settings_.club);
}

}  // namespace
}  // namespace stats

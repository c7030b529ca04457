// The two entry points for hosts without windows, against the real POSIX
// side of the platform: answers for the next setup dialog, and message
// boxes handed to the host.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "stats_plugin.h"

namespace stats {
namespace {

// One handler call as it was received, copied into strings so it can be checked after the call has
// returned.
struct Received {
  std::string text;
  std::string caption;
  unsigned type;
};

// The context is the address of the test's vector, so each shown message appends one entry, in the
// order the messages were shown.
void Receive(void* context, const char* text, const char* caption,
             unsigned type) {
  static_cast<std::vector<Received>*>(context)->push_back(
      {text, caption, type});
}

class HostHooksTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallSystemForTesting(nullptr); }
  void TearDown() override {
    // Clears the handler after each test, because its context points at a vector local to that
    // test, which is gone once the test ends.
    SetMessageHandler0(nullptr, nullptr);
    AnswerSetupDialog0(0, nullptr, nullptr);
  }
};

TEST_F(HostHooksTest, MessagesGoToTheHandler) {
  std::vector<Received> received;
  SetMessageHandler0(Receive, &received);
  // Sets up a message, which must reach the handler before the error below does.
  SetupSet0();
  System::Message error;
  error.text = "File not produced: QQ1ABC.cbr";
  error.caption = "Output";
  error.icon = System::Icon::kError;
  CurrentSystem().ShowMessage(error);
  // Asserted rather than expected, so a short vector is never indexed below.
  ASSERT_EQ(2u, received.size());
  EXPECT_EQ("No additional setup for this contest", received[0].text);
  EXPECT_EQ("", received[0].caption);
  // A message with no icon arrives as STATS_MESSAGE_ICON_NONE, and the error icon below arrives as
  // STATS_MESSAGE_ICON_ERROR.
  EXPECT_EQ(unsigned{STATS_MESSAGE_ICON_NONE}, received[0].type);
  EXPECT_EQ("File not produced: QQ1ABC.cbr", received[1].text);
  EXPECT_EQ("Output", received[1].caption);
  EXPECT_EQ(unsigned{STATS_MESSAGE_ICON_ERROR}, received[1].type);
}

TEST_F(HostHooksTest, AnswersServeTheNextDialogOnly) {
  SettingsDialogValues values;
  values.name = "as opened";
  values.categoryMode = "SSB";
  values.address = "old";
  // With no answers given, the dialog behaves as if Cancel were pressed and returns false.
  EXPECT_FALSE(CurrentSystem().EditSettings(&values)) << "no answers: Cancel";

  const char* names[] = {"CATEGORY-MODE", "ADDRESS", "CLAIMED"};
  const char* texts[] = {"MIXED", "Lenina 1\r\nMoscow", "5"};
  // Returns 1 when all three names are accepted as answers for the next dialog.
  ASSERT_EQ(1, AnswerSetupDialog0(3, names, texts));
  ASSERT_TRUE(CurrentSystem().EditSettings(&values));
  EXPECT_EQ("MIXED", values.categoryMode);
  EXPECT_EQ("Lenina 1\r\nMoscow", values.address);
  EXPECT_EQ("5", values.claimed);
  // A field left out of the answers keeps the value it had when the dialog opened.
  EXPECT_EQ("as opened", values.name);
  // The answers were used up by the one dialog, so the next one cancels again.
  EXPECT_FALSE(CurrentSystem().EditSettings(&values));
}

TEST_F(HostHooksTest, AnUnknownBoxKeepsNoAnswer) {
  const char* names[] = {"NAME", "MODE"};
  const char* texts[] = {"Ivan", "CW"};
  // A set that holds a name which is not one of the dialog's boxes is refused with 0, and nothing
  // is kept.
  EXPECT_EQ(0, AnswerSetupDialog0(2, names, texts));
  // A null names array is refused too.
  EXPECT_EQ(0, AnswerSetupDialog0(1, nullptr, texts));
  SettingsDialogValues values;
  EXPECT_FALSE(CurrentSystem().EditSettings(&values));
}

}  // namespace
}  // namespace stats

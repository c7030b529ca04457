// The committee's output folder is replaced as a whole: the new files and
// nothing else, or on failure the earlier folder as it was.
#include "committee/output_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace zmtcup {
namespace report {
namespace {

namespace fs = std::filesystem;

// Every file under `folder` by its relative path, with its bytes; folders
// as "<name>/".
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Keys are relative paths, so comparing two maps checks the whole tree whatever order the
  // iterator walks it in.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // generic_string gives forward slashes on every platform, so the expected keys can be written
    // with "/".
    const std::string name =
        entry.path().lexically_relative(folder).generic_string();
    if (entry.is_directory()) {
      // The trailing "/" keeps a folder apart from an empty file of the same name.
      contents[name + "/"] = "";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      // istreambuf_iterator reads raw bytes, whitespace included, so the content is compared
      // exactly.
      contents[name] = std::string(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
    }
  }
  return contents;
}

// Each test gets its own scratch folder in the temporary directory, named after the test, so tests
// never share files.
class OutputFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("zmt-output-folder-" +
             std::string(::testing::UnitTest::GetInstance()
                             ->current_test_info()
                             ->name()));
    // Clears anything left by an earlier run that stopped before TearDown.
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  void Put(const std::string& relative, const std::string& bytes) {
    // Parent folders are created first, so nested paths such as "kept/notes.html" can be put
    // directly.
    fs::create_directories((base_ / relative).parent_path());
    std::ofstream(base_ / relative, std::ios::binary) << bytes;
  }

  fs::path base_;
};

// The two files of one run, used as the new content wherever a case does not give its own.
const std::vector<OutputFile> kNewRun = {{"check-0001-QQ1AAA.html", "one"},
                                         {"index.html", "results"}};

TEST_F(OutputFolderTest, TheFolderHoldsThisRunsFilesAlone) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> before;  // under out/
    std::string folder;                         // as given, under base_
  };
  // An empty key in before stands for making out/ with no files in it. In the third case every
  // earlier file has a name a run writes, so all are replaced, and committee.json and the second
  // check page are gone afterwards.
  const Case cases[] = {
      {"a new folder in new folders", {}, "made/for/out"},
      {"an empty folder", {{"", ""}}, "out"},
      {"an earlier run with a log no longer in the folder",
       {{"check-0001-QQ1AAA.html", "old one"},
        {"check-0002-QQ2BBB.html", "gone"},
        {"index.html", "old results"},
        {"committee.json", "{}"}},
       "out"},
      {"named with a trailing slash", {{"index.html", "old"}}, "out/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per TEST_F and not once per case, so each case starts from an empty base_
    // here.
    fs::remove_all(base_);
    fs::create_directories(base_);
    for (const auto& file : c.before) {
      if (file.first.empty()) {
        fs::create_directories(base_ / "out");
      } else {
        Put("out/" + file.first, file.second);
      }
    }
    std::string error;
    // ASSERT stops the whole test at the first failing case and prints the error that was
    // returned.
    ASSERT_TRUE(WriteFolderWhole((base_ / c.folder).string(), kNewRun, &error))
        << error;
    // The new files and their folders, and nothing beside them.
    std::map<std::string, std::string> expected;
    // Trailing slashes are dropped: for "out/", find_last_not_of gives 2, so substr(0, 3) is
    // "out".
    std::string folder = c.folder.substr(0, c.folder.find_last_not_of('/') + 1);
    // Adds every ancestor folder. For "made/for/out" the finds return 4, then 8, then npos, which
    // adds "made/", "made/for/" and then "made/for/out/" before the loop ends.
    for (std::size_t slash = 0; slash != std::string::npos;) {
      slash = folder.find('/', slash + 1);
      expected[folder.substr(0, slash) + "/"] = "";
    }
    for (const OutputFile& file : kNewRun)
      expected[folder + "/" + file.first] = file.second;
    // The whole of base_ is compared, so a staging or backup folder left beside out would fail the
    // case.
    EXPECT_EQ(expected, Contents(base_));
  }
}

TEST_F(OutputFolderTest, AFailureOrAStrangerLeavesTheFolderAsItWas) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> before;
    std::vector<OutputFile> files;
    // The error must begin with the folder's path followed by this text; anything after it, such
    // as a system reason, may vary.
    std::string message;  // after the folder's path
  };
  const Case cases[] = {
      {"a file that cannot be written",
       {{"index.html", "old results"}, {"check-0001-QQ1AAA.html", "old"}},
       {{"check-0001-QQ1AAA.html", "one"}, {"no/such/index.html", "x"}},
       "/no/such/index.html: cannot be written: "},
      {"a log among the pages",
       {{"index.html", "old results"}, {"QQ1AAA.adi", "<EOH>"}},
       kNewRun,
       ": cannot be replaced: it holds QQ1AAA.adi, which no run of the "
       "committee wrote; name a new or an empty folder"},
      {"a subfolder",
       {{"index.html", "old results"}, {"kept/notes.html", "mine"}},
       kNewRun,
       ": cannot be replaced: it holds kept, which no run of the committee "
       "wrote; name a new or an empty folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(base_);
    fs::create_directories(base_);
    // Every case has files, so out/ always exists and already holds an index.html.
    for (const auto& file : c.before) Put("out/" + file.first, file.second);
    const std::map<std::string, std::string> before = Contents(base_);
    const std::string folder = (base_ / "out").string();
    std::string error;
    EXPECT_FALSE(WriteFolderWhole(folder, c.files, &error));
    // find returns 0 only when the expected text is a prefix of the error.
    EXPECT_EQ(0u, error.find(folder + c.message)) << error;
    // Equality with the snapshot shows that the old files are untouched and nothing staged is left
    // behind.
    EXPECT_EQ(before, Contents(base_));
  }
}

// A run that fails between the folder's start and its commit (a module
// report that is not the run's) leaves the earlier folder as it was and
// nothing beside it.
TEST_F(OutputFolderTest, AStagedFolderNeverCommittedLeavesNoTrace) {
  Put("out/index.html", "earlier results");
  const std::map<std::string, std::string> before = Contents(base_);
  const std::string folder = (base_ / "out").string();
  std::string error;
  {
    // The inner block destroys this StagedFolder without a Commit before the tree is compared.
    StagedFolder staged;
    // Open accepts the path with a trailing slash as well as without one.
    ASSERT_TRUE(staged.Open(folder + "/", &error)) << error;
    ASSERT_TRUE(staged.Keep("QQ1AAA/QQ1AAA.cbr", "START-OF-LOG: 3.0", &error))
        << error;
    ASSERT_TRUE(staged.Write({"index.html", "new results"}, &error)) << error;
  }
  EXPECT_EQ(before, Contents(base_));

  // A second stage on the same folder succeeds after the first was discarded, so the discarded one
  // left nothing in its way.
  StagedFolder staged;
  ASSERT_TRUE(staged.Open(folder, &error)) << error;
  // Keep takes a relative path with a subfolder; the committed tree shows QQ1AAA/ created for it.
  ASSERT_TRUE(staged.Keep("QQ1AAA/QQ1AAA.cbr", "START-OF-LOG: 3.0", &error));
  ASSERT_TRUE(staged.Write({"index.html", "new results"}, &error));
  ASSERT_TRUE(staged.Commit(&error)) << error;
  EXPECT_EQ((std::map<std::string, std::string>{
                {"out/", ""},
                {"out/QQ1AAA/", ""},
                {"out/QQ1AAA/QQ1AAA.cbr", "START-OF-LOG: 3.0"},
                {"out/index.html", "new results"}}),
            Contents(base_));
  // Once committed it takes nothing more.
  EXPECT_FALSE(staged.Write({"late.html", ""}, &error));
  // After Commit, writing fails with this exact message.
  EXPECT_EQ(folder + ": not open for writing", error);
}

TEST_F(OutputFolderTest, AFileInThePlaceOfTheFolderIsRefused) {
  // A plain file named out sits where the folder should be, and it must survive unchanged.
  Put("out", "a file");
  std::string error;
  const std::string folder = (base_ / "out").string();
  EXPECT_FALSE(WriteFolderWhole(folder, kNewRun, &error));
  EXPECT_EQ(folder + ": cannot be replaced: it is not a folder", error);
  EXPECT_EQ((std::map<std::string, std::string>{{"out", "a file"}}),
            Contents(base_));
}

TEST_F(OutputFolderTest, OneFileIsReplacedBesideWhatTheFolderHolds) {
  Put("shared/committee.json", "{\"old\": true}");
  // This log is what makes WriteFolderWhole refuse a folder, but WriteFileInFolder must leave it
  // in place.
  Put("shared/QQ1AAA.adi", "<EOH>");
  std::string error;
  ASSERT_TRUE(WriteFileInFolder((base_ / "shared").string(),
                                {"committee.json", "{}"}, &error))
      << error;
  // Missing folders on the way are created.
  ASSERT_TRUE(WriteFileInFolder((base_ / "new/folder").string(),
                                {"committee.json", "[]"}, &error))
      << error;
  EXPECT_EQ((std::map<std::string, std::string>{
                {"new/", ""},
                {"new/folder/", ""},
                {"new/folder/committee.json", "[]"},
                {"shared/", ""},
                {"shared/QQ1AAA.adi", "<EOH>"},
                {"shared/committee.json", "{}"}}),
            Contents(base_));
  Put("file", "x");
  EXPECT_FALSE(
      WriteFileInFolder((base_ / "file").string(), {"a.json", "{}"}, &error));
  // Only the prefix is fixed: the error starts with the path that is a file.
  EXPECT_EQ(0u, error.find((base_ / "file").string())) << error;
}

}  // namespace
}  // namespace report
}  // namespace zmtcup

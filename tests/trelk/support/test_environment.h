// Where the programs under test and the run's output folder are; given on
// the command line of the end-to-end test program.
#ifndef TRELK_TESTS_TEST_ENVIRONMENT_H
#define TRELK_TESTS_TEST_ENVIRONMENT_H

#include <string>

namespace trelk_test {

struct TestEnvironment {
  std::string trelkExe;
  std::string hostExe;
  std::string statsDll;
  std::string outputDir;
};

// Takes --trelk=, --host=, --stats= and --out= out of the arguments; false
// when one is missing.
bool ParseTestEnvironment(int argc, char** argv);
const TestEnvironment& Environment();

// A Windows path for a path given either way: the build hands over Unix
// paths, which Wine shows under drive Z:.
std::string WindowsPath(const std::string& path);

// An empty folder for one test under the output folder (emptied if it was
// left from an earlier run); its Windows path.
std::string FreshFolder(const std::string& name);

// The whole file, or the empty text when it does not exist.
std::string ReadWholeFile(const std::string& path);

}  // namespace trelk_test

#endif  // TRELK_TESTS_TEST_ENVIRONMENT_H

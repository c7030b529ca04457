#ifndef TESTS_SETTINGS_CHECKS_H_
#define TESTS_SETTINGS_CHECKS_H_

#include <string>

namespace settings_test {

// A small check harness for the test host (GoogleTest is not built for
// Windows here): failures are printed with their context and counted.
void BeginCase(const std::string& name);
void Check(bool ok, const std::string& what);
void CheckEqual(const std::string& expected, const std::string& actual,
                const std::string& what);
void CheckEqual(long expected, long actual, const std::string& what);
// Prints "N passed, N failed" and returns the exit code.
int Finish();

}  // namespace settings_test

#endif  // TESTS_SETTINGS_CHECKS_H_

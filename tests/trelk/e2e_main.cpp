// The end-to-end tests need to know where the programs are:
//   trelk_e2e_tests --trelk=Trelk.exe --host=stand_in_host.exe
//                   --stats=Stats.dll --out=FOLDER [gtest options]
#include <gtest/gtest.h>

#include <cstdio>

#include "support/test_environment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!trelk_test::ParseTestEnvironment(argc, argv)) {
    std::fprintf(stderr,
                 "usage: trelk_e2e_tests --trelk=EXE --host=EXE --stats=DLL "
                 "--out=FOLDER\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}

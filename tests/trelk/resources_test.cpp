// What Trelk.exe carries besides its code: the icon and the version.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resource.h"
#include "support/test_environment.h"

namespace trelk_test {
namespace {

std::string VersionString(const std::vector<char>& block, WORD language,
                          WORD codePage, const char* name) {
  char path[64];
  std::snprintf(path, sizeof(path), "\\StringFileInfo\\%04x%04x\\%s", language,
                codePage, name);
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length)) return "(none)";
  return static_cast<const char*>(value);
}

TEST(TrelkResources, FileAndProductVersionAreOneDotZeroZero) {
  const std::string& exe = Environment().trelkExe;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, block.data()));

  struct Translation {
    WORD language;
    WORD codePage;
  }* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, sizeof(Translation));
  EXPECT_EQ(VersionString(block, translation->language, translation->codePage,
                          "FileVersion"),
            "1.00");
  EXPECT_EQ(VersionString(block, translation->language, translation->codePage,
                          "ProductVersion"),
            "1.00");

  VS_FIXEDFILEINFO* fixed = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\",
                             reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
}

TEST(TrelkResources, CarriesItsIcon) {
  HMODULE exe = LoadLibraryExA(Environment().trelkExe.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  EXPECT_NE(FindResourceA(exe, MAKEINTRESOURCEA(IDI_TRELK), RT_GROUP_ICON),
            nullptr);
  FreeLibrary(exe);
}

}  // namespace
}  // namespace trelk_test

#include "test_environment.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace trelk_test {
namespace {

TestEnvironment& MutableEnvironment() {
  static TestEnvironment environment;
  return environment;
}

bool TakeOption(const char* argument, const char* name, std::string* value) {
  const size_t length = std::strlen(name);
  if (std::strncmp(argument, name, length) != 0) return false;
  *value = WindowsPath(argument + length);
  return true;
}

void EmptyFolder(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "\\" + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      EmptyFolder(path);
      RemoveDirectoryA(path.c_str());
    } else {
      DeleteFileA(path.c_str());
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

}  // namespace

bool ParseTestEnvironment(int argc, char** argv) {
  TestEnvironment& environment = MutableEnvironment();
  for (int i = 1; i < argc; ++i) {
    TakeOption(argv[i], "--trelk=", &environment.trelkExe) ||
        TakeOption(argv[i], "--host=", &environment.hostExe) ||
        TakeOption(argv[i], "--stats=", &environment.statsDll) ||
        TakeOption(argv[i], "--out=", &environment.outputDir);
  }
  return !environment.trelkExe.empty() && !environment.hostExe.empty() &&
         !environment.statsDll.empty() && !environment.outputDir.empty();
}

const TestEnvironment& Environment() { return MutableEnvironment(); }

std::string WindowsPath(const std::string& path) {
  std::string result = path;
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  if (!result.empty() && result[0] == '\\') result = "Z:" + result;
  return result;
}

std::string FreshFolder(const std::string& name) {
  const std::string& output = Environment().outputDir;
  CreateDirectoryA(output.c_str(), nullptr);
  const std::string folder = output + "\\" + name;
  CreateDirectoryA(folder.c_str(), nullptr);
  EmptyFolder(folder);
  return folder;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace trelk_test

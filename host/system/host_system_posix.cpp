#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "system/host_system.h"

namespace zmtcup {

void* OpenLibrary(const std::string& path, std::string* error) {
  // dlopen searches the library path for a bare name; a path with a slash
  // is taken as it is, so a plug-in in the current folder needs "./".
  const std::string name =
      path.find('/') == std::string::npos ? "./" + path : path;
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) *error = dlerror();
  return library;
}

void* FindSymbol(void* library, const char* name) {
  return dlsym(library, name);
}

void CloseLibrary(void* library) { dlclose(library); }

std::string PluginBesideProgram() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "libStats.so";
  const std::string program(path, static_cast<std::size_t>(length));
  const std::string folder = program.substr(0, program.rfind('/') + 1);
  // Installed, the program lies in bin/ and the plug-in in lib/zmtcup/.
  const std::string installed = folder + "../lib/zmtcup/libStats.so";
  struct stat st;
  if (stat((folder + "libStats.so").c_str(), &st) != 0 &&
      stat(installed.c_str(), &st) == 0) {
    return installed;
  }
  return folder + "libStats.so";
}

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) return path;
  const std::string absolute = std::string(cwd) + "/" + path;
  free(cwd);
  return absolute;
}

bool ChangeDirectory(const std::string& dir, std::string* error) {
  if (chdir(dir.c_str()) == 0) return true;
  *error = std::strerror(errno);
  return false;
}

void OccupyClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() gives the lowest free number, which is this one.
    const int null = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

void UseBinaryOutput() {}

}  // namespace zmtcup

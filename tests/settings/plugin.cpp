#include "plugin.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace settings_test {
namespace {

#if defined(_WIN32)
using Library = HMODULE;
Library Open(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* Find(Library library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(library, name));
}
#else
using Library = void*;
Library Open(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW); }
void* Find(Library library, const char* name) { return dlsym(library, name); }
#endif

template <typename Function>
bool Bind(Library library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(Find(library, name));
  if (*function == nullptr) std::fprintf(stderr, "no entry point %s\n", name);
  return *function != nullptr;
}

}  // namespace

bool Plugin::Load(const std::string& path) {
  Library library = Open(path);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s\n", path.c_str());
    return false;
  }
  return Bind(library, "ResetStats0", &resetStats) &&
         Bind(library, "AddData0", &addData) &&
         Bind(library, "GetResult0", &getResult);
}

}  // namespace settings_test

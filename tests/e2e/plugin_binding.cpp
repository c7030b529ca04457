#include "plugin_binding.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#if defined(_WIN32)
using Library = HMODULE;
Library Open(const std::string& path) { return LoadLibraryA(path.c_str()); }
void* Symbol(Library library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(library, name));
}
#else
using Library = void*;
Library Open(const std::string& path) {
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* Symbol(Library library, const char* name) {
  return dlsym(library, name);
}
#endif

template <typename Function>
bool Bind(Library library, const char* name, Function* out,
          std::string* error) {
  void* address = Symbol(library, name);
  if (address == nullptr) {
    *error = std::string("missing entry point ") + name;
    return false;
  }
  *out = reinterpret_cast<Function>(address);
  return true;
}

}  // namespace

bool LoadPlugin(const std::string& path, PluginBinding* p,
                std::string* error) {
  Library library = Open(path);
  if (library == nullptr) {
    *error = "cannot load " + path;
    return false;
  }
  return Bind(library, "SetupSet0", &p->setupSet, error) &&
         Bind(library, "ResetStats0", &p->resetStats, error) &&
         Bind(library, "AddData0", &p->addData, error) &&
         Bind(library, "RemoveData0", &p->removeData, error) &&
         Bind(library, "GetResult0", &p->getResult, error) &&
         Bind(library, "CheckCall0", &p->checkCall, error) &&
         Bind(library, "IsValidExchg0", &p->isValidExchg, error) &&
         Bind(library, "GetExchgCount0", &p->getExchgCount, error) &&
         Bind(library, "GetNumberOfSets", &p->getNumberOfSets, error) &&
         Bind(library, "GetSetName", &p->getSetName, error);
}

/*
 * Loads the plug-in at run time and fills its PluginEntryPoints by looking each export up by name;
 * the library handle is closed when the object is destroyed.
 */
#include "plugin/plugin_library.h"

#include "system/host_system.h"

namespace zmtcup {
namespace {

template <typename Function>
bool Bind(void* library, const char* name, Function* function,
          std::string* missing) {
  *function = reinterpret_cast<Function>(FindSymbol(library, name));
  // Only the first missing name is kept, so the error names one export even when several are
  // absent.
  if (*function == nullptr && missing->empty()) *missing = name;
  return *function != nullptr;
}

}  // namespace

PluginLibrary::~PluginLibrary() {
  if (library_ != nullptr) CloseLibrary(library_);
}

bool PluginLibrary::Load(const std::string& path, std::string* error) {
  // The path is recorded before opening, so it shows the attempted file even when loading fails.
  path_ = path;
  library_ = OpenLibrary(path, error);
  if (library_ == nullptr) return false;
  std::string missing;
  PluginEntryPoints& e = entries_;
  Bind(library_, "SetupSet0", &e.setupSet, &missing);
  Bind(library_, "ResetStats0", &e.resetStats, &missing);
  Bind(library_, "AddData0", &e.addData, &missing);
  Bind(library_, "RemoveData0", &e.removeData, &missing);
  Bind(library_, "GetResult0", &e.getResult, &missing);
  Bind(library_, "CheckCall0", &e.checkCall, &missing);
  Bind(library_, "IsValidExchg0", &e.isValidExchange, &missing);
  Bind(library_, "GetExchgCount0", &e.getExchangeCount, &missing);
  Bind(library_, "GetNumberOfSets", &e.getNumberOfSets, &missing);
  Bind(library_, "GetSetName", &e.getSetName, &missing);
  // Binding carries on past a missing export, so the pointers that were found are still set when
  // Load returns false, and the library stays open.
  if (!missing.empty()) {
    *error = "it does not export " + missing;
    return false;
  }
  return true;
}

void* PluginLibrary::Symbol(const char* name) const {
  // Before a successful open, or after a failed one, every lookup gives null.
  return library_ != nullptr ? FindSymbol(library_, name) : nullptr;
}

}  // namespace zmtcup

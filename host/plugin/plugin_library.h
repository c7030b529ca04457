#ifndef HOST_PLUGIN_PLUGIN_LIBRARY_H_
#define HOST_PLUGIN_PLUGIN_LIBRARY_H_

#include <string>

#include "plugin/plugin_entry_points.h"

namespace zmtcup {

// The plug-in, loaded at run time from a path, as a logger loads it: the
// program is never linked against it.
class PluginLibrary {
 public:
  PluginLibrary() = default;
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Loads the library and binds all ten entry points by their plain names.
  // False with a reason when the file cannot be loaded or lacks one.
  bool Load(const std::string& path, std::string* error);

  const PluginEntryPoints& entries() const { return entries_; }

  const std::string& path() const { return path_; }

  // Another exported function by name; null when the library lacks it.
  void* Symbol(const char* name) const;

 private:
  void* library_ = nullptr;
  std::string path_;
  PluginEntryPoints entries_;
};

}  // namespace zmtcup

#endif  // HOST_PLUGIN_PLUGIN_LIBRARY_H_

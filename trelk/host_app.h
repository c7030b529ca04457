// The host logger's running automation object, reached by its ProgID and
// called late-bound, by method name.
#ifndef TRELK_HOST_APP_H
#define TRELK_HOST_APP_H

#include <oaidl.h>
#include <windows.h>

namespace trelk {

constexpr wchar_t kHostProgId[] = L"Dorv2.Application";

class HostApp {
 public:
  HostApp() = default;
  HostApp(const HostApp&) = delete;
  HostApp& operator=(const HostApp&) = delete;
  ~HostApp();

  // Binds to the object the host registered as running; never starts a new
  // one. On success the new binding replaces the old one; on failure the
  // old one is kept and the COM error comes back.
  HRESULT Bind();

  // Calls ExecuteMacros(macro) and drops its result. Fails when unbound or
  // when the host cannot be reached any more.
  HRESULT ExecuteMacros(const wchar_t* macro);

  void Release();

 private:
  IDispatch* dispatch_ = nullptr;
};

}  // namespace trelk

#endif  // TRELK_HOST_APP_H

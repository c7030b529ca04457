// The stand-in host logger's automation object: an IDispatch with one
// method, ExecuteMacros(text), that appends each macro text and a line feed
// to a log file. For each call it can also note, in a second file, what the
// test needs to know about the moment of the call: whether Trelk's window
// was shown and which window had the foreground.
#ifndef TRELK_TESTS_DORV2_APPLICATION_H
#define TRELK_TESTS_DORV2_APPLICATION_H

#include <oaidl.h>
#include <windows.h>

#include <string>

namespace stand_in_host {

// The class the ProgID "Dorv2.Application" names in the test prefix.
// {2EE25BF4-EA78-49C7-A579-838307C5C7ED}
constexpr CLSID kDorv2ApplicationClsid = {
    0x2ee25bf4,
    0xea78,
    0x49c7,
    {0xa5, 0x79, 0x83, 0x83, 0x07, 0xc5, 0xc7, 0xed}};
constexpr char kDorv2ApplicationClsidText[] =
    "{2EE25BF4-EA78-49C7-A579-838307C5C7ED}";
constexpr DISPID kExecuteMacrosDispid = 1;

class Dorv2Application : public IDispatch {
 public:
  // `seenPath` may be empty: then only the log is written.
  Dorv2Application(std::string logPath, std::string seenPath);

  void set_host_window(HWND window) { hostWindow_ = window; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count,
                                          LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO*, UINT* argumentError) override;

 private:
  void Record(const std::string& macro) const;

  std::string logPath_;
  std::string seenPath_;
  HWND hostWindow_ = nullptr;
  // The object lives on main's stack for the whole run; the count is only
  // kept for COM's sake.
  LONG references_ = 1;
};

}  // namespace stand_in_host

#endif  // TRELK_TESTS_DORV2_APPLICATION_H

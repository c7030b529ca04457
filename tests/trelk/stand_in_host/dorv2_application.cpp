#include "dorv2_application.h"

#include <oleauto.h>

#include <cstdio>
#include <utility>

namespace stand_in_host {
namespace {

constexpr char kTrelkCaption[] = "ZMT CUP ";

void AppendLine(const std::string& path, const std::string& line) {
  FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return;
  std::fputs(line.c_str(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

std::string AnsiText(BSTR text) {
  int length = WideCharToMultiByte(CP_ACP, 0, text, SysStringLen(text), nullptr,
                                   0, nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, SysStringLen(text), &bytes[0], length,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace

Dorv2Application::Dorv2Application(std::string logPath, std::string seenPath)
    : logPath_(std::move(logPath)), seenPath_(std::move(seenPath)) {}

HRESULT Dorv2Application::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG Dorv2Application::AddRef() { return InterlockedIncrement(&references_); }

ULONG Dorv2Application::Release() { return InterlockedDecrement(&references_); }

HRESULT Dorv2Application::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT Dorv2Application::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}

HRESULT Dorv2Application::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count,
                                        LCID, DISPID* ids) {
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  HRESULT result = S_OK;
  for (UINT i = 0; i < count; ++i) {
    // Automation names are not case-sensitive.
    const bool known = i == 0 && lstrcmpiW(names[0], L"ExecuteMacros") == 0;
    ids[i] = known ? kExecuteMacrosDispid : DISPID_UNKNOWN;
    if (!known) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT Dorv2Application::Invoke(DISPID id, REFIID, LCID, WORD flags,
                                 DISPPARAMS* parameters, VARIANT* result,
                                 EXCEPINFO*, UINT* argumentError) {
  if (id != kExecuteMacrosDispid) return DISP_E_MEMBERNOTFOUND;
  if ((flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
  if (parameters == nullptr || parameters->cArgs != 1) {
    return DISP_E_BADPARAMCOUNT;
  }
  if (parameters->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  const VARIANT& argument = parameters->rgvarg[0];
  BSTR macro = nullptr;
  if (argument.vt == VT_BSTR) macro = argument.bstrVal;
  if (argument.vt == (VT_BSTR | VT_BYREF)) macro = *argument.pbstrVal;
  if (argument.vt != VT_BSTR && argument.vt != (VT_BSTR | VT_BYREF)) {
    if (argumentError != nullptr) *argumentError = 0;
    return DISP_E_TYPEMISMATCH;
  }
  Record(AnsiText(macro));
  if (result != nullptr) {
    VariantInit(result);
    result->vt = VT_BOOL;
    result->boolVal = VARIANT_TRUE;
  }
  return S_OK;
}

void Dorv2Application::Record(const std::string& macro) const {
  AppendLine(logPath_, macro);
  if (seenPath_.empty()) return;
  HWND trelk = FindWindowA(nullptr, kTrelkCaption);
  const char* shown = trelk == nullptr
                          ? "absent"
                          : (IsWindowVisible(trelk) ? "shown" : "hidden");
  HWND foreground = GetForegroundWindow();
  const char* focus = "other";
  if (foreground != nullptr && foreground == hostWindow_) focus = "host";
  if (foreground != nullptr && foreground == trelk) focus = "trelk";
  AppendLine(seenPath_, std::string(shown) + " " + focus);
}

}  // namespace stand_in_host

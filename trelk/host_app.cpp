#include "host_app.h"

#include <oleauto.h>

namespace trelk {

HostApp::~HostApp() { Release(); }

HRESULT HostApp::Bind() {
  CLSID clsid;
  HRESULT result = CLSIDFromProgID(kHostProgId, &clsid);
  if (FAILED(result)) return result;
  IUnknown* running = nullptr;
  result = GetActiveObject(clsid, nullptr, &running);
  if (FAILED(result)) return result;
  IDispatch* dispatch = nullptr;
  result = running->QueryInterface(IID_IDispatch,
                                   reinterpret_cast<void**>(&dispatch));
  running->Release();
  if (FAILED(result)) return result;
  Release();
  dispatch_ = dispatch;
  return S_OK;
}

HRESULT HostApp::ExecuteMacros(const wchar_t* macro) {
  if (dispatch_ == nullptr) return E_POINTER;
  OLECHAR methodName[] = L"ExecuteMacros";
  LPOLESTR names[] = {methodName};
  DISPID dispid = DISPID_UNKNOWN;
  HRESULT result = dispatch_->GetIDsOfNames(IID_NULL, names, 1,
                                            LOCALE_USER_DEFAULT, &dispid);
  if (FAILED(result)) return result;

  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = SysAllocString(macro);
  if (argument.bstrVal == nullptr) return E_OUTOFMEMORY;
  DISPPARAMS parameters = {&argument, nullptr, 1, 0};
  VARIANT ignored;
  VariantInit(&ignored);
  result =
      dispatch_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                        &parameters, &ignored, nullptr, nullptr);
  VariantClear(&ignored);
  VariantClear(&argument);
  return result;
}

void HostApp::Release() {
  if (dispatch_ == nullptr) return;
  dispatch_->Release();
  dispatch_ = nullptr;
}

}  // namespace trelk

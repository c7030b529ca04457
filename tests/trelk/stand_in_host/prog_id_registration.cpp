#include "prog_id_registration.h"

#include <windows.h>

#include <cstring>

#include "dorv2_application.h"

namespace stand_in_host {

bool RegisterDorv2ProgId() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE,
                      "Software\\Classes\\Dorv2.Application\\CLSID", 0, nullptr,
                      0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG status = RegSetValueExA(
      key, nullptr, 0, REG_SZ,
      reinterpret_cast<const BYTE*>(kDorv2ApplicationClsidText),
      static_cast<DWORD>(std::strlen(kDorv2ApplicationClsidText) + 1));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace stand_in_host

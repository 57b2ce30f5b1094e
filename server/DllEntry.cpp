// The four entry points COM and regsvr32 call.
#include <windows.h>

#include <olectl.h>

#include "server/ZELFactories.h"
#include "mfc/Win.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/Register.h"

namespace {

const wchar_t kUserKey[] = L"Software\\ZEL";
const wchar_t kUserValue[] = L"ZEL Controls";

// Where other software finds the library; failures are not reported.
void WriteUserValue() {
  HKEY hKey = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, kUserKey, 0, nullptr, 0, KEY_WRITE, nullptr, &hKey,
                        nullptr) != ERROR_SUCCESS)
    return;
  WCHAR szPath[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(AfxGetInstanceHandle(), szPath, MAX_PATH);
  if (n > 0 && n < MAX_PATH)
    ::RegSetValueExW(hKey, kUserValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(szPath),
                     (n + 1) * sizeof(WCHAR));
  ::RegCloseKey(hKey);
}

// The key stays; only the value goes.
void DeleteUserValue() {
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kUserKey, 0, KEY_WRITE, &hKey) != ERROR_SUCCESS) return;
  ::RegDeleteValueW(hKey, kUserValue);
  ::RegCloseKey(hKey);
}

template <class Fn>
HRESULT Guarded(Fn fn) {
  return zel::mfc::ComEntry(fn, &zel::mfc::UnexpectedResult);
}

}  // namespace

extern "C" {

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return Guarded([&] { return AfxDllGetClassObject(rclsid, riid, ppv); });
}

STDAPI DllCanUnloadNow() {
  return Guarded([] { return AfxDllCanUnloadNow(); });
}

STDAPI DllRegisterServer() {
  return Guarded([]() -> HRESULT {
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), LIBID_ZelControlsLib))
      return SELFREG_E_TYPELIB;
    if (!COleObjectFactoryEx::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
    WriteUserValue();
    return S_OK;
  });
}

STDAPI DllUnregisterServer() {
  return Guarded([]() -> HRESULT {
    // Under the language it was registered with: a neutral request does not
    // reach a library registered as 1033.
    if (!AfxOleUnregisterTypeLib(LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR, ZEL_TYPELIB_MINOR,
                                 ZEL_TYPELIB_LCID))
      return SELFREG_E_TYPELIB;
    if (!COleObjectFactoryEx::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
    DeleteUserValue();
    return S_OK;
  });
}

}  // extern "C"

#pragma once

// What every test probe DLL (a server of test controls built on the
// framework) exports, written once: the DLL's own file holds its module object
// and calls ZEL_PROBE_DLL_ENTRIES, or builds its own entries from the helpers.

#include <windows.h>

#include <olectl.h>

#include <utility>

#include "mfc/ole/ComEntry.h"
#include "mfc/ole/ControlModule.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/Register.h"

namespace zel::testing {

// No C++ exception may leave a COM entry point: a framework exception answers
// E_FAIL, any other E_UNEXPECTED.
inline HRESULT ProbeExceptionResult(const CException*) { return E_FAIL; }
template <class F>
HRESULT Guarded(F&& body) {
  return zel::mfc::ComEntry(std::forward<F>(body), &ProbeExceptionResult);
}

// The type library embedded in the DLL, then `registerClasses(TRUE)`.
template <class F>
HRESULT ProbeRegisterServer(REFGUID libId, F&& registerClasses) {
  return Guarded([&]() -> HRESULT {
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), libId)) return SELFREG_E_TYPELIB;
    if (!registerClasses(TRUE)) return SELFREG_E_CLASS;
    return S_OK;
  });
}

template <class F>
HRESULT ProbeUnregisterServer(REFGUID libId, WORD wVerMajor, WORD wVerMinor, F&& registerClasses) {
  return Guarded([&]() -> HRESULT {
    if (!AfxOleUnregisterTypeLib(libId, wVerMajor, wVerMinor, LOCALE_NEUTRAL))
      return SELFREG_E_TYPELIB;
    if (!registerClasses(FALSE)) return SELFREG_E_CLASS;
    return S_OK;
  });
}

}  // namespace zel::testing

// The four exports of a probe DLL that serves and registers every factory of
// the module, with the type library `libId` of version major.minor.
#define ZEL_PROBE_DLL_ENTRIES(libId, major, minor)                                                \
  STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {                           \
    return AfxDllGetClassObject(rclsid, riid, ppv);                                               \
  }                                                                                               \
  STDAPI DllCanUnloadNow() { return AfxDllCanUnloadNow(); }                                       \
  STDAPI DllRegisterServer() {                                                                    \
    return zel::testing::ProbeRegisterServer(                                                     \
        libId, [](BOOL bRegister) { return COleObjectFactoryEx::UpdateRegistryAll(bRegister); }); \
  }                                                                                               \
  STDAPI DllUnregisterServer() {                                                                  \
    return zel::testing::ProbeUnregisterServer(libId, major, minor, [](BOOL bRegister) {          \
      return COleObjectFactoryEx::UpdateRegistryAll(bRegister);                                   \
    });                                                                                           \
  }

// Type libraries embedded in a module, loaded once per module.
#include <windows.h>

#include <oleauto.h>

#include <vector>

#include "mfc/core/Exceptions.h"
#include "mfc/ole/ComEntry.h"
#include "mfc/ole/TypeInfo.h"

namespace zel::mfc {

namespace {

// Hands out the type library embedded in a module, loading it on the first request and then
// answering from a list guarded by g_lock. The list keeps one reference per library and each
// caller gets another, which it must release. The longer GetModuleTypeLib builds on the shorter
// one and also checks identity and version.
struct LoadedLib {
  HMODULE hModule;
  ITypeLib* pLib;
};

SRWLOCK g_lock = SRWLOCK_INIT;
// Kept for the life of the process: the module's library may be asked for
// again at any time, and releasing at unload would call into oleaut32 from
// DllMain.
std::vector<LoadedLib>* g_pLibs = nullptr;

}  // namespace

HRESULT GetModuleTypeLib(HMODULE hModule, LPTYPELIB* ppTypeLib) {
  if (ppTypeLib == nullptr) return E_POINTER;
  *ppTypeLib = nullptr;
  ::AcquireSRWLockExclusive(&g_lock);
  HRESULT hr = S_OK;
  ITypeLib* pLib = nullptr;
  try {
    if (g_pLibs == nullptr) g_pLibs = new std::vector<LoadedLib>();
    for (const LoadedLib& l : *g_pLibs)
      if (l.hModule == hModule) pLib = l.pLib;
    // The lock is still held while loading, so two threads cannot both load and list the same
    // module. A failed load is not remembered; the next call tries again.
    if (pLib == nullptr) {
      wchar_t path[MAX_PATH];
      DWORD n = ::GetModuleFileNameW(hModule, path, MAX_PATH);
      if (n == 0 || n >= MAX_PATH) {
        hr = TYPE_E_CANTLOADLIBRARY;
      } else {
        // REGKIND_NONE loads the library without touching the registry.
        hr = ::LoadTypeLibEx(path, REGKIND_NONE, &pLib);
        if (SUCCEEDED(hr)) g_pLibs->push_back(LoadedLib{hModule, pLib});
      }
    }
  } catch (...) {
    hr = E_OUTOFMEMORY;
  }
  if (pLib) {
    pLib->AddRef();
    *ppTypeLib = pLib;
  }
  ::ReleaseSRWLockExclusive(&g_lock);
  return hr;
}

HRESULT GetModuleTypeLib(HMODULE hModule, REFGUID tlid, WORD wVerMajor, WORD wVerMinor,
                         LPTYPELIB* ppTypeLib) {
  HRESULT hr = GetModuleTypeLib(hModule, ppTypeLib);
  if (FAILED(hr)) return hr;
  TLIBATTR* pAttr = nullptr;
  bool ok = false;
  if (SUCCEEDED((*ppTypeLib)->GetLibAttr(&pAttr))) {
    // The major version must match, the minor one may be newer: a request for 1.2 accepts 1.5 but
    // neither 1.1 nor 2.0.
    ok = ::IsEqualGUID(pAttr->guid, tlid) && pAttr->wMajorVerNum == wVerMajor &&
         pAttr->wMinorVerNum >= wVerMinor;
    (*ppTypeLib)->ReleaseTLibAttr(pAttr);
  }
  if (!ok) {
    (*ppTypeLib)->Release();
    *ppTypeLib = nullptr;
    return TYPE_E_CANTLOADLIBRARY;
  }
  return S_OK;
}

// The output is cleared before the other argument is checked, so a caller never sees a stale
// pointer after E_INVALIDARG.
HRESULT GetClassInfoOf(CComIdentity* pIdentity, REFCLSID clsid, LPTYPEINFO* ppTypeInfo) {
  if (ppTypeInfo == nullptr) return E_POINTER;
  *ppTypeInfo = nullptr;
  if (pIdentity == nullptr) return E_INVALIDARG;
  return ComEntry([&] { return pIdentity->GetTypeInfoOfGuid(LOCALE_USER_DEFAULT, clsid, ppTypeInfo); },
                  &UnexpectedResult);
}

}  // namespace zel::mfc

// The application lock and the standard entries of an in-process server.
#include <windows.h>

#include "mfc/ole/Factory.h"

namespace {
LONG g_nLocks = 0;
}  // namespace

void AfxOleLockApp() { ::InterlockedIncrement(&g_nLocks); }

void AfxOleUnlockApp() {
  // An unbalanced unlock must not hide a later lock.
  if (::InterlockedDecrement(&g_nLocks) < 0) ::InterlockedIncrement(&g_nLocks);
}

BOOL AfxOleCanExitApp() {
  return ::InterlockedCompareExchange(&g_nLocks, 0, 0) == 0 &&
         zel::mfc::GetFactoryObjectCount() == 0;
}

HRESULT AfxDllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  for (COleObjectFactory* p = COleObjectFactory::GetFirstFactory(); p != nullptr;
       p = p->m_pNextFactory) {
    if (p->IsRegistered() && ::IsEqualCLSID(p->GetClassID(), rclsid))
      return p->GetClassFactory()->QueryInterface(riid, ppv);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow() { return AfxOleCanExitApp() ? S_OK : S_FALSE; }

// DLL registration.
#include "launcher/Registration.h"

#include <shlwapi.h>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELRuntimeLink.h"

namespace zel::launcher {

CString ResolveLibraryPath(const CString& strName, const CString& strLauncherDir) {
  if (strName.IsEmpty() || !::PathIsRelativeW(strName)) return strName;
  return strLauncherDir + L"\\" + strName;
}

int RegisterLibraries(const CString& strList, const CString& strLauncherDir) {
  CStringArgs items(strList, L';');
  int nRegistered = 0;
  for (int i = 0; i < items.GetCount(); i++) {
    const CString strPath = ResolveLibraryPath(items.GetAt(i), strLauncherDir);
    if (strPath.IsEmpty()) continue;
    // The library's own dependencies are searched beside it as well.
    HMODULE hModule = ::LoadLibraryExW(strPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (hModule == nullptr) continue;
    using RegisterFn = HRESULT(STDAPICALLTYPE*)();
    auto pfnRegister = zel::FindProc<RegisterFn>(hModule, "DllRegisterServer");
    if (pfnRegister != nullptr) {
      pfnRegister();
      nRegistered++;
    }
    ::FreeLibrary(hModule);
  }
  return nRegistered;
}

}  // namespace zel::launcher

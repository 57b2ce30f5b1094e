// Registration of a module's type library.
#include <windows.h>

#include <oleauto.h>

#include <string>

#include "mfc/ole/Register.h"

namespace {
// Type libraries are registered under the system kind of the build.
constexpr SYSKIND kThisSysKind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
}  // namespace

// Registers the library only if its GUID is tlid. A null pszFileName means the library embedded in
// the module itself.
BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCTSTR pszFileName,
                           LPCTSTR pszHelpDir) {
  wchar_t module[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(hInstance, module, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return FALSE;
  std::wstring path = module;
  if (pszFileName != nullptr) {
    std::wstring file = pszFileName;
    // A bare name is looked for beside the module: "zel.tlb" with C:\app\zel.dll becomes
    // C:\app\zel.tlb. A name with a slash, backslash or colon is used as given.
    if (file.find_first_of(L"\\/:") == std::wstring::npos) {
      size_t slash = path.find_last_of(L"\\/");
      path = (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + file;
    } else {
      path = file;
    }
  }
  ITypeLib* pTypeLib = nullptr;
  // Loading with REGKIND_NONE registers nothing yet, which leaves room to compare the GUID first.
  if (FAILED(::LoadTypeLibEx(path.c_str(), REGKIND_NONE, &pTypeLib))) return FALSE;
  BOOL ok = FALSE;
  TLIBATTR* pAttr = nullptr;
  if (SUCCEEDED(pTypeLib->GetLibAttr(&pAttr))) {
    // The result is kept in a local because pAttr is no longer valid after ReleaseTLibAttr.
    bool same = ::IsEqualGUID(pAttr->guid, tlid);
    pTypeLib->ReleaseTLibAttr(pAttr);
    if (same) {
      ok = SUCCEEDED(::RegisterTypeLib(pTypeLib, path.data(),
                                       const_cast<LPOLESTR>(pszHelpDir)));
    }
  }
  pTypeLib->Release();
  return ok;
}

// Removes one version, or each version found when both numbers are 0. A library or version that is
// not registered counts as success.
BOOL AfxOleUnregisterTypeLib(REFGUID tlid, WORD wVerMajor, WORD wVerMinor, LCID lcid) {
  // Registered versions are HKCR\TypeLib\{tlid}\<major>.<minor> (hex).
  wchar_t key[39];
  zel::mfc::GuidToRegistryText(tlid, key);
  std::wstring libKey = std::wstring(L"TypeLib\\") + key;
  if (wVerMajor != 0 || wVerMinor != 0) {
    wchar_t version[16];
    // Hex, as the registry has it: version 16.1 is the key "\10.1". The longest text,
    // "\ffff.ffff", needs 11 of the 16 characters.
    swprintf(version, 16, L"\\%x.%x", wVerMajor, wVerMinor);
    HKEY hVersion = nullptr;
    // UnRegisterTypeLib fails for a version that is not there.
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, (libKey + version).c_str(), 0, KEY_READ, &hVersion) !=
        ERROR_SUCCESS)
      return TRUE;
    ::RegCloseKey(hVersion);
    return SUCCEEDED(::UnRegisterTypeLib(tlid, wVerMajor, wVerMinor, lcid, kThisSysKind));
  }
  HKEY h = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
    return TRUE;
  // The names are collected before anything is deleted, since removing keys during the enumeration
  // would shift the indexes. One call handles at most 32 versions.
  std::wstring versions[32];
  int nVersions = 0;
  wchar_t name[64];
  for (DWORD i = 0; nVersions < 32; ++i) {
    DWORD cch = 64;
    if (::RegEnumKeyExW(h, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    versions[nVersions++] = name;
  }
  ::RegCloseKey(h);
  BOOL ok = TRUE;
  for (int i = 0; i < nVersions; ++i) {
    unsigned major = 0, minor = 0;
    // Subkeys whose names do not read as two hex numbers are no versions and are passed over.
    if (swscanf(versions[i].c_str(), L"%x.%x", &major, &minor) != 2) continue;
    // One failure makes the result FALSE but does not keep the remaining versions from being
    // tried.
    if (FAILED(::UnRegisterTypeLib(tlid, static_cast<WORD>(major), static_cast<WORD>(minor), lcid,
                                   kThisSysKind)))
      ok = FALSE;
  }
  return ok;
}

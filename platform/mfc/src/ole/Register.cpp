// Registry entries of COM classes under HKEY_CLASSES_ROOT.
#include <windows.h>

#include <cwchar>
#include <string>

#include "mfc/ole/Register.h"

namespace {

// Writes and removes the registry keys through which COM finds a class by its CLSID or its ProgID.
// Both register functions first work out the module path and the GUID text, then write key after
// key in a chain that stops at the first failure. After a failed write they call
// AfxOleUnregisterClass to take the entries out again and return FALSE. The reading helpers answer
// an empty string when there is nothing usable, and callers test for that.
std::wstring ModulePath(HINSTANCE hInstance) {
  wchar_t path[MAX_PATH];
  DWORD n = ::GetModuleFileNameW(hInstance, path, MAX_PATH);
  // A path that does not fit is cut and answered with MAX_PATH, so only a smaller count is a whole
  // path.
  return n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
}

std::wstring LoadText(HINSTANCE hInstance, UINT id) {
  const wchar_t* p = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the resource text itself. That text
  // need not end in a null, so the string is built from the returned length.
  int n = ::LoadStringW(hInstance, id, reinterpret_cast<LPWSTR>(&p), 0);
  return n > 0 && p != nullptr ? std::wstring(p, n) : std::wstring();
}

// Creates HKCR\<key> and sets its value (the default one when name is null).
bool SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY h = nullptr;
  if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
    return false;
  // The size is in bytes and includes the terminator: "abc" is stored as (3 + 1) * 2 = 8 bytes.
  LONG r = ::RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(h);
  return r == ERROR_SUCCESS;
}

// For keys that count by their mere presence, such as Control and Insertable; no value is written.
bool CreateEmpty(const std::wstring& key) {
  HKEY h = nullptr;
  if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
    return false;
  ::RegCloseKey(h);
  return true;
}

// The default value of HKCR\<key>, empty when there is none.
std::wstring GetText(const std::wstring& key) {
  wchar_t buf[512];
  // In bytes, not characters: 1024 for the 512 characters. A longer value makes the call fail and
  // so reads as empty.
  DWORD cb = sizeof(buf);
  if (::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buf, &cb) !=
      ERROR_SUCCESS)
    return std::wstring();
  return buf;
}

bool DeleteTree(const std::wstring& key) {
  LONG r = ::RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is not there counts as deleted, so unregistering twice, or after a registration
  // that stopped halfway, still succeeds.
  if (r == ERROR_FILE_NOT_FOUND) return true;
  if (r != ERROR_SUCCESS) return false;
  // RegDeleteTree leaves the key itself when given a subkey path.
  r = ::RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
  return r == ERROR_SUCCESS || r == ERROR_FILE_NOT_FOUND;
}

// "ZEL.Button.1" -> "ZEL.Button"; empty when the last part is no number.
std::wstring VersionIndependent(const std::wstring& progID) {
  size_t dot = progID.rfind(L'.');
  // Rejects "Button" (no dot), ".1" (nothing before it) and "ZEL." (nothing after it).
  if (dot == std::wstring::npos || dot == 0 || dot + 1 == progID.size()) return std::wstring();
  for (size_t i = dot + 1; i < progID.size(); ++i)
    if (progID[i] < L'0' || progID[i] > L'9') return std::wstring();
  return progID.substr(0, dot);
}

const wchar_t* ThreadingModel(int nRegFlags) {
  int both = afxRegApartmentThreading | afxRegFreeThreading;
  // Tested first, because with both flags set the next test would already answer "Apartment". With
  // neither flag the result is null and the callers write no ThreadingModel value.
  if ((nRegFlags & both) == both) return L"Both";
  if (nRegFlags & afxRegApartmentThreading) return L"Apartment";
  if (nRegFlags & afxRegFreeThreading) return L"Free";
  return nullptr;
}

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  zel::mfc::GuidToRegistryText(guid, text);
  return text;
}

}  // namespace

namespace zel::mfc {

// The array size is part of the parameter type: 32 hex digits, 4 hyphens, 2 braces and the
// terminator make exactly 39.
void GuidToRegistryText(REFGUID g, wchar_t (&text)[39]) {
  swprintf(text, 39, L"{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
           static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
           g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
}

BOOL RegisterServerClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID,
                         LPCTSTR pszTypeName, int nRegFlags, BOOL bInproc) {
  std::wstring path = ModulePath(hInstance);
  if (path.empty() || pszProgID == nullptr) return FALSE;
  std::wstring clsidText = GuidText(clsid);
  std::wstring key = L"CLSID\\" + clsidText;
  // Without a type name the ProgID doubles as the readable name.
  std::wstring name = pszTypeName != nullptr ? pszTypeName : pszProgID;
  // From here on ok is carried through each step: once it is false, the && keeps later writes from
  // running.
  bool ok = SetText(key, nullptr, name) && SetText(key + L"\\ProgID", nullptr, pszProgID);
  if (bInproc) {
    ok = ok && SetText(key + L"\\InprocServer32", nullptr, path);
    if (const wchar_t* model = ThreadingModel(nRegFlags))
      ok = ok && SetText(key + L"\\InprocServer32", L"ThreadingModel", model);
  } else {
    ok = ok && SetText(key + L"\\LocalServer32", nullptr, path);
  }
  if (nRegFlags & afxRegInsertable) ok = ok && CreateEmpty(key + L"\\Insertable");
  ok = ok && SetText(pszProgID, nullptr, name) &&
       SetText(std::wstring(pszProgID) + L"\\CLSID", nullptr, clsidText);
  // The result of the cleanup is ignored; the caller gets FALSE for the failed registration either
  // way.
  if (!ok) AfxOleUnregisterClass(clsid, pszProgID);
  return ok;
}

}  // namespace zel::mfc

// Registers a control, always as an in-process server. Beyond what RegisterServerClass writes, it
// adds the Control, MiscStatus, ToolboxBitmap32, TypeLib and Version keys and, for a ProgID ending
// in a number, the version-independent name.
BOOL AfxOleRegisterControlClass(HINSTANCE hInstance, REFCLSID clsid, LPCTSTR pszProgID,
                                UINT idTypeName, UINT idBitmap, int nRegFlags,
                                DWORD dwMiscStatus, REFGUID tlid, WORD wVerMajor,
                                WORD wVerMinor) {
  std::wstring path = ModulePath(hInstance);
  std::wstring typeName = LoadText(hInstance, idTypeName);
  if (path.empty() || pszProgID == nullptr || *pszProgID == 0) return FALSE;
  std::wstring progID = pszProgID;
  std::wstring clsidText = GuidText(clsid);
  std::wstring key = L"CLSID\\" + clsidText;
  std::wstring viProgID = VersionIndependent(progID);

  wchar_t number[64];
  bool ok = SetText(key, nullptr, typeName) &&
            SetText(key + L"\\InprocServer32", nullptr, path);
  if (const wchar_t* model = ThreadingModel(nRegFlags))
    ok = ok && SetText(key + L"\\InprocServer32", L"ThreadingModel", model);
  ok = ok && SetText(key + L"\\ProgID", nullptr, progID);
  if (!viProgID.empty())
    ok = ok && SetText(key + L"\\VersionIndependentProgID", nullptr, viProgID);
  ok = ok && CreateEmpty(key + L"\\Control");
  if (nRegFlags & afxRegInsertable) ok = ok && CreateEmpty(key + L"\\Insertable");
  swprintf(number, 64, L"%lu", static_cast<unsigned long>(dwMiscStatus));
  // The plain MiscStatus value is the fallback for all aspects; subkey 1 holds the flags for
  // DVASPECT_CONTENT.
  ok = ok && SetText(key + L"\\MiscStatus", nullptr, L"0") &&
       SetText(key + L"\\MiscStatus\\1", nullptr, number);
  // The bitmap is named as "path, id": id 5 in C:\a\b.ocx gives "C:\a\b.ocx, 5".
  swprintf(number, 64, L", %u", idBitmap);
  ok = ok && SetText(key + L"\\ToolboxBitmap32", nullptr, path + number);
  ok = ok && SetText(key + L"\\TypeLib", nullptr, GuidText(tlid));
  swprintf(number, 64, L"%u.%u", wVerMajor, wVerMinor);
  ok = ok && SetText(key + L"\\Version", nullptr, number);

  ok = ok && SetText(progID, nullptr, typeName) &&
       SetText(progID + L"\\CLSID", nullptr, clsidText);
  if (nRegFlags & afxRegInsertable) ok = ok && CreateEmpty(progID + L"\\Insertable");
  if (!viProgID.empty()) {
    // CurVer points from the version-independent name to this version. The last one registered
    // wins, and AfxOleUnregisterClass relies on it.
    ok = ok && SetText(viProgID, nullptr, typeName) &&
         SetText(viProgID + L"\\CLSID", nullptr, clsidText) &&
         SetText(viProgID + L"\\CurVer", nullptr, progID);
  }
  if (!ok) AfxOleUnregisterClass(clsid, pszProgID);
  return ok;
}

BOOL AfxOleUnregisterClass(REFCLSID clsid, LPCTSTR pszProgID) {
  std::wstring key = L"CLSID\\" + GuidText(clsid);
  // A null ProgID is looked up under the CLSID key, so this has to happen before that key is
  // deleted below.
  std::wstring progID = pszProgID != nullptr ? pszProgID : GetText(key + L"\\ProgID");
  bool ok = true;
  // An empty name would denote HKEY_CLASSES_ROOT itself rather than a key below it, so it must not
  // reach DeleteTree.
  if (!progID.empty()) {
    std::wstring viProgID = VersionIndependent(progID);
    // The shared name goes only while it still points to this version: with CurVer at
    // ZEL.Button.2, unregistering ZEL.Button.1 leaves ZEL.Button in place.
    if (!viProgID.empty() && GetText(viProgID + L"\\CurVer") == progID)
      ok = DeleteTree(viProgID) && ok;
    // DeleteTree stands left of && so that it runs even when an earlier deletion failed.
    ok = DeleteTree(progID) && ok;
  }
  ok = DeleteTree(key) && ok;
  return ok;
}

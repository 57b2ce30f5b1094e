#include "controls/editor/ZELEditorEventData.h"

#include <ocidl.h>
#include <oleauto.h>

#include <cwchar>

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

CZELPtrMap<CZELWordList*> g_mapEventLists;
CZELStringMap g_mapEventSignatures;

namespace {

// Releases the interface it holds when it goes, exceptions included.
template <class I>
class Held {
 public:
  Held() = default;
  ~Held() {
    if (m_p != nullptr) m_p->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  I** operator&() { return &m_p; }
  I* operator->() const { return m_p; }
  I* get() const { return m_p; }

 private:
  I* m_p = nullptr;
};

CString SignatureKey(LPCWSTR lpszType, LPCWSTR lpszEvent) {
  return CString(lpszType != nullptr ? lpszType : L"") + L"*" +
         (lpszEvent != nullptr ? lpszEvent : L"");
}

// The text under a key of HKEY_CLASSES_ROOT; empty when there is none.
CString ClassesText(const CString& strKey) {
  wchar_t buf[256] = {};
  DWORD cb = sizeof(buf);
  if (::RegGetValueW(HKEY_CLASSES_ROOT, strKey, nullptr, RRF_RT_REG_SZ, nullptr, buf, &cb) !=
      ERROR_SUCCESS)
    return CString();
  return CString(buf);
}

// "major.minor" in hex, as type library keys are named.
BOOL ParseVersion(const wchar_t* psz, WORD* pMajor, WORD* pMinor) {
  wchar_t* pEnd = nullptr;
  const unsigned long nMajor = std::wcstoul(psz, &pEnd, 16);
  if (pEnd == psz || *pEnd != L'.' || nMajor > 0xFFFF) return FALSE;
  const wchar_t* pMinorText = pEnd + 1;
  const unsigned long nMinor = std::wcstoul(pMinorText, &pEnd, 16);
  if (pEnd == pMinorText || *pEnd != 0 || nMinor > 0xFFFF) return FALSE;
  *pMajor = static_cast<WORD>(nMajor);
  *pMinor = static_cast<WORD>(nMinor);
  return TRUE;
}

// The class's own version of its library, else the highest registered one.
BOOL FindLibraryVersion(const CString& strClsid, const CString& strLibid, WORD* pMajor,
                        WORD* pMinor) {
  const CString strVersion = ClassesText(L"CLSID\\" + strClsid + L"\\Version");
  if (!strVersion.IsEmpty() && ParseVersion(strVersion, pMajor, pMinor)) return TRUE;
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, L"TypeLib\\" + strLibid, 0, KEY_ENUMERATE_SUB_KEYS,
                      &hKey) != ERROR_SUCCESS)
    return FALSE;
  BOOL bFound = FALSE;
  wchar_t name[64];
  for (DWORD i = 0;; ++i) {
    DWORD cch = 64;
    if (::RegEnumKeyExW(hKey, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    WORD nMajor = 0, nMinor = 0;
    if (!ParseVersion(name, &nMajor, &nMinor)) continue;
    if (!bFound || nMajor > *pMajor || (nMajor == *pMajor && nMinor > *pMinor)) {
      *pMajor = nMajor;
      *pMinor = nMinor;
      bFound = TRUE;
    }
  }
  ::RegCloseKey(hKey);
  return bFound;
}

// The user's locale (with its fallbacks to the neutral one), else the first
// locale the library is registered for: a library registers its own.
HRESULT LoadLibraryOfAnyLocale(REFGUID libid, const CString& strLibid, WORD nMajor, WORD nMinor,
                               ITypeLib** ppLib) {
  HRESULT hr = ::LoadRegTypeLib(libid, nMajor, nMinor, ::GetUserDefaultLCID(), ppLib);
  if (SUCCEEDED(hr)) return hr;
  CString strKey;
  strKey.Format(L"TypeLib\\%s\\%x.%x", strLibid.GetString(), nMajor, nMinor);
  HKEY hKey = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, strKey, 0, KEY_ENUMERATE_SUB_KEYS, &hKey) != ERROR_SUCCESS)
    return hr;
  wchar_t name[64];
  for (DWORD i = 0;; ++i) {
    DWORD cch = 64;
    if (::RegEnumKeyExW(hKey, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    wchar_t* pEnd = nullptr;
    const unsigned long lcid = std::wcstoul(name, &pEnd, 16);
    if (pEnd == name || *pEnd != 0) continue;  // FLAGS, HELPDIR
    hr = ::LoadRegTypeLib(libid, nMajor, nMinor, static_cast<LCID>(lcid), ppLib);
    if (SUCCEEDED(hr)) break;
  }
  ::RegCloseKey(hKey);
  return hr;
}

// The coclass's type information from the library registered for it.
HRESULT ClassInfoFromRegisteredLibrary(REFCLSID clsid, ITypeInfo** ppClassInfo) {
  wchar_t clsidText[40];
  if (::StringFromGUID2(clsid, clsidText, 40) == 0) return E_FAIL;
  const CString strLibid = ClassesText(CString(L"CLSID\\") + clsidText + L"\\TypeLib");
  GUID libid;
  if (strLibid.IsEmpty() || FAILED(::CLSIDFromString(strLibid, &libid))) return REGDB_E_KEYMISSING;
  WORD nMajor = 0, nMinor = 0;
  if (!FindLibraryVersion(clsidText, strLibid, &nMajor, &nMinor)) return TYPE_E_LIBNOTREGISTERED;
  Held<ITypeLib> pLib;
  HRESULT hr = LoadLibraryOfAnyLocale(libid, strLibid, nMajor, nMinor, &pLib);
  if (FAILED(hr)) return hr;
  return pLib->GetTypeInfoOfGuid(clsid, ppClassInfo);
}

// The interface id of the coclass's default source interface.
BOOL FindDefaultSource(ITypeInfo* pClassInfo, IID* pIid) {
  TYPEATTR* pClassAttr = nullptr;
  if (FAILED(pClassInfo->GetTypeAttr(&pClassAttr))) return FALSE;
  const WORD cImplTypes = pClassAttr->cImplTypes;
  pClassInfo->ReleaseTypeAttr(pClassAttr);
  for (UINT i = 0; i < cImplTypes; ++i) {
    INT nFlags = 0;
    if (FAILED(pClassInfo->GetImplTypeFlags(i, &nFlags))) continue;
    if ((nFlags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) !=
        (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE))
      continue;
    HREFTYPE hRef = 0;
    Held<ITypeInfo> pInfo;
    if (FAILED(pClassInfo->GetRefTypeOfImplType(i, &hRef)) ||
        FAILED(pClassInfo->GetRefTypeInfo(hRef, &pInfo)))
      return FALSE;
    TYPEATTR* pAttr = nullptr;
    if (FAILED(pInfo->GetTypeAttr(&pAttr))) return FALSE;
    *pIid = pAttr->guid;
    pInfo->ReleaseTypeAttr(pAttr);
    return TRUE;
  }
  return FALSE;
}

// The class's type information and default source interface id from an
// in-process instance; the instance is gone on return.
BOOL ClassInfoFromInstance(REFCLSID clsid, ITypeInfo** ppClassInfo, IID* pIid) {
  Held<IUnknown> pUnknown;
  if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_NO_CODE_DOWNLOAD,
                                IID_IUnknown, reinterpret_cast<void**>(&pUnknown))))
    return FALSE;
  Held<IProvideClassInfo2> pProvide;
  if (FAILED(pUnknown->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&pProvide))))
    return FALSE;
  if (FAILED(pProvide->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, pIid))) return FALSE;
  return SUCCEEDED(pProvide->GetClassInfo(ppClassInfo)) && *ppClassInfo != nullptr;
}

// The browsable methods of the implemented type carrying iid: each one's
// name into the list, "(" + its parameter names + ")" into the signatures.
void ReadEvents(ITypeInfo* pClassInfo, REFIID iid, const CString& strType, CZELWordList* pList) {
  TYPEATTR* pClassAttr = nullptr;
  if (FAILED(pClassInfo->GetTypeAttr(&pClassAttr))) return;
  const WORD cImplTypes = pClassAttr->cImplTypes;
  pClassInfo->ReleaseTypeAttr(pClassAttr);
  for (UINT i = 0; i < cImplTypes; ++i) {
    HREFTYPE hRef = 0;
    Held<ITypeInfo> pInfo;
    if (FAILED(pClassInfo->GetRefTypeOfImplType(i, &hRef)) ||
        FAILED(pClassInfo->GetRefTypeInfo(hRef, &pInfo)))
      return;
    TYPEATTR* pAttr = nullptr;
    if (FAILED(pInfo->GetTypeAttr(&pAttr))) return;
    const BOOL bEvents = ::IsEqualGUID(pAttr->guid, iid);
    const WORD cFuncs = pAttr->cFuncs;
    pInfo->ReleaseTypeAttr(pAttr);
    if (!bEvents) continue;
    for (UINT f = 0; f < cFuncs; ++f) {
      FUNCDESC* pFunc = nullptr;
      if (FAILED(pInfo->GetFuncDesc(f, &pFunc))) return;
      // Restricted ones are the inherited IUnknown and IDispatch methods.
      const BOOL bEvent =
          pFunc->invkind == INVOKE_FUNC &&
          (pFunc->wFuncFlags & (FUNCFLAG_FNONBROWSABLE | FUNCFLAG_FRESTRICTED)) == 0;
      const UINT cMaxNames = static_cast<UINT>(pFunc->cParams) + 1;
      const MEMBERID memid = pFunc->memid;
      pInfo->ReleaseFuncDesc(pFunc);
      if (!bEvent) continue;
      CArray<BSTR, BSTR> names;
      names.SetSize(cMaxNames);
      for (UINT n = 0; n < cMaxNames; ++n) names[n] = nullptr;
      UINT cNames = 0;
      if (FAILED(pInfo->GetNames(memid, names.GetData(), cMaxNames, &cNames)) || cNames == 0)
        return;
      try {
        const CString strEvent = names[0] != nullptr ? names[0] : L"";
        CString strParams = L"(";
        for (UINT n = 1; n < cNames; ++n) {
          if (n > 1) strParams += L", ";
          if (names[n] != nullptr) strParams += names[n];
        }
        strParams += L")";
        pList->AddWord(strEvent);
        g_mapEventSignatures.SetValue(SignatureKey(strType, strEvent), strParams);
      } catch (...) {
        for (UINT n = 0; n < cNames; ++n) ::SysFreeString(names[n]);
        throw;
      }
      for (UINT n = 0; n < cNames; ++n) ::SysFreeString(names[n]);
    }
    return;
  }
}

}  // namespace

void SetEventData(LPCWSTR lpszText) {
  CStringArray records;
  SplitString(lpszText != nullptr ? CString(lpszText) : CString(), g_chFM, records);
  g_mapEventLists.DeleteAll();
  g_mapEventSignatures.RemoveAll();
  for (INT_PTR r = 0; r < records.GetSize(); ++r) {
    CStringArray values;
    SplitString(records[r], g_chVM, values);
    const CString strType = values.GetSize() > 0 ? values[0] : CString();
    const CString strEvents = values.GetSize() > 1 ? values[1] : CString();
    const CString strParams = values.GetSize() > 2 ? values[2] : CString();
    CZELWordList* pList = new CZELWordList(g_chSVM, L'|');
    try {
      pList->AddWords(strEvents, TRUE);
    } catch (...) {
      delete pList;
      throw;
    }
    g_mapEventLists.SetValue(strType, pList);
    CStringArray events, params;
    SplitString(strEvents, g_chSVM, events);
    SplitString(strParams, g_chSVM, params);
    for (INT_PTR j = 0; j < events.GetSize(); ++j) {
      CString strList = j < params.GetSize() ? params[j] : CString();
      strList.Remove(L' ');
      strList.Replace(L",", L", ");
      g_mapEventSignatures.SetValue(SignatureKey(strType, events[j]), L"(" + strList + L")");
    }
  }
}

void LoadControlEvents(LPCWSTR lpszType) {
  const CString strType = lpszType != nullptr ? lpszType : L"";
  CString strProgID = strType;
  strProgID.Replace(L"OLECONTROL.", L"");
  CZELWordList* pList = new CZELWordList(L'|', L'|');
  g_mapEventLists.SetValue(strType, pList);

  CLSID clsid;
  if (strProgID.IsEmpty() || FAILED(::CLSIDFromProgID(strProgID, &clsid))) return;
  Held<ITypeInfo> pClassInfo;
  IID iidSource = IID_NULL;
  // The registered library first: a licensed control refuses to be created
  // without its key, which would leave it without events, and reading the
  // events needs none of the control's own code.
  const HRESULT hr = ClassInfoFromRegisteredLibrary(clsid, &pClassInfo);
  if (SUCCEEDED(hr)) {
    if (pClassInfo.get() == nullptr || !FindDefaultSource(pClassInfo.get(), &iidSource)) return;
  } else if (hr == REGDB_E_KEYMISSING) {
    // No library registered for the class: only its instance can tell.
    if (!ClassInfoFromInstance(clsid, &pClassInfo, &iidSource)) return;
  } else {
    return;
  }
  ReadEvents(pClassInfo.get(), iidSource, strType, pList);
}

CString GetEventSignature(LPCWSTR lpszType, LPCWSTR lpszEvent) {
  const CString strKey = SignatureKey(lpszType, lpszEvent);
  if (!g_mapEventSignatures.Exists(strKey)) return L"()";
  return g_mapEventSignatures.GetValue(strKey);
}

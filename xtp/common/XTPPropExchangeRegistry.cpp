#include "xtp/common/XTPPropExchangeRegistry.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "mfc/win/App.h"

IMPLEMENT_DYNAMIC(CXTPPropExchangeRegistry, CXTPPropExchange)

namespace {

// A value as text; false when it is missing. The registry's type is not
// asked: whatever bytes it holds are read as characters.
bool QueryText(HKEY hKey, LPCTSTR pszName, CString& strText) {
  DWORD cb = 0;
  if (::RegQueryValueExW(hKey, pszName, nullptr, nullptr, nullptr, &cb) != ERROR_SUCCESS)
    return false;
  std::vector<BYTE> data(cb + sizeof(wchar_t), 0);
  if (::RegQueryValueExW(hKey, pszName, nullptr, nullptr, data.data(), &cb) != ERROR_SUCCESS)
    return false;
  auto* pch = reinterpret_cast<const wchar_t*>(data.data());
  int nChars = static_cast<int>(cb / sizeof(wchar_t));
  // Up to the first terminator the value holds.
  int nLength = 0;
  while (nLength < nChars && pch[nLength]) ++nLength;
  strText = CString(pch, nLength);
  return true;
}

}  // namespace

CXTPPropExchangeRegistry::CXTPPropExchangeRegistry(BOOL bLoading, HKEY hParentKey,
                                                   LPCTSTR pszSection)
    : CXTPPropExchangeRegistry(bLoading, hParentKey, pszSection, SectionTag{}) {
  if (hParentKey == nullptr) {
    CWinApp* pApp = AfxGetApp();
    m_hParentKey = pApp ? pApp->GetAppRegistryKey() : nullptr;
    m_bCloseParentKey = m_hParentKey != nullptr;
  }
}

CXTPPropExchangeRegistry::CXTPPropExchangeRegistry(BOOL bLoading, HKEY hParentKey,
                                                   LPCTSTR pszSection, SectionTag)
    : m_hSectionKey(nullptr),
      m_hParentKey(hParentKey),
      m_strSectionName(pszSection ? pszSection : L""),
      m_bCloseParentKey(FALSE) {
  m_bLoading = bLoading;
}

CXTPPropExchangeRegistry::~CXTPPropExchangeRegistry() {
  if (m_hSectionKey) ::RegCloseKey(m_hSectionKey);
  if (m_bCloseParentKey && m_hParentKey) ::RegCloseKey(m_hParentKey);
}

BOOL CXTPPropExchangeRegistry::PrepareStore() {
  if (m_hParentKey == nullptr) return FALSE;
  if (!m_bPrepared) {
    // Tried once: a key that cannot be opened stays unreachable.
    m_bPrepared = TRUE;
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(m_hParentKey, m_strSectionName, 0, nullptr, 0,
                          m_bLoading ? KEY_READ : KEY_WRITE, nullptr, &hKey,
                          nullptr) == ERROR_SUCCESS)
      m_hSectionKey = hKey;
  }
  return m_hSectionKey != nullptr;
}

BOOL CXTPPropExchangeRegistry::ExchangeProp(LPCTSTR pszPropName, VARTYPE vt, void* pvProp,
                                            const void* pvDefault) {
  pvDefault = EffectiveDefault(pvDefault);
  const size_t nInteger = IntegerTypeSize(vt);
  const bool bText = vt == VT_LPSTR || vt == VT_PX_RECT || vt == VT_PX_POINT;
  const bool bReal = vt == VT_R4 || vt == VT_R8;

  if (!m_bLoading) {
    if (EqualsDefault(vt, pvProp, pvDefault)) {
      if (!m_bSectionEmptied && PrepareStore()) ::RegDeleteValueW(m_hSectionKey, pszPropName);
      return TRUE;
    }
    if (pvProp == nullptr || !PrepareStore()) return FALSE;
    LONG lResult;
    if (nInteger) {
      DWORD dw = 0;
      memcpy(&dw, pvProp, nInteger);
      lResult = ::RegSetValueExW(m_hSectionKey, pszPropName, 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&dw), sizeof(dw));
    } else if (bReal) {
      lResult = ::RegSetValueExW(m_hSectionKey, pszPropName, 0, REG_BINARY,
                                 static_cast<const BYTE*>(pvProp), vt == VT_R4 ? 4 : 8);
    } else if (bText) {
      CString strValue;
      const int* p = static_cast<const int*>(pvProp);
      if (vt == VT_LPSTR)
        strValue = *static_cast<const CString*>(pvProp);
      else if (vt == VT_PX_RECT)
        strValue.Format(L"%i, %i, %i, %i", p[0], p[1], p[2], p[3]);
      else
        strValue.Format(L"%i, %i", p[0], p[1]);
      lResult = ::RegSetValueExW(m_hSectionKey, pszPropName, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(strValue.GetString()),
                                 (strValue.GetLength() + 1) * sizeof(wchar_t));
    } else {
      return FALSE;  // VT_CY, VT_DATE, VT_BSTR, VT_VARIANT
    }
    return lResult == ERROR_SUCCESS;
  }

  if (!nInteger && !bReal && !bText) return FALSE;
  if (pvProp == nullptr) return FALSE;
  if (!PrepareStore()) {
    ApplyDefault(vt, pvProp, pvDefault);
    return TRUE;
  }
  if (nInteger || bReal) {
    BYTE data[8] = {};
    DWORD cb = nInteger ? 4 : (vt == VT_R4 ? 4 : 8);
    const DWORD cbWanted = cb;
    if (::RegQueryValueExW(m_hSectionKey, pszPropName, nullptr, nullptr, data, &cb) !=
            ERROR_SUCCESS ||
        (bReal && cb != cbWanted)) {
      ApplyDefault(vt, pvProp, pvDefault);
      return TRUE;
    }
    memcpy(pvProp, data, nInteger ? nInteger : cbWanted);
    return TRUE;
  }
  CString strValue;
  if (!QueryText(m_hSectionKey, pszPropName, strValue)) {
    ApplyDefault(vt, pvProp, pvDefault);
    return TRUE;
  }
  if (vt == VT_LPSTR) {
    *static_cast<CString*>(pvProp) = strValue;
    return TRUE;
  }
  int v[4] = {};
  const int nWanted = vt == VT_PX_RECT ? 4 : 2;
  const int nRead = vt == VT_PX_RECT
                        ? swscanf(strValue, L"%i, %i, %i, %i", &v[0], &v[1], &v[2], &v[3])
                        : swscanf(strValue, L"%i, %i", &v[0], &v[1]);
  if (nRead == nWanted)
    memcpy(pvProp, v, nWanted * sizeof(int));
  else
    ApplyDefault(vt, pvProp, pvDefault);
  return TRUE;
}

BOOL CXTPPropExchangeRegistry::ExchangeBlock(LPCTSTR pszPropName, BYTE*& pData, DWORD& nBytes) {
  if (!PrepareStore()) return FALSE;
  if (!m_bLoading) {
    return ::RegSetValueExW(m_hSectionKey, pszPropName, 0, REG_BINARY, pData, nBytes) ==
           ERROR_SUCCESS;
  }
  DWORD cb = 0;
  if (::RegQueryValueExW(m_hSectionKey, pszPropName, nullptr, nullptr, nullptr, &cb) !=
      ERROR_SUCCESS)
    return FALSE;
  const bool bAllocated = pData == nullptr;
  if (bAllocated) {
    if (cb == 0) {
      nBytes = 0;
      return TRUE;
    }
    pData = static_cast<BYTE*>(malloc(cb));
    if (pData == nullptr) AfxThrowMemoryException();
  } else if (nBytes < cb) {
    return FALSE;
  }
  if (::RegQueryValueExW(m_hSectionKey, pszPropName, nullptr, nullptr, pData, &cb) !=
      ERROR_SUCCESS) {
    if (bAllocated) {
      free(pData);
      pData = nullptr;
    }
    return FALSE;
  }
  nBytes = cb;
  return TRUE;
}

CXTPPropExchange* CXTPPropExchangeRegistry::GetSection(LPCTSTR pszSection) {
  PrepareStore();
  auto* pSection = new CXTPPropExchangeRegistry(m_bLoading, m_hSectionKey, pszSection, SectionTag{});
  pSection->InheritFrom(this);
  return pSection;
}

void CXTPPropExchangeRegistry::ClearSection() {
  // An empty name is the parent key itself: everything under it would go.
  if (m_strSectionName.IsEmpty()) return;
  m_bSectionEmptied = TRUE;
  if (m_hSectionKey) {
    ::RegCloseKey(m_hSectionKey);
    m_hSectionKey = nullptr;
  }
  if (m_hParentKey) AfxDelRegTreeHelper(m_hParentKey, m_strSectionName);
  m_bPrepared = FALSE;
}

BOOL CXTPPropExchangeRegistry::MaySkipDefaults() { return TRUE; }

BOOL CXTPPropExchangeRegistry::StoresBinaryNatively() { return TRUE; }

DWORD CXTPPropExchangeRegistry::NumberedSectionLimit(LPCTSTR pszSection) {
  return NumberedNameLimit(FALSE, pszSection);
}

DWORD CXTPPropExchangeRegistry::NumberedValueLimit(LPCTSTR pszPrefix) {
  return NumberedNameLimit(TRUE, pszPrefix);
}

DWORD CXTPPropExchangeRegistry::NumberedNameLimit(BOOL bValues, LPCTSTR pszPrefix) {
  if (!PrepareStore()) return 0;
  // Key and value names match without regard to case.
  std::vector<DWORD> numbers;
  wchar_t szName[256];
  for (DWORD i = 0;; ++i) {
    DWORD cch = 256;
    const LONG lResult =
        bValues ? ::RegEnumValueW(m_hSectionKey, i, szName, &cch, nullptr, nullptr, nullptr, nullptr)
                : ::RegEnumKeyExW(m_hSectionKey, i, szName, &cch, nullptr, nullptr, nullptr, nullptr);
    if (lResult == ERROR_MORE_DATA) continue;  // longer than any numbered name
    if (lResult != ERROR_SUCCESS) break;
    if (const DWORD n = NumberedSectionNumber(szName, pszPrefix ? pszPrefix : L"", TRUE))
      numbers.push_back(n);
  }
  return NumberedReach(numbers.data(), numbers.size());
}

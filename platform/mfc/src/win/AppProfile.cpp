// CWinApp's profile: the private INI file, or the registry after SetRegistryKey.
#include <stdlib.h>

#include <vector>

#include "mfc/win/App.h"

namespace {

// Reads a value of any length from the INI file.
CString ReadIniString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault,
                      LPCTSTR lpszFile) {
  // Retries with a doubled buffer while the value may be cut: an answer of 1023 for 1024
  // characters leads to a try with 2048. A buffer of 1 << 24 characters is the last one tried,
  // which bounds the loop.
  for (DWORD nSize = 1024;; nSize *= 2) {
    CString str;
    DWORD n = ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault,
                                         str.GetBuffer(static_cast<int>(nSize)), nSize, lpszFile);
    str.ReleaseBuffer(static_cast<int>(n));
    // A full buffer answers nSize - 1: the value may have been cut.
    if (n + 1 < nSize || nSize >= 1u << 24) return str;
  }
}

// Asks for the size first, then for the bytes. A value that grows between the two calls makes the
// second one fail and counts as not found.
bool QueryValue(HKEY hKey, LPCTSTR lpszEntry, DWORD* pType, std::vector<BYTE>& data) {
  DWORD cb = 0;
  if (::RegQueryValueExW(hKey, lpszEntry, nullptr, pType, nullptr, &cb) != ERROR_SUCCESS)
    return false;
  data.resize(cb + sizeof(wchar_t));  // never empty; room for a missing terminator
  if (::RegQueryValueExW(hKey, lpszEntry, nullptr, pType, data.data(), &cb) != ERROR_SUCCESS)
    return false;
  // Cuts the spare bytes off again, so data.size() is the stored size.
  data.resize(cb);
  return true;
}

}  // namespace

// Without a registry key the number comes from the INI file. In the registry only a REG_DWORD of
// the full size counts; anything else gives nDefault.
UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  if (m_pszRegistryKey == nullptr)
    return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return nDefault;
  DWORD dwType = 0;
  DWORD dwValue = 0;
  DWORD cb = sizeof(dwValue);
  LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, nullptr, &dwType,
                                    reinterpret_cast<LPBYTE>(&dwValue), &cb);
  ::RegCloseKey(hKey);
  if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && cb == sizeof(dwValue)) return dwValue;
  return nDefault;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  if (m_pszRegistryKey == nullptr) {
    // Enough for the longest number, "-2147483648", with its terminator.
    wchar_t text[16];
    wsprintfW(text, L"%d", nValue);
    return ::WritePrivateProfileStringW(lpszSection, lpszEntry, text, m_pszProfileName);
  }
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return FALSE;
  // The cast keeps the bits: -1 is stored as 0xFFFFFFFF and becomes -1 again when the result of
  // GetProfileInt is converted back to int.
  DWORD dwValue = static_cast<DWORD>(nValue);
  LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_DWORD,
                                  reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
  ::RegCloseKey(hKey);
  return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  if (lpszDefault == nullptr) lpszDefault = L"";
  if (m_pszRegistryKey == nullptr)
    return ReadIniString(lpszSection, lpszEntry, lpszDefault, m_pszProfileName);
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return lpszDefault;
  DWORD dwType = 0;
  std::vector<BYTE> data;
  bool bFound = QueryValue(hKey, lpszEntry, &dwType, data);
  ::RegCloseKey(hKey);
  // A REG_EXPAND_SZ value is returned as stored, with its %variables% not expanded.
  if (!bFound || (dwType != REG_SZ && dwType != REG_EXPAND_SZ)) return lpszDefault;
  // Registry strings may lack a terminator or carry several, so the length is taken from the data
  // and trailing nulls are dropped: 6 bytes holding "ab" and a null give 3, then 2 characters.
  int nChars = static_cast<int>(data.size() / sizeof(wchar_t));
  const auto* pch = reinterpret_cast<const wchar_t*>(data.data());
  while (nChars > 0 && pch[nChars - 1] == 0) --nChars;
  return CString(pch, nChars);
}

// A null lpszEntry deletes the whole section and a null lpszValue deletes the entry, in the INI
// file and in the registry alike.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  if (m_pszRegistryKey == nullptr)
    return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
  if (lpszSection == nullptr) return FALSE;
  if (lpszEntry == nullptr) {
    // Deletion works from the application's key, because GetSectionKey would create the section
    // just to have it removed.
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == nullptr) return FALSE;
    LONG lResult = DelRegTree(hAppKey, lpszSection);
    ::RegCloseKey(hAppKey);
    return lResult == ERROR_SUCCESS;
  }
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return FALSE;
  LONG lResult;
  if (lpszValue == nullptr) {
    // Deleting an entry that does not exist gives an error and so FALSE.
    lResult = ::RegDeleteValueW(hKey, lpszEntry);
  } else {
    DWORD cb = static_cast<DWORD>((wcslen(lpszValue) + 1) * sizeof(wchar_t));
    lResult =
        ::RegSetValueExW(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue), cb);
  }
  ::RegCloseKey(hKey);
  return lResult == ERROR_SUCCESS;
}

// On success the caller owns *ppData and must free it with delete[]. On failure the outputs stay
// null and 0; empty data counts as failure too.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData,
                               UINT* pBytes) {
  *ppData = nullptr;
  *pBytes = 0;
  if (m_pszRegistryKey == nullptr) {
    CString str = GetProfileString(lpszSection, lpszEntry, nullptr);
    int nLen = str.GetLength();
    // Each byte takes two letters, so an odd length cannot come from WriteProfileBinary.
    if (nLen == 0 || nLen % 2 != 0) return FALSE;
    UINT nBytes = static_cast<UINT>(nLen / 2);
    auto* pData = new BYTE[nBytes];
    for (UINT i = 0; i < nBytes; i++) {
      // Letters A to P stand for 0 to 15, low half first: "PC" gives lo = 15 and hi = 2, thus
      // 0x2F. A character below 'A' wraps to a huge unsigned number, so the single test against 15
      // catches both sides.
      unsigned lo = static_cast<unsigned>(str[2 * i] - L'A');
      unsigned hi = static_cast<unsigned>(str[2 * i + 1] - L'A');
      if (lo > 15 || hi > 15) {
        delete[] pData;
        return FALSE;
      }
      pData[i] = static_cast<BYTE>(lo | (hi << 4));
    }
    *ppData = pData;
    *pBytes = nBytes;
    return TRUE;
  }
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return FALSE;
  DWORD dwType = 0;
  std::vector<BYTE> data;
  bool bFound = QueryValue(hKey, lpszEntry, &dwType, data);
  ::RegCloseKey(hKey);
  if (!bFound || dwType != REG_BINARY || data.empty()) return FALSE;
  *ppData = new BYTE[data.size()];
  memcpy(*ppData, data.data(), data.size());
  *pBytes = static_cast<UINT>(data.size());
  return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData,
                                 UINT nBytes) {
  if (m_pszRegistryKey == nullptr) {
    CString str;
    LPTSTR p = str.GetBuffer(static_cast<int>(nBytes * 2));
    for (UINT i = 0; i < nBytes; i++) {
      // The low half goes first, the order GetProfileBinary reads: 0x2F is written as "PC".
      p[2 * i] = static_cast<wchar_t>(L'A' + (pData[i] & 0x0F));
      p[2 * i + 1] = static_cast<wchar_t>(L'A' + ((pData[i] >> 4) & 0x0F));
    }
    str.ReleaseBuffer(static_cast<int>(nBytes * 2));
    return WriteProfileString(lpszSection, lpszEntry, str);
  }
  HKEY hKey = GetSectionKey(lpszSection);
  if (hKey == nullptr) return FALSE;
  LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
  ::RegCloseKey(hKey);
  return lResult == ERROR_SUCCESS;
}

// Moves the whole profile from the INI file to the registry, as the other methods choose by
// m_pszRegistryKey. The profile name changes from a file name to the application name, since it
// now names a key. Call it before the first profile access, or earlier settings stay behind in the
// INI file.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  free(const_cast<LPTSTR>(m_pszRegistryKey));
  m_pszRegistryKey = _wcsdup(lpszRegistryKey);
  free(const_cast<LPTSTR>(m_pszProfileName));
  m_pszProfileName = _wcsdup(m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  CString key;
  key.LoadString(nIDRegistryKey);
  SetRegistryKey(key);
}

// Opens HKCU\Software\<registry key>\<profile name>, creating the last two levels when needed. The
// caller must close the result, which is null if any step failed.
HKEY CWinApp::GetAppRegistryKey() {
  if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return nullptr;
  HKEY hSoftKey = nullptr;
  HKEY hCompanyKey = nullptr;
  HKEY hAppKey = nullptr;
  DWORD dw;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_WRITE | KEY_READ, &hSoftKey) ==
      ERROR_SUCCESS) {
    if (::RegCreateKeyExW(hSoftKey, m_pszRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE | KEY_READ, nullptr, &hCompanyKey, &dw) == ERROR_SUCCESS) {
      ::RegCreateKeyExW(hCompanyKey, m_pszProfileName, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_WRITE | KEY_READ, nullptr, &hAppKey, &dw);
      ::RegCloseKey(hCompanyKey);
    }
    ::RegCloseKey(hSoftKey);
  }
  // Closing the parent keys does not affect this handle.
  return hAppKey;
}

// Creates a missing section, even when called for a read. The caller closes the returned key, or
// gets null on failure.
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) {
  HKEY hAppKey = GetAppRegistryKey();
  if (hAppKey == nullptr) return nullptr;
  HKEY hSectionKey = nullptr;
  DWORD dw;
  ::RegCreateKeyExW(hAppKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                    nullptr, &hSectionKey, &dw);
  ::RegCloseKey(hAppKey);
  return hSectionKey;
}

LONG CWinApp::DelRegTree(HKEY hParentKey, const CString& strKeyName) {
  return AfxDelRegTreeHelper(hParentKey, strKeyName);
}

LONG AfxDelRegTreeHelper(HKEY hParentKey, const CString& strKeyName) {
  // An empty name would open the parent key itself and empty it.
  if (strKeyName.IsEmpty()) return ERROR_INVALID_PARAMETER;
  HKEY hKey;
  LONG lResult = ::RegOpenKeyExW(hParentKey, strKeyName, 0, KEY_READ | KEY_WRITE, &hKey);
  if (lResult != ERROR_SUCCESS) return lResult;
  // Always the first subkey: each one is gone before the next is asked for.
  for (;;) {
    // Key names have at most 255 characters, so one always fits with its terminator.
    wchar_t szSubKey[256];
    DWORD cch = 256;
    if (::RegEnumKeyExW(hKey, 0, szSubKey, &cch, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    lResult = AfxDelRegTreeHelper(hKey, szSubKey);
    // Without this stop, a subkey that cannot be deleted would stay at index 0 and be tried
    // forever.
    if (lResult != ERROR_SUCCESS) break;
  }
  ::RegCloseKey(hKey);
  // RegDeleteKeyW refuses a key that still has subkeys, hence the children first. After a failure
  // in the loop this call fails as well, and its error is what the caller gets.
  return ::RegDeleteKeyW(hParentKey, strKeyName);
}

#include "core/oledll/FileVersionInfo.h"

#include <vector>

namespace {

const LPCTSTR kStringKeys[CFileVersionInfo::stringKeyCount] = {
    L"CompanyName",    L"FileDescription",  L"FileVersion",  L"InternalName",
    L"LegalCopyright", L"OriginalFileName", L"ProductName",  L"ProductVersion",
    L"Comments",       L"LegalTrademarks",  L"PrivateBuild", L"SpecialBuild"};

WORD LanguageOf(DWORD entry) { return LOWORD(entry); }
WORD CodePageOf(DWORD entry) { return HIWORD(entry); }

}  // namespace

CFileVersionInfo::CFileVersionInfo() { Reset(); }

LPCTSTR CFileVersionInfo::GetStringKeyName(StringKey key) { return kStringKeys[key]; }

void CFileVersionInfo::Reset() {
  ZeroMemory(&m_fixed, sizeof(m_fixed));
  for (CString& s : m_strings) s.Empty();
}

BOOL CFileVersionInfo::ReadModule(HMODULE hModule) {
  WCHAR szPath[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(hModule, szPath, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) {
    Reset();
    return FALSE;
  }
  return ReadFile(szPath);
}

BOOL CFileVersionInfo::FindTranslation(const DWORD* pTable, UINT nCount, WORD wLanguage,
                                       DWORD* pEntry, BOOL bPartial) {
  for (UINT i = 0; i < nCount; ++i) {
    if (LanguageOf(pTable[i]) == wLanguage) {
      *pEntry = pTable[i];
      return TRUE;
    }
  }
  if (!bPartial) return FALSE;
  for (UINT i = 0; i < nCount; ++i) {
    if ((LanguageOf(pTable[i]) & 0xFF) == (wLanguage & 0xFF)) {
      *pEntry = pTable[i];
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CFileVersionInfo::ReadFile(LPCTSTR lpszFileName) {
  Reset();
  try {
    DWORD dwHandle = 0;
    const DWORD dwSize = ::GetFileVersionInfoSizeW(lpszFileName, &dwHandle);
    if (dwSize == 0) return FALSE;
    std::vector<BYTE> buffer(dwSize);
    if (!::GetFileVersionInfoW(lpszFileName, 0, dwSize, buffer.data())) return FALSE;

    void* pValue = nullptr;
    UINT nLength = 0;
    if (::VerQueryValueW(buffer.data(), L"\\", &pValue, &nLength) &&
        nLength == sizeof(VS_FIXEDFILEINFO))
      memcpy(&m_fixed, pValue, sizeof(m_fixed));

    DWORD* pTable = nullptr;
    UINT nTableBytes = 0;
    if (::VerQueryValueW(buffer.data(), L"\\VarFileInfo\\Translation",
                         reinterpret_cast<void**>(&pTable), &nTableBytes) &&
        pTable && nTableBytes >= sizeof(DWORD)) {
      const UINT nCount = nTableBytes / sizeof(DWORD);
      const WORD wUser = ::GetUserDefaultLangID();
      DWORD entry = pTable[0];
      bool bFound = false;
      for (UINT i = 0; i < nCount && !bFound; ++i) {
        if (LanguageOf(pTable[i]) == wUser) {
          entry = pTable[i];
          bFound = true;
        }
      }
      if (!bFound && !FindTranslation(pTable, nCount, wUser, &entry, TRUE) &&
          !FindTranslation(pTable, nCount, 0, &entry, TRUE) &&
          !FindTranslation(pTable, nCount, 9, &entry, TRUE))
        entry = pTable[0];

      CString strPrefix;
      strPrefix.Format(L"\\StringFileInfo\\%04X%04X\\", LanguageOf(entry), CodePageOf(entry));
      for (int i = 0; i < stringKeyCount; ++i) {
        const CString strQuery = strPrefix + kStringKeys[i];
        LPWSTR pText = nullptr;
        UINT nChars = 0;
        if (::VerQueryValueW(buffer.data(), strQuery.GetString(), reinterpret_cast<void**>(&pText),
                             &nChars) &&
            pText && nChars)
          m_strings[i] = CString(pText, static_cast<int>(wcsnlen(pText, nChars)));
      }
    }
    return TRUE;
  } catch (CException* e) {
    // Out of memory for a string: the same as an unreadable resource.
    e->Delete();
  } catch (...) {
    // Out of memory for the buffer.
  }
  Reset();
  return FALSE;
}

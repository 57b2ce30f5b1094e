#include "server/FileVersionInfo.h"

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
    return ReadBlock(buffer.data(), dwSize);
  } catch (...) {
    // Out of memory for the buffer.
  }
  Reset();
  return FALSE;
}

namespace {

// A node: WORD length, WORD value length, WORD type (1: text, the value
// length in characters), a NUL-terminated key, the value and the children,
// each part on a 32-bit boundary from the block's start. True when the node
// at nAt and everything in it lies inside [nAt, nEnd).
bool IsSoundNode(const BYTE* pBlock, DWORD nAt, DWORD nEnd, int nDepth) {
  if (nDepth > 8 || nEnd < nAt || nEnd - nAt < 6) return false;
  const WORD wLength = *reinterpret_cast<const WORD*>(pBlock + nAt);
  const WORD wValueLength = *reinterpret_cast<const WORD*>(pBlock + nAt + 2);
  const WORD wType = *reinterpret_cast<const WORD*>(pBlock + nAt + 4);
  // A type other than 0 or 1 reads as the 16-bit layout, whose queries read
  // past the block.
  if (wLength < 6 || wLength > nEnd - nAt || wType > 1) return false;
  const DWORD nNodeEnd = nAt + wLength;
  DWORD nPos = nAt + 6;
  // The key and its NUL.
  for (;;) {
    if (nNodeEnd - nPos < 2) return false;
    const WCHAR ch = *reinterpret_cast<const WCHAR*>(pBlock + nPos);
    nPos += 2;
    if (ch == 0) break;
  }
  nPos = (nPos + 3) & ~3u;
  const DWORD nValueBytes = wType == 1 ? wValueLength * 2u : wValueLength;
  if (nValueBytes > 0) {
    if (nPos > nNodeEnd || nValueBytes > nNodeEnd - nPos) return false;
    nPos = (nPos + nValueBytes + 3) & ~3u;
  }
  while (nPos + 6 <= nNodeEnd) {
    if (!IsSoundNode(pBlock, nPos, nNodeEnd, nDepth + 1)) return false;
    nPos = (nPos + *reinterpret_cast<const WORD*>(pBlock + nPos) + 3) & ~3u;
  }
  return true;
}

}  // namespace

BOOL CFileVersionInfo::ReadBlock(const BYTE* pBlock, DWORD dwSize) {
  Reset();
  if (!pBlock || !IsSoundNode(pBlock, 0, dwSize, 0)) return FALSE;
  try {
    // The system's queries write nothing, but take a non-constant block.
    void* pData = const_cast<BYTE*>(pBlock);
    void* pValue = nullptr;
    UINT nLength = 0;
    if (::VerQueryValueW(pData, L"\\", &pValue, &nLength) && nLength == sizeof(VS_FIXEDFILEINFO))
      memcpy(&m_fixed, pValue, sizeof(m_fixed));

    DWORD* pTable = nullptr;
    UINT nTableBytes = 0;
    if (::VerQueryValueW(pData, L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTable),
                         &nTableBytes) &&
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
        if (::VerQueryValueW(pData, strQuery.GetString(), reinterpret_cast<void**>(&pText),
                             &nChars) &&
            pText && nChars)
          m_strings[i] = CString(pText, static_cast<int>(wcsnlen(pText, nChars)));
      }
    }
    return TRUE;
  } catch (CException* e) {
    // Out of memory for a string: the same as an unreadable resource.
    e->Delete();
  }
  Reset();
  return FALSE;
}

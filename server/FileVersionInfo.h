// The version resource of a file: its fixed block and twelve standard
// strings, read in the language that suits the user best.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CFileVersionInfo : public CObject {
 public:
  // The string keys, in the order of the strings.
  enum StringKey {
    companyName,
    fileDescription,
    fileVersion,
    internalName,
    legalCopyright,
    originalFileName,
    productName,
    productVersion,
    comments,
    legalTrademarks,
    privateBuild,
    specialBuild,
    stringKeyCount
  };

  CFileVersionInfo();
  ~CFileVersionInfo() override = default;

  // The file the module was loaded from; null is the program of the process.
  BOOL ReadModule(HMODULE hModule);
  // FALSE, with everything reset, when the file has no readable resource.
  BOOL ReadFile(LPCTSTR lpszFileName);
  // The same for a version block as GetFileVersionInfo gives it. A block
  // whose nodes do not fit inside each other and inside dwSize is unreadable:
  // the system's queries trust every length in it.
  BOOL ReadBlock(const BYTE* pBlock, DWORD dwSize);
  // Zeroes the fixed block and empties the strings.
  void Reset();

  // First entry of the translation table (pairs of language and code page)
  // whose language equals wLanguage; with bPartial, else the first whose
  // primary language (low 8 bits) matches.
  static BOOL FindTranslation(const DWORD* pTable, UINT nCount, WORD wLanguage, DWORD* pEntry,
                              BOOL bPartial);

  const VS_FIXEDFILEINFO& GetFixedInfo() const { return m_fixed; }
  const CString& GetString(StringKey key) const { return m_strings[key]; }
  static LPCTSTR GetStringKeyName(StringKey key);

  // The fixed block's product and file version, most significant word.
  DWORD GetProductVersionMS() const { return m_fixed.dwProductVersionMS; }
  DWORD GetFileVersionMS() const { return m_fixed.dwFileVersionMS; }

 private:
  VS_FIXEDFILEINFO m_fixed;
  CString m_strings[stringKeyCount];
};

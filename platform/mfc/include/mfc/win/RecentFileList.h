// CRecentFileList: the application's most recently used files, newest first,
// and the short names its menu shows for them.
#pragma once

#include <windows.h>

#include "mfc/core/String.h"

// The longest display name when the list is not told otherwise.
#define AFX_ABBREV_FILENAME_LEN 30

class CRecentFileList {
 public:
  // nStart: the command id of the first entry; the section and entry format
  // ("File%d") name the profile values of the entries. nMaxDispLen -1 shows
  // every path whole.
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                  int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
  virtual ~CRecentFileList();
  CRecentFileList(const CRecentFileList&) = delete;
  CRecentFileList& operator=(const CRecentFileList&) = delete;

  int GetSize() const { return m_nSize; }
  CString& operator[](int nIndex) { return m_arrNames[nIndex]; }

  // The menu's name of entry nIndex: the file name alone when the file lies
  // in lpszCurDir (its first nCurDir characters, ending in a backslash),
  // else the path, shortened to m_nMaxDisplayLength by leaving folders out
  // ("C:\...\name.ext"); when even the file name is too long it is kept with
  // bAtLeastName, else the name is empty. FALSE for an empty entry.
  virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                              BOOL bAtLeastName = TRUE) const;

  int m_nSize;
  CString* m_arrNames;  // m_nSize paths, empty where there is none
  CString m_strSectionName;
  CString m_strEntryFormat;
  UINT m_nStart;
  int m_nMaxDisplayLength;
  CString m_strOriginal;  // the menu item the list replaces
};

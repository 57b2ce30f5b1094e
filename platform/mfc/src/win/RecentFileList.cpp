// CRecentFileList: entries and their display names.
#include "mfc/win/RecentFileList.h"

#include <wchar.h>

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat,
                                 int nSize, int nMaxDispLen)
    : m_nSize(nSize > 0 ? nSize : 0),
      m_arrNames(new CString[nSize > 0 ? nSize : 1]),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen) {}

CRecentFileList::~CRecentFileList() { delete[] m_arrNames; }

namespace {

// Length of the folder part of a path, its last separator included.
int FolderLength(const CString& strPath) {
  for (int i = strPath.GetLength() - 1; i >= 0; --i) {
    const wchar_t ch = strPath[i];
    if (ch == L'\\' || ch == L'/' || ch == L':') return i + 1;
  }
  return 0;
}

// The path in at most nMax characters: the root ("C:\" or "\\server\share\"),
// "...", and as many trailing folders as fit before the file name.
CString Abbreviate(const CString& strPath, int nMax, BOOL bAtLeastName) {
  if (strPath.GetLength() <= nMax) return strPath;
  const int nFolder = FolderLength(strPath);
  const CString strName = strPath.Mid(nFolder);
  if (strName.GetLength() > nMax) return bAtLeastName ? strName : CString();

  // The root: up to the first separator after the drive or the UNC share.
  int nRoot = 0;
  if (strPath.GetLength() > 2 && strPath[0] == L'\\' && strPath[1] == L'\\') {
    int nSeparators = 0;
    for (nRoot = 2; nRoot < nFolder && nSeparators < 2; ++nRoot)
      if (strPath[nRoot] == L'\\') ++nSeparators;
  } else {
    const int nFirst = strPath.FindOneOf(L"\\/");
    nRoot = nFirst < 0 || nFirst >= nFolder ? 0 : nFirst + 1;
  }
  const CString strRoot = strPath.Left(nRoot);
  static const wchar_t kEllipsis[] = L"...\\";
  // Folders from the end while they fit.
  int nTail = nFolder;
  for (;;) {
    int nPrev = nTail - 1;
    while (nPrev > nRoot && strPath[nPrev - 1] != L'\\' && strPath[nPrev - 1] != L'/') --nPrev;
    if (nPrev <= nRoot) break;
    const int nLength = strRoot.GetLength() + 4 + (nFolder - nPrev) + strName.GetLength();
    if (nLength > nMax) break;
    nTail = nPrev;
  }
  CString strShort = strRoot + kEllipsis + strPath.Mid(nTail);
  if (strShort.GetLength() <= nMax) return strShort;
  strShort = CString(kEllipsis) + strName;
  if (strShort.GetLength() <= nMax) return strShort;
  return strName;
}

}  // namespace

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir,
                                     int nCurDir, BOOL bAtLeastName) const {
  strName.Empty();
  if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty()) return FALSE;
  const CString& strPath = m_arrNames[nIndex];
  const int nFolder = FolderLength(strPath);
  if (lpszCurDir != nullptr && nCurDir > 0 && nFolder == nCurDir &&
      _wcsnicmp(strPath, lpszCurDir, nCurDir) == 0) {
    strName = strPath.Mid(nFolder);
  } else if (m_nMaxDisplayLength < 0) {
    strName = strPath;
  } else {
    strName = Abbreviate(strPath, m_nMaxDisplayLength, bAtLeastName);
  }
  return TRUE;
}

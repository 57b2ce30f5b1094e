/*
 * Reads a disk file completely before attaching it, so a failure leaves the earlier contents in
 * place.
 */
#include "xtp/common/XTPZipMemFile.h"

#include <cstdlib>

BOOL CXTPZipMemFile::OpenFile(LPCTSTR lpszFileName) {
  CFile file;
  if (!file.Open(lpszFileName, CFile::modeRead)) return FALSE;
  const ULONGLONG nLength = file.GetLength();
  if (nLength > 0x7FFFFFFF) return FALSE;
  // An empty file still gets one byte, so null means a failed allocation.
  BYTE* pBuffer = Alloc(SIZE_T(nLength ? nLength : 1));
  if (!pBuffer) return FALSE;
  try {
    if (file.Read(pBuffer, UINT(nLength)) != UINT(nLength)) {
      Free(pBuffer);
      return FALSE;
    }
  } catch (CException* e) {
    e->Delete();
    Free(pBuffer);
    return FALSE;
  }
  file.Close();
  Attach(pBuffer, UINT(nLength), 0);
  // Set after Attach, which turns it off in MFC.
  m_bAutoDelete = TRUE;
  return TRUE;
}

void CXTPZipMemFile::SetFilePath(LPCTSTR lpszNewName) {
  if (!lpszNewName) AfxThrowInvalidArgException();
  m_strFileName = lpszNewName;
}

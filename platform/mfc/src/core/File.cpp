/*
 * Wraps a Win32 file handle: reading, writing, positioning and locking work on m_hFile, and
 * INVALID_HANDLE_VALUE means that no file is open. Open turns its flag bits into CreateFileW
 * arguments and reports failure through its return value, while a failed read, write or seek
 * throws a CFileException. m_strFileName supplies the name for those exceptions and for the name
 * getters. Close and Abort both put the object back into the unopened state, after which Open can
 * be used again.
 */
#include "mfc/core/File.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

// Takes the code from the thread's last error, so it has to run before another system call
// replaces that value.
[[noreturn]] void ThrowLastError(const CString& name) {
  CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), name);
}

}  // namespace

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {}

// The handle stays the caller's at destruction because m_bCloseOnDelete is FALSE, though an
// explicit Close or Abort still closes it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

// Open reports into a local exception object, whose fields are then copied into the one thrown.
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
    : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error))
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete) Abort();
}

// Returns FALSE instead of throwing on failure. pError may be null, in which case the reason is
// lost to the caller. The members change only after CreateFileW has succeeded, so a failed call
// leaves the object as it was.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (lpszFileName == nullptr) lpszFileName = L"";
  if (m_hFile != INVALID_HANDLE_VALUE) {
    // Opening twice would lose the first handle.
    if (pError) {
      pError->m_cause = CFileException::genericException;
      // The system was not asked, so there is no OS code to give; -1 marks that.
      pError->m_lOsError = -1;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }

  DWORD access = 0;
  // The low two bits hold one access value, not independent flags, so they are compared as a
  // whole.
  switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
  }
  DWORD share = 0;
  switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // shareCompat, shareExclusive
  }
  DWORD creation = OPEN_EXISTING;
  // modeNoTruncate counts only together with modeCreate: both give OPEN_ALWAYS, which keeps
  // existing contents, and modeCreate alone gives CREATE_ALWAYS, which empties an existing file.
  if (nOpenFlags & modeCreate)
    creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  if (nOpenFlags & osNoBuffer) attributes |= FILE_FLAG_NO_BUFFERING;
  if (nOpenFlags & osWriteThrough) attributes |= FILE_FLAG_WRITE_THROUGH;
  if (nOpenFlags & osRandomAccess) attributes |= FILE_FLAG_RANDOM_ACCESS;
  if (nOpenFlags & osSequentialScan) attributes |= FILE_FLAG_SEQUENTIAL_SCAN;
  // Child processes can inherit the handle unless modeNoInherit is given.
  SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};

  // The name keeps the full path, as later messages and GetFilePath show it.
  CString path;
  DWORD n = ::GetFullPathNameW(lpszFileName, MAX_PATH, path.GetBuffer(MAX_PATH), nullptr);
  // On success the count leaves out the terminator; when the buffer is too small it is the size
  // needed with the terminator. A full path of 300 characters gives 301 first, then 300 from the
  // second call.
  if (n >= MAX_PATH) {
    path.ReleaseBuffer(0);
    n = ::GetFullPathNameW(lpszFileName, n, path.GetBuffer(static_cast<int>(n)), nullptr);
  }
  path.ReleaseBuffer(n > 0 ? static_cast<int>(n) : 0);
  // If the path could not be expanded, the name as given still identifies the file in messages.
  if (path.IsEmpty()) path = lpszFileName;

  HANDLE h = ::CreateFileW(lpszFileName, access, share, &sa, creation, attributes, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    if (pError) {
      LONG osError = static_cast<LONG>(::GetLastError());
      pError->m_cause = CFileException::OsErrorToException(osError);
      pError->m_lOsError = osError;
      pError->m_strFileName = path;
    }
    return FALSE;
  }
  m_hFile = h;
  m_bCloseOnDelete = TRUE;
  m_strFileName = path;
  return TRUE;
}

// May return fewer bytes than asked for, and 0 at the end of a file.
UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  DWORD read = 0;
  if (!::ReadFile(m_hFile, lpBuf, nCount, &read, nullptr)) ThrowLastError(m_strFileName);
  return read;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  DWORD written = 0;
  if (!::WriteFile(m_hFile, lpBuf, nCount, &written, nullptr)) ThrowLastError(m_strFileName);
  // A write that succeeds but stores fewer bytes is treated as a full disk, with -1 because no OS
  // error was raised.
  if (written != nCount) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  // After this check, a value that is neither begin nor current is taken as an offset from the
  // end.
  if (nFrom > end) AfxThrowInvalidArgException();
  DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
  LARGE_INTEGER distance, result;
  distance.QuadPart = lOff;
  if (!::SetFilePointerEx(m_hFile, distance, &result, method)) ThrowLastError(m_strFileName);
  return static_cast<ULONGLONG>(result.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
  LARGE_INTEGER zero, result;
  zero.QuadPart = 0;
  if (!::SetFilePointerEx(m_hFile, zero, &result, FILE_CURRENT)) ThrowLastError(m_strFileName);
  return static_cast<ULONGLONG>(result.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(m_hFile, &size)) ThrowLastError(m_strFileName);
  return static_cast<ULONGLONG>(size.QuadPart);
}

// SetEndOfFile cuts or extends at the file pointer, so the seek must come first. The position is
// left at the new end.
void CFile::SetLength(ULONGLONG dwNewLen) {
  Seek(static_cast<LONGLONG>(dwNewLen), begin);
  if (!::SetEndOfFile(m_hFile)) ThrowLastError(m_strFileName);
}

void CFile::Flush() {
  if (m_hFile == INVALID_HANDLE_VALUE) return;
  // A handle opened for reading has nothing to flush and reports access denied.
  if (!::FlushFileBuffers(m_hFile) && ::GetLastError() != ERROR_ACCESS_DENIED)
    ThrowLastError(m_strFileName);
}

// The members are reset before a failure is thrown, so a second Close does nothing. The error code
// and name are saved first because the reset would lose them.
void CFile::Close() {
  BOOL ok = TRUE;
  DWORD error = 0;
  if (m_hFile != INVALID_HANDLE_VALUE) {
    ok = ::CloseHandle(m_hFile);
    if (!ok) error = ::GetLastError();
  }
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  CString name = m_strFileName;
  m_strFileName.Empty();
  if (!ok) CFileException::ThrowOsError(static_cast<LONG>(error), name);
}

// Unlike Close, it ignores a CloseHandle failure and does not throw for it, which lets the
// destructor use it.
void CFile::Abort() {
  if (m_hFile != INVALID_HANDLE_VALUE) ::CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

// LockFile takes each 64-bit value as two halves: position 0x100000005 is passed as low 5 and high
// 1.
void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  if (!::LockFile(m_hFile, static_cast<DWORD>(dwPos), static_cast<DWORD>(dwPos >> 32),
                  static_cast<DWORD>(dwCount), static_cast<DWORD>(dwCount >> 32)))
    ThrowLastError(m_strFileName);
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) {
  if (!::UnlockFile(m_hFile, static_cast<DWORD>(dwPos), static_cast<DWORD>(dwPos >> 32),
                    static_cast<DWORD>(dwCount), static_cast<DWORD>(dwCount >> 32)))
    ThrowLastError(m_strFileName);
}

// This class offers no direct buffer, so both pointers come back null and the result is 0 for any
// command.
UINT CFile::GetBufferPtr(UINT, UINT, void** ppBufStart, void** ppBufMax) {
  if (ppBufStart) *ppBufStart = nullptr;
  if (ppBufMax) *ppBufMax = nullptr;
  return 0;
}

CString CFile::GetFilePath() const { return m_strFileName; }

// Takes what follows the last separator: in C:\dir\a.txt that is index 6, giving a.txt. With no
// separator, slash stays -1 and the whole name is returned.
CString CFile::GetFileName() const {
  int slash = -1;
  for (int i = 0; i < m_strFileName.GetLength(); ++i) {
    wchar_t c = m_strFileName[i];
    if (c == L'\\' || c == L'/' || c == L':') slash = i;
  }
  return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  // A dot in first place does not start an extension, so .profile stays whole, while a.tar.gz
  // becomes a.tar.
  return dot > 0 ? name.Left(dot) : name;
}

// Changes only the recorded name; the open handle and the file on disk are untouched.
void CFile::SetFilePath(LPCTSTR lpszNewName) {
  if (lpszNewName == nullptr) AfxThrowInvalidArgException();
  m_strFileName = lpszNewName;
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
  if (lpszOldName == nullptr || lpszNewName == nullptr) AfxThrowInvalidArgException();
  if (!::MoveFileW(lpszOldName, lpszNewName)) ThrowLastError(lpszOldName);
}

void CFile::Remove(LPCTSTR lpszFileName) {
  if (lpszFileName == nullptr) AfxThrowInvalidArgException();
  if (!::DeleteFileW(lpszFileName)) ThrowLastError(lpszFileName);
}

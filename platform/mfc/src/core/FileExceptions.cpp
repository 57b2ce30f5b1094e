/*
 * Turns system and C runtime error codes into the causes of CFileException, and causes into
 * message text for file and archive exceptions. A failed file call reaches ThrowOsError or
 * ThrowErrno, which looks the code up in a table and throws through AfxThrowFileException. Later
 * GetErrorMessage uses the stored cause as an index into a message array and puts the stored file
 * name into the pattern. The message arrays must therefore stay in the order of the cause values,
 * while the code tables are searched and may be in any order.
 */
#include <errno.h>

#include <string>

#include "ErrorText.h"
#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// "%s" is the quoted file name or "an unnamed file".
const wchar_t* const kFileMessages[] = {
    L"No error occurred while accessing %s.",               // none
    L"An unexpected error occurred while accessing %s.",    // genericException
    L"%s was not found.",                                   // fileNotFound
    L"All or part of the path of %s is invalid.",           // badPath
    L"%s could not be opened: too many files are open.",    // tooManyOpenFiles
    L"Access to %s was denied.",                            // accessDenied
    L"An invalid file handle was used with %s.",            // invalidFile
    L"%s could not be removed: it is the current directory.",  // removeCurrentDir
    L"%s could not be created: the directory is full.",     // directoryFull
    L"Seeking in %s failed.",                               // badSeek
    L"A hardware error occurred while accessing %s.",       // hardIO
    L"A sharing violation occurred while accessing %s.",    // sharingViolation
    L"A locking violation occurred while accessing %s.",    // lockViolation
    L"The disk became full while writing %s.",              // diskFull
    L"An attempt was made to read past the end of %s.",     // endOfFile
};

// Indexed directly by m_cause, so the order must follow the cause values named at the right. A new
// cause needs its text at the same place, or the later messages shift.
const wchar_t* const kArchiveMessages[] = {
    L"No error occurred while reading or writing %s.",             // none
    L"An unexpected error occurred while reading or writing %s.",  // genericException
    L"%s cannot be written: it was opened for reading.",           // readOnly
    L"The end of %s was reached unexpectedly.",                    // endOfFile
    L"%s cannot be read: it was opened for writing.",              // writeOnly
    L"%s has an invalid format.",                                  // badIndex
    L"%s contains an object of an unexpected class.",              // badClass
    L"%s contains an object of an unsupported version.",           // badSchema
};

// Builds the sentence for a pattern and a name. With the name a.txt, the pattern for fileNotFound
// gives "a.txt" was not found, quotes included.
std::wstring MessageAbout(const wchar_t* pattern, const CString& fileName) {
  if (fileName.IsEmpty()) {
    std::wstring text = zel::mfc::FillIn(pattern, L"an unnamed file");
    // Only a pattern that begins with %s can put the small a in front; the others start with a
    // capital. The text then reads An unnamed file was not found.
    if (text[0] == L'a') text[0] = L'A';
    return text;
  }
  return zel::mfc::FillIn(pattern, L"\"" + std::wstring(fileName.GetString()) + L"\"");
}

// One row of a lookup table, used both for Win32 codes and for errno values. The two number ranges
// overlap, so a code must be looked up in the table of its own kind.
struct ErrorToCause {
  LONG error;
  int cause;
};

// Many codes share one cause: ERROR_WRITE_PROTECT and ERROR_FILE_EXISTS both become accessDenied.
// The exact reason survives only in m_lOsError, which ThrowOsError passes along with the cause.
const ErrorToCause kOsErrors[] = {
    {NO_ERROR, CFileException::none},
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_BAD_FORMAT, CFileException::invalidFile},
    {ERROR_INVALID_ACCESS, CFileException::accessDenied},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_NOT_SAME_DEVICE, CFileException::badPath},
    {ERROR_NO_MORE_FILES, CFileException::fileNotFound},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_BAD_UNIT, CFileException::hardIO},
    {ERROR_NOT_READY, CFileException::hardIO},
    {ERROR_BAD_COMMAND, CFileException::hardIO},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_BAD_LENGTH, CFileException::badSeek},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NOT_DOS_DISK, CFileException::invalidFile},
    {ERROR_SECTOR_NOT_FOUND, CFileException::badSeek},
    {ERROR_WRITE_FAULT, CFileException::accessDenied},
    {ERROR_READ_FAULT, CFileException::badSeek},
    {ERROR_GEN_FAILURE, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_WRONG_DISK, CFileException::badPath},
    {ERROR_SHARING_BUFFER_EXCEEDED, CFileException::tooManyOpenFiles},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_BAD_NETPATH, CFileException::badPath},
    {ERROR_NETWORK_BUSY, CFileException::accessDenied},
    {ERROR_DEV_NOT_EXIST, CFileException::badPath},
    {ERROR_ADAP_HDW_ERR, CFileException::hardIO},
    {ERROR_BAD_NET_RESP, CFileException::accessDenied},
    {ERROR_UNEXP_NET_ERR, CFileException::hardIO},
    {ERROR_NETNAME_DELETED, CFileException::accessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_BAD_NET_NAME, CFileException::badPath},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_INVALID_PASSWORD, CFileException::accessDenied},
    {ERROR_NET_WRITE_FAULT, CFileException::hardIO},
    {ERROR_DRIVE_LOCKED, CFileException::lockViolation},
    {ERROR_OPEN_FAILED, CFileException::fileNotFound},
    {ERROR_BUFFER_OVERFLOW, CFileException::badPath},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_NO_MORE_SEARCH_HANDLES, CFileException::tooManyOpenFiles},
    {ERROR_INVALID_TARGET_HANDLE, CFileException::invalidFile},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_SEEK_ON_DEVICE, CFileException::badSeek},
    {ERROR_DIR_NOT_ROOT, CFileException::badPath},
    {ERROR_DIR_NOT_EMPTY, CFileException::removeCurrentDir},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_LOCK_FAILED, CFileException::lockViolation},
    {ERROR_BUSY, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_OPERATION_ABORTED, CFileException::hardIO},
    {ERROR_IO_DEVICE, CFileException::hardIO},
};

// Far fewer rows than for the system codes; an errno value not listed here ends up as
// genericException. EINVAL is reported as badSeek, whichever call set it.
const ErrorToCause kErrnos[] = {
    {0, CFileException::none},
    {EPERM, CFileException::accessDenied},
    {ENOENT, CFileException::fileNotFound},
    {EIO, CFileException::hardIO},
    {EBADF, CFileException::invalidFile},
    {EACCES, CFileException::accessDenied},
    {EEXIST, CFileException::accessDenied},
    {EINVAL, CFileException::badSeek},
    {EMFILE, CFileException::tooManyOpenFiles},
    {ENOSPC, CFileException::diskFull},
    {ESPIPE, CFileException::badSeek},
    {EDEADLOCK, CFileException::sharingViolation},
};

// Linear search in which the first match wins, so a second row for the same code would have no
// effect. It runs only when an error is being reported, where speed matters little.
int Lookup(const ErrorToCause* table, size_t count, LONG error) {
  for (size_t i = 0; i < count; ++i) {
    if (table[i].error == error) return table[i].cause;
  }
  // An unlisted code is still an error, so it must not come out as none.
  return CFileException::genericException;
}

}  // namespace

// A null name becomes an empty string, which MessageAbout later words as an unnamed file.
CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName ? lpszArchiveName : L"") {}

// Formats from the stored cause and name only; m_lOsError does not appear in the text.
// CopyErrorMessage receives the caller's buffer, its size and the help context pointer, and its
// result is returned unchanged.
BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                     PUINT pnHelpContext) const {
  // The count follows the array, so the range check below stays right when messages are added. It
  // is made an int to compare with the signed m_cause.
  const int count = static_cast<int>(sizeof(kFileMessages) / sizeof(kFileMessages[0]));
  // m_cause can be set to any int by the constructor, so it is checked before it is used as an
  // index. With 15 messages, 0 to 14 select their own text, and -1 or 15 gives the
  // genericException text.
  const wchar_t* pattern =
      m_cause >= 0 && m_cause < count ? kFileMessages[m_cause] : kFileMessages[genericException];
  return zel::mfc::CopyErrorMessage(MessageAbout(pattern, m_strFileName), lpszError, nMaxError,
                                    pnHelpContext);
}

// Gives the cause only and throws nothing; CFile::Open uses it to fill the caller's exception
// object.
int CFileException::OsErrorToException(LONG lOsError) {
  return Lookup(kOsErrors, sizeof(kOsErrors) / sizeof(kOsErrors[0]), lOsError);
}

// Takes a C runtime errno value; a Win32 code passed here would be matched against the wrong
// numbers.
int CFileException::ErrnoToException(int nErrno) {
  return Lookup(kErrnos, sizeof(kErrnos) / sizeof(kErrnos[0]), nErrno);
}

// Keeps both forms of the error: ERROR_SHARING_VIOLATION is thrown with cause sharingViolation and
// the original code in m_lOsError.
void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
  AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName) {
  // errno is not an OS error code.
  AfxThrowFileException(ErrnoToException(nErrno), -1, lpszFileName);
}

// Archive errors carry no OS code, only the cause and the name.
CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName ? lpszArchiveName : L"") {}

// Works as the CFileException version does, but with the archive texts: its 8 messages accept
// causes 0 to 7.
BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                        PUINT pnHelpContext) const {
  const int count = static_cast<int>(sizeof(kArchiveMessages) / sizeof(kArchiveMessages[0]));
  const wchar_t* pattern = m_cause >= 0 && m_cause < count ? kArchiveMessages[m_cause]
                                                           : kArchiveMessages[genericException];
  return zel::mfc::CopyErrorMessage(MessageAbout(pattern, m_strFileName), lpszError, nMaxError,
                                    pnHelpContext);
}

// The exception is thrown as a pointer to a heap object, so handlers catch CFileException* or a
// base pointer, and the one that ends the handling must call Delete on it.
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  throw new CFileException(cause, lOsError, lpszFileName);
}

// Thrown by pointer under the same ownership rule as AfxThrowFileException.
void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}

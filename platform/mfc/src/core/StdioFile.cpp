#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <string.h>
#include <wchar.h>

#include "mfc/core/File.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

CStringA ToAnsi(LPCWSTR psz, int nLength) {
  CStringA text;
  if (nLength > 0) {
    int n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, psz, nLength, nullptr, 0, nullptr, nullptr);
    if (n > 0) {
      n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, psz, nLength, text.GetBuffer(n), n, nullptr,
                                nullptr);
    }
    text.ReleaseBufferSetLength(n > 0 ? n : 0);
  }
  return text;
}

CStringW FromAnsi(const char* pch, int nLength) {
  CStringW text;
  if (nLength > 0) {
    // No more UTF-16 units than bytes.
    int n = ::MultiByteToWideChar(CP_THREAD_ACP, 0, pch, nLength, text.GetBuffer(nLength),
                                  nLength);
    text.ReleaseBufferSetLength(n > 0 ? n : 0);
  }
  return text;
}

// errno may be 0 after a failed stream call; that is still a failure.
[[noreturn]] void ThrowStreamError(int nErrno, const CString& name) {
  int cause = CFileException::ErrnoToException(nErrno);
  if (cause == CFileException::none) cause = CFileException::genericException;
  AfxThrowFileException(cause, -1, name);
}

}  // namespace

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream) {
  if (pOpenStream == nullptr) AfxThrowInvalidArgException();
  m_hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pOpenStream)));
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_pStream(nullptr) {
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error))
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile() {
  if (m_pStream && m_bCloseOnDelete) Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_pStream) {
    if (pError) {
      pError->m_cause = CFileException::genericException;
      pError->m_lOsError = -1;
      pError->m_strFileName = lpszFileName ? lpszFileName : L"";
    }
    return FALSE;
  }
  // The handle carries sharing and creation; the stream only buffers it.
  if (!CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError)) return FALSE;

  int fdFlags = (nOpenFlags & typeBinary) ? _O_BINARY : _O_TEXT;
  char mode[4] = {};
  switch (nOpenFlags & 3) {
    case modeRead: mode[0] = 'r'; fdFlags |= _O_RDONLY; break;
    case modeWrite: mode[0] = 'w'; fdFlags |= _O_WRONLY; break;
    default: mode[0] = 'r'; mode[1] = '+'; fdFlags |= _O_RDWR; break;
  }
  mode[mode[1] ? 2 : 1] = (nOpenFlags & typeBinary) ? 'b' : 't';

  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), fdFlags);
  FILE* stream = fd != -1 ? _fdopen(fd, mode) : nullptr;
  if (stream == nullptr) {
    int error = errno;
    if (fd != -1) {
      _close(fd);  // closes the handle as well
      m_hFile = INVALID_HANDLE_VALUE;
    }
    CString name = m_strFileName;
    CFile::Abort();
    if (pError) {
      pError->m_cause = CFileException::ErrnoToException(error);
      if (pError->m_cause == CFileException::none)
        pError->m_cause = CFileException::genericException;
      pError->m_lOsError = -1;
      pError->m_strFileName = name;
    }
    return FALSE;
  }
  m_pStream = stream;
  return TRUE;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
  if (lpsz == nullptr) AfxThrowInvalidArgException();
  CStringA text = ToAnsi(lpsz, static_cast<int>(wcslen(lpsz)));
  Write(text.GetString(), static_cast<UINT>(text.GetLength()));
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
  if (lpsz == nullptr || nMax == 0) AfxThrowInvalidArgException();
  if (nMax == 1) {
    lpsz[0] = 0;
    return lpsz;
  }
  // Each byte yields at most one UTF-16 unit, so nMax - 1 bytes always fit.
  CStringA line;
  char* p = line.GetBuffer(static_cast<int>(nMax));
  if (fgets(p, static_cast<int>(nMax), m_pStream) == nullptr) {
    line.ReleaseBuffer(0);
    if (ferror(m_pStream)) {
      clearerr(m_pStream);
      ThrowStreamError(errno, m_strFileName);
    }
    return nullptr;
  }
  line.ReleaseBuffer();
  CStringW wide = FromAnsi(line.GetString(), line.GetLength());
  wmemcpy(lpsz, wide.GetString(), static_cast<size_t>(wide.GetLength()) + 1);
  return lpsz;
}

BOOL CStdioFile::ReadString(CString& rString) {
  CStringA line;
  bool any = false;
  char chunk[512];
  for (;;) {
    if (fgets(chunk, sizeof(chunk), m_pStream) == nullptr) {
      if (ferror(m_pStream)) {
        clearerr(m_pStream);
        rString.Empty();
        ThrowStreamError(errno, m_strFileName);
      }
      break;
    }
    any = true;
    int n = static_cast<int>(strlen(chunk));
    if (n > 0 && chunk[n - 1] == '\n') {
      line.Append(chunk, n - 1);
      break;
    }
    line.Append(chunk, n);
  }
  rString = FromAnsi(line.GetString(), line.GetLength());
  return any ? TRUE : FALSE;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  size_t n = fread(lpBuf, 1, nCount, m_pStream);
  if (n < nCount && ferror(m_pStream)) {
    clearerr(m_pStream);
    ThrowStreamError(errno, m_strFileName);
  }
  return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount) {
    int error = errno;
    clearerr(m_pStream);
    ThrowStreamError(error, m_strFileName);
  }
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (nFrom > end) AfxThrowInvalidArgException();
  int origin = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
  if (_fseeki64(m_pStream, lOff, origin) != 0)
    AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
  __int64 pos = _ftelli64(m_pStream);
  if (pos < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::GetLength() const {
  __int64 pos = _ftelli64(m_pStream);
  if (pos < 0 || _fseeki64(m_pStream, 0, SEEK_END) != 0)
    AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  __int64 length = _ftelli64(m_pStream);
  _fseeki64(m_pStream, pos, SEEK_SET);
  if (length < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
  return static_cast<ULONGLONG>(length);
}

void CStdioFile::SetLength(ULONGLONG dwNewLen) {
  Flush();
  CFile::SetLength(dwNewLen);
  // The run time must learn the new position from the handle.
  _fseeki64(m_pStream, static_cast<__int64>(dwNewLen), SEEK_SET);
}

void CStdioFile::Flush() {
  if (m_pStream && fflush(m_pStream) != 0) ThrowStreamError(errno, m_strFileName);
}

void CStdioFile::Close() {
  int result = 0;
  int error = 0;
  if (m_pStream) {
    result = fclose(m_pStream);  // closes the handle too
    if (result != 0) error = errno;
  }
  m_pStream = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  CString name = m_strFileName;
  m_strFileName.Empty();
  if (result != 0) ThrowStreamError(error, name);
}

void CStdioFile::Abort() {
  if (m_pStream) fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

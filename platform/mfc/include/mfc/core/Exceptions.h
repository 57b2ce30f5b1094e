// Framework exceptions. They are heap objects thrown by pointer
// (`throw new CFileException(...)` or the AfxThrow helpers), caught as
// `CException*` (or a derived pointer) and freed by the catcher with Delete().
//
// This header needs CString; String.h must therefore not include it (String
// code that throws includes it from its .cpp).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  CException();
  explicit CException(BOOL bAutoDelete);
  ~CException() override = default;

  // Frees a heap exception; does nothing for a static one (m_bAutoDelete false).
  void Delete();

  // Copies the message into lpszError (nMaxError characters including the
  // terminator, cut if longer) and returns TRUE; FALSE and an empty buffer when
  // the exception has no message. *pnHelpContext receives 0 or a help id.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                               PUINT pnHelpContext = nullptr) const;

  // Shows the message in a message box of type nType; when there is no
  // message, string nMessageID of the resource module (or a fixed text).
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

  BOOL m_bAutoDelete;
};

// Exceptions whose message is a fixed text.
class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  CSimpleException();
  explicit CSimpleException(BOOL bAutoDelete);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

 protected:
  CSimpleException(BOOL bAutoDelete, LPCTSTR lpszMessage);
  LPCTSTR m_lpszMessage;  // static text or null (no message)
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  CMemoryException();
  explicit CMemoryException(BOOL bAutoDelete);
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  CNotSupportedException();
  explicit CNotSupportedException(BOOL bAutoDelete);
};

class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  CInvalidArgException();
  explicit CInvalidArgException(BOOL bAutoDelete);
};

class CResourceException : public CSimpleException {
  DECLARE_DYNAMIC(CResourceException)
 public:
  CResourceException();
  explicit CResourceException(BOOL bAutoDelete);
};

// "Stop the operation": the user has been told already, so there is no message.
class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)
 public:
  CUserException();
  explicit CUserException(BOOL bAutoDelete);
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = none, LONG lOsError = -1,
                          LPCTSTR lpszArchiveName = nullptr);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  // Win32 error code (GetLastError) to cause.
  static int OsErrorToException(LONG lOsError);
  // C run-time errno to cause.
  static int ErrnoToException(int nErrno);
  [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
  [[noreturn]] static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);

  int m_cause;
  LONG m_lOsError;  // -1 when unknown
  CString m_strFileName;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)
 public:
  enum {
    none = 0,
    genericException = 1,
    readOnly = 2,
    endOfFile = 3,
    writeOnly = 4,
    badIndex = 5,
    badClass = 6,
    badSchema = 7
  };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  int m_cause;
  CString m_strFileName;
};

class COleException : public CException {
  DECLARE_DYNAMIC(COleException)
 public:
  COleException();
  explicit COleException(SCODE sc);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  // The HRESULT a COM entry returns for any framework exception: m_sc of an
  // OLE exception, E_OUTOFMEMORY, E_INVALIDARG, E_NOTIMPL, else E_UNEXPECTED.
  static SCODE Process(const CException* pAnyException);

  SCODE m_sc;
};

// An automation error with the fields of EXCEPINFO.
class COleDispatchException : public CException {
  DECLARE_DYNAMIC(COleDispatchException)
 public:
  COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode);

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  // Fills *pInfo (which must be zeroed or freed before) for IDispatch::Invoke
  // from any framework exception. Exactly one of wCode and scode is non-zero.
  static void Process(EXCEPINFO* pInfo, const CException* pAnyException);

  WORD m_wCode;
  CString m_strDescription;
  DWORD m_dwHelpContext;
  CString m_strHelpFile;
  CString m_strSource;
  SCODE m_scError;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1,
                                        LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
[[noreturn]] void AfxThrowOleException(SCODE sc);
[[noreturn]] void AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription,
                                               UINT nHelpID = 0);

namespace zel::mfc {

// Shows the text of CException::ReportError and returns the button pressed.
// The default is MessageBoxW over the active window; the window layer and
// tests install their own.
using ReportErrorFn = int (*)(LPCTSTR lpszText, UINT nType);
ReportErrorFn SetReportErrorFn(ReportErrorFn pfn);  // returns the previous one

// Deletes the exception a TRY/CATCH block caught, unless it was rethrown.
struct ExceptionLink {
  CException* m_pException = nullptr;
  ExceptionLink() = default;
  ExceptionLink(const ExceptionLink&) = delete;
  ExceptionLink& operator=(const ExceptionLink&) = delete;
  ~ExceptionLink() {
    if (m_pException) m_pException->Delete();
  }
};

// Runs fn where no C++ exception may pass (a hook, timer or enumeration
// procedure the system calls): an exception ends fn, is deleted and gives
// fallback, since the unwinder cannot cross the system's frames.
template <class R, class Fn>
R CallAtBoundary(R fallback, Fn&& fn) noexcept {
  try {
    return fn();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return fallback;
}

}  // namespace zel::mfc

// Block form: the caught exception is deleted at the end of the block unless
// THROW_LAST() passes it on. Plain try/catch of pointers works as well.
#define TRY                                 \
  {                                         \
    ::zel::mfc::ExceptionLink zelExcLink_; \
    try {
#define CATCH(class_name, e)   \
  }                            \
  catch (class_name * e) {     \
    zelExcLink_.m_pException = e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH \
  }               \
  }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define END_TRY        \
  }                    \
  catch (CException * e) { \
    e->Delete();       \
  }                    \
  }
#define THROW(e) throw e
#define THROW_LAST() (zelExcLink_.m_pException = nullptr, throw)
#define DELETE_EXCEPTION(e) \
  do {                      \
    if (e) (e)->Delete();   \
  } while (0)

/*
 * Implements the basic exception classes, the helpers that throw them and the way their text is
 * shown. The simple classes differ mainly in the fixed message they hand to CSimpleException.
 * ReportError obtains text through GetErrorMessage and passes it to a replaceable reporting
 * function, by default a message box. Exceptions are thrown by pointer, and a handler ends one
 * with Delete, which frees it only if its auto-delete flag is set.
 */
#include "mfc/core/Exceptions.h"

#include <string>

#include "ErrorText.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

namespace {

const wchar_t kNoMessage[] = L"No error message is available.";
const wchar_t kMemoryMessage[] = L"Out of memory.";
const wchar_t kNotSupportedMessage[] = L"The operation is not supported.";
const wchar_t kInvalidArgMessage[] = L"An invalid argument was passed.";
const wchar_t kResourceMessage[] = L"A required resource was unavailable.";

// Reduces the module path to its bare name: C:\Apps\Editor.v2.exe gives Editor.v2. The folder is
// removed first, so a dot in a folder name cannot cut the result.
std::wstring ProgramName() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name(path);
  const size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  const size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos) name.erase(dot);
  return name;
}

int DefaultReportError(LPCTSTR lpszText, UINT nType) {
  const std::wstring caption = ProgramName();
  return ::MessageBoxW(::GetActiveWindow(), lpszText, caption.c_str(), nType);
}

// Never null, because SetReportErrorFn replaces null with the default; ReportError therefore calls
// it unchecked.
zel::mfc::ReportErrorFn g_pfnReportError = DefaultReportError;

}  // namespace

namespace zel::mfc {

// Returns the previous function so that a caller can restore it later. The variable is shared by
// the whole process and is changed without a lock.
ReportErrorFn SetReportErrorFn(ReportErrorFn pfn) {
  ReportErrorFn previous = g_pfnReportError;
  g_pfnReportError = pfn ? pfn : DefaultReportError;
  return previous;
}

}  // namespace zel::mfc

CException::CException() : m_bAutoDelete(TRUE) {}
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}

// The object may be gone after this call, so a handler must not touch it again.
void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

// The base class has no text, so this returns FALSE and gives an empty string and help context 0
// where pointers were passed.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  return zel::mfc::CopyErrorMessage(std::wstring(), lpszError, nMaxError, pnHelpContext);
}

// Tries the exception's own text, then the string resource nMessageID, then a fixed sentence, so
// the reporting function always gets some text.
int CException::ReportError(UINT nType, UINT nMessageID) {
  wchar_t text[512];
  if (!GetErrorMessage(text, 512)) {
    if (nMessageID == 0 || ::LoadStringW(zel::mfc::GetResourceModule(), nMessageID, text, 512) <= 0)
      lstrcpynW(text, kNoMessage, 512);
  }
  return g_pfnReportError(text, nType);
}

CSimpleException::CSimpleException() : m_lpszMessage(nullptr) {}
CSimpleException::CSimpleException(BOOL bAutoDelete)
    : CException(bAutoDelete), m_lpszMessage(nullptr) {}
// Only the pointer is kept, so the message must outlive the exception, as the constant arrays
// above do.
CSimpleException::CSimpleException(BOOL bAutoDelete, LPCTSTR lpszMessage)
    : CException(bAutoDelete), m_lpszMessage(lpszMessage) {}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                       PUINT pnHelpContext) const {
  return zel::mfc::CopyErrorMessage(m_lpszMessage ? m_lpszMessage : L"", lpszError, nMaxError,
                                    pnHelpContext);
}

CMemoryException::CMemoryException() : CSimpleException(TRUE, kMemoryMessage) {}
CMemoryException::CMemoryException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, kMemoryMessage) {}
CNotSupportedException::CNotSupportedException()
    : CSimpleException(TRUE, kNotSupportedMessage) {}
CNotSupportedException::CNotSupportedException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, kNotSupportedMessage) {}
CInvalidArgException::CInvalidArgException() : CSimpleException(TRUE, kInvalidArgMessage) {}
CInvalidArgException::CInvalidArgException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, kInvalidArgMessage) {}
CResourceException::CResourceException() : CSimpleException(TRUE, kResourceMessage) {}
CResourceException::CResourceException(BOOL bAutoDelete)
    : CSimpleException(bAutoDelete, kResourceMessage) {}
// With a null message GetErrorMessage returns FALSE, so ReportError falls back to the caller's
// nMessageID.
CUserException::CUserException() : CSimpleException(TRUE, nullptr) {}
CUserException::CUserException(BOOL bAutoDelete) : CSimpleException(bAutoDelete, nullptr) {}

void AfxThrowMemoryException() {
  // Static, so that reporting a shortage needs no memory; Delete() keeps it.
  static CMemoryException s_memoryException(FALSE);
  // Every call throws this same object, and handlers may call Delete on it like on any other
  // exception.
  throw &s_memoryException;
}

// These exceptions live on the heap with auto-delete on, so a handler that does not rethrow must
// call Delete or the object leaks.
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowUserException() { throw new CUserException; }

/*
 * Carries OLE failures as exceptions and turns caught exceptions back into the forms COM callers
 * expect. The two AfxThrow functions create the exceptions, and the two Process functions go the
 * other way, to an SCODE or a filled EXCEPINFO. The dispatch version handles its own kind itself
 * and leaves the choice of code for other exceptions to COleException::Process.
 */
#include <stdio.h>

#include <string>

#include "ErrorText.h"
#include "mfc/core/Exceptions.h"

// IsKindOf in the Process functions relies on this class data. Both classes sit directly under
// CException, so a COleDispatchException is not a kind of COleException.
IMPLEMENT_DYNAMIC(COleException, CException)
IMPLEMENT_DYNAMIC(COleDispatchException, CException)

namespace {

std::wstring ScodeMessage(SCODE sc) {
  std::wstring text = zel::mfc::SystemMessage(static_cast<DWORD>(sc));
  if (text.empty()) {
    wchar_t buffer[40];
    swprintf(buffer, 40, L"OLE error 0x%08lX.", static_cast<unsigned long>(sc));
    text = buffer;
  }
  return text;
}

// A null BSTR stands for an empty string in COM, so an absent text needs no allocation.
BSTR AllocOrNull(const CString& s) {
  return s.IsEmpty() ? nullptr : ::SysAllocString(s.GetString());
}

}  // namespace

COleException::COleException() : m_sc(S_OK) {}
COleException::COleException(SCODE sc) : m_sc(sc) {}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                    PUINT pnHelpContext) const {
  return zel::mfc::CopyErrorMessage(ScodeMessage(m_sc), lpszError, nMaxError, pnHelpContext);
}

SCODE COleException::Process(const CException* pAnyException) {
  if (!pAnyException) return E_UNEXPECTED;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
    return static_cast<const COleException*>(pAnyException)->m_sc;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException))) return E_OUTOFMEMORY;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CInvalidArgException))) return E_INVALIDARG;
  if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) return E_NOTIMPL;
  return E_UNEXPECTED;
}

COleDispatchException::COleDispatchException(LPCTSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode),
      m_strDescription(lpszDescription ? lpszDescription : L""),
      m_dwHelpContext(nHelpID),
      m_scError(S_OK) {}

BOOL COleDispatchException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                            PUINT pnHelpContext) const {
  // The description wins; the text of m_scError is used only when the description is empty and an
  // error is set.
  std::wstring text = m_strDescription.GetString();
  if (text.empty() && m_scError != S_OK) text = ScodeMessage(m_scError);
  return zel::mfc::CopyErrorMessage(text, lpszError, nMaxError, pnHelpContext, m_dwHelpContext);
}

// The record is overwritten without freeing old strings, so pass one that owns none. The BSTRs
// stored here belong to the caller afterwards.
void COleDispatchException::Process(EXCEPINFO* pInfo, const CException* pAnyException) {
  *pInfo = EXCEPINFO{};
  if (pAnyException && pAnyException->IsKindOf(RUNTIME_CLASS(COleDispatchException))) {
    const auto* e = static_cast<const COleDispatchException*>(pAnyException);
    pInfo->wCode = e->m_wCode;
    // EXCEPINFO takes either wCode or scode, not both. With wCode 5 the scode is S_OK; with wCode
    // 0 and no m_scError it is E_UNEXPECTED, so the record never reads as success.
    pInfo->scode = e->m_wCode ? S_OK : (e->m_scError != S_OK ? e->m_scError : E_UNEXPECTED);
    pInfo->bstrSource = AllocOrNull(e->m_strSource);
    pInfo->bstrDescription = AllocOrNull(e->m_strDescription);
    pInfo->bstrHelpFile = AllocOrNull(e->m_strHelpFile);
    pInfo->dwHelpContext = e->m_dwHelpContext;
    return;
  }
  pInfo->scode = COleException::Process(pAnyException);
  wchar_t text[256];
  UINT help = 0;
  if (pAnyException && pAnyException->GetErrorMessage(text, 256, &help)) {
    pInfo->bstrDescription = ::SysAllocString(text);
    pInfo->dwHelpContext = help;
  }
}

// Thrown by pointer, as MFC handlers expect; whoever catches it for good must delete it.
void AfxThrowOleException(SCODE sc) { throw new COleException(sc); }

void AfxThrowOleDispatchException(WORD wCode, LPCTSTR lpszDescription, UINT nHelpID) {
  throw new COleDispatchException(lpszDescription, nHelpID, wCode);
}

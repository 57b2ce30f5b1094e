// Errors raised by dispatch members. COleDispatchException itself lives with
// the other framework exceptions (mfc/core/Exceptions.h); IDispatch::Invoke
// turns any framework exception into DISP_E_EXCEPTION with EXCEPINFO filled.
#pragma once

#include <windows.h>

#include <olectl.h>

#include "mfc/core/Exceptions.h"

// An error with the description string nDescriptionID of the resource module
// (nHelpID (UINT)-1: the help context is nDescriptionID).
[[noreturn]] void AfxThrowOleDispatchException(WORD wCode, UINT nDescriptionID,
                                               UINT nHelpID = (UINT)-1);

namespace zel::mfc {

// Raises a COleDispatchException with m_scError = sc (m_wCode 0). Without a
// description the framework's own text of a standard CTL_E_* code is used
// (GetDispatchErrorText), else the system's message for sc.
[[noreturn]] void ThrowDispatchError(SCODE sc, LPCTSTR lpszDescription = nullptr, UINT nHelpID = 0);

// The framework's description of a standard CTL_E_* code, or null.
LPCTSTR GetDispatchErrorText(SCODE sc);

// Fills *pInfo (zeroed here) from a framework exception for IDispatch::Invoke
// and returns the scode it stands for: COleDispatchException (wCode, or scode,
// description, help; the source is the application name when the exception
// names none), COleException its m_sc, CMemoryException E_OUTOFMEMORY,
// CInvalidArgException E_INVALIDARG, any other CException E_FAIL with its
// message. A wCode alone stands for MAKE_HRESULT(SEVERITY_ERROR,
// FACILITY_CONTROL, wCode).
SCODE FillExcepInfo(EXCEPINFO* pInfo, const CException* pException);

}  // namespace zel::mfc

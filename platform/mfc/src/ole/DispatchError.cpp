// Errors of dispatch members and their EXCEPINFO.
#include <windows.h>

#include <olectl.h>

#include "mfc/ole/DispatchException.h"
#include "mfc/win/Module.h"

namespace zel::mfc {

LPCTSTR GetDispatchErrorText(SCODE sc) {
  switch (sc) {
    case CTL_E_SETNOTSUPPORTED: return L"The property is read-only.";
    case CTL_E_GETNOTSUPPORTED: return L"The property is write-only.";
    case CTL_E_SETNOTSUPPORTEDATRUNTIME: return L"The property cannot be set at run time.";
    case CTL_E_GETNOTSUPPORTEDATRUNTIME: return L"The property cannot be read at run time.";
    case CTL_E_SETNOTPERMITTED: return L"The property cannot be set now.";
    case CTL_E_INVALIDPROPERTYVALUE: return L"Invalid property value.";
    case CTL_E_INVALIDPROPERTYARRAYINDEX: return L"Invalid property array index.";
    case CTL_E_PROPERTYNOTFOUND: return L"Property not found.";
    case CTL_E_ILLEGALFUNCTIONCALL: return L"Invalid procedure call.";
    case CTL_E_OVERFLOW: return L"Overflow.";
    case CTL_E_OUTOFMEMORY: return L"Out of memory.";
    case CTL_E_INVALIDPICTURE: return L"Invalid picture.";
    case CTL_E_PERMISSIONDENIED: return L"Permission denied.";
    default: return nullptr;
  }
}

void ThrowDispatchError(SCODE sc, LPCTSTR lpszDescription, UINT nHelpID) {
  auto* e = new COleDispatchException(lpszDescription ? lpszDescription : GetDispatchErrorText(sc),
                                      nHelpID, 0);
  e->m_scError = sc;
  throw e;
}

SCODE FillExcepInfo(EXCEPINFO* pInfo, const CException* pException) {
  *pInfo = EXCEPINFO{};
  SCODE sc;
  if (pException && pException->IsKindOf(RUNTIME_CLASS(COleDispatchException))) {
    COleDispatchException::Process(pInfo, pException);
    sc = pInfo->wCode ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, pInfo->wCode) : pInfo->scode;
  } else {
    if (pException == nullptr) sc = E_UNEXPECTED;
    else if (pException->IsKindOf(RUNTIME_CLASS(COleException)))
      sc = static_cast<const COleException*>(pException)->m_sc;
    else if (pException->IsKindOf(RUNTIME_CLASS(CMemoryException))) sc = E_OUTOFMEMORY;
    else if (pException->IsKindOf(RUNTIME_CLASS(CInvalidArgException))) sc = E_INVALIDARG;
    else sc = E_FAIL;
    pInfo->scode = sc;
    wchar_t text[512];
    UINT help = 0;
    if (pException && pException->GetErrorMessage(text, 512, &help)) {
      pInfo->bstrDescription = ::SysAllocString(text);
      pInfo->dwHelpContext = help;
    }
  }
  if (pInfo->bstrSource == nullptr) {
    LPCTSTR app = AfxGetAppName();
    if (app && *app) pInfo->bstrSource = ::SysAllocString(app);
  }
  return sc;
}

}  // namespace zel::mfc

void AfxThrowOleDispatchException(WORD wCode, UINT nDescriptionID, UINT nHelpID) {
  CString text;
  text.LoadString(nDescriptionID);
  throw new COleDispatchException(text, nHelpID == (UINT)-1 ? nDescriptionID : nHelpID, wCode);
}

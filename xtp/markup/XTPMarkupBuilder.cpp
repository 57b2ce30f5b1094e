#include "xtp/markup/XTPMarkupBuilder.h"

#include <cstdarg>
#include <cwchar>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"

CXTPMarkupBuilderException::CXTPMarkupBuilderException(LPCWSTR lpszMessage)
    : CSimpleException(TRUE, m_szMessage) {
  lstrcpynW(m_szMessage, lpszMessage ? lpszMessage : L"", _countof(m_szMessage));
}

BOOL CXTPMarkupBuilderException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                                 PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (!lpszError || nMaxError == 0) return FALSE;
  lstrcpynW(lpszError, m_szMessage, static_cast<int>(nMaxError));
  return TRUE;
}

void CXTPMarkupBuilder::ThrowBuilderException(LPCWSTR lpszFormat, ...) {
  CString strMessage;
  va_list args;
  va_start(args, lpszFormat);
  strMessage.FormatV(lpszFormat, args);
  va_end(args);
  throw new CXTPMarkupBuilderException(strMessage);
}

CXTPMarkupObject* CXTPMarkupBuilder::CreateObject(CXTPMarkupType* pType) {
  return pType ? pType->CreateObject() : nullptr;
}

CXTPMarkupObject* CXTPMarkupBuilder::ConvertValue(CXTPMarkupDependencyProperty* pProperty,
                                                  CXTPMarkupObject* pValue) {
  CXTPMarkupPropertyMetadata* pMetadata = pProperty->GetMetadata();
  if (pMetadata && pMetadata->m_pConverter) {
    if (CXTPMarkupObject* pResult = pMetadata->m_pConverter(this, pValue)) return pResult;
  }
  if (CXTPMarkupObject* pTemporary = CreateObject(pProperty->GetPropertyType())) {
    CXTPMarkupObject* pResult = pTemporary->ConvertFrom(this, pValue);
    pTemporary->Release();
    if (pResult) return pResult;
  }
  ThrowBuilderException(L"Cannot convert string in attribute '%ls' to object of type '%ls'",
                        pProperty->GetName(), pProperty->GetPropertyType()->GetClassName());
}

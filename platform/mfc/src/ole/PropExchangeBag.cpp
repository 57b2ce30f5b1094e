// CPropbagPropExchange: one IPropertyBag Read or Write per property.
#include <cstring>

#include "PropExchangeValue.h"
#include "mfc/core/Exceptions.h"
#include "mfc/ole/PropExchange.h"

namespace {

// Tells the container's error log that a property's value was unusable.
void LogError(IErrorLog* pLog, LPCOLESTR pszPropName, HRESULT hr) {
  if (!pLog) return;
  EXCEPINFO info;
  std::memset(&info, 0, sizeof(info));
  info.bstrSource = ::SysAllocString(pszPropName);
  info.scode = hr;
  pLog->AddError(pszPropName, &info);
  ::SysFreeString(info.bstrSource);
}

}  // namespace

CPropbagPropExchange::CPropbagPropExchange(IPropertyBag* pPropBag, IErrorLog* pErrorLog,
                                           BOOL bLoading, BOOL bSaveAllProperties)
    : CPropExchange(bLoading),
      m_pPropBag(pPropBag),
      m_pErrorLog(pErrorLog),
      m_bSaveAllProperties(bSaveAllProperties) {
  if (m_pPropBag)
    m_pPropBag->AddRef();
  else
    NoteResult(E_POINTER);
  if (m_pErrorLog) m_pErrorLog->AddRef();
}

CPropbagPropExchange::~CPropbagPropExchange() {
  if (m_pErrorLog) m_pErrorLog->Release();
  if (m_pPropBag) m_pPropBag->Release();
}

BOOL CPropbagPropExchange::ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                                        const void* pvDefault) {
  using namespace zel::mfc::propex;
  if (!pszPropName || !*pszPropName || !IsExchangeType(vtProp) || !pvProp) {
    NoteResult(E_INVALIDARG);
    return FALSE;
  }
  if (!m_pPropBag) {
    if (m_bLoading && pvDefault) {
      try {
        CopyDefault(vtProp, pvProp, pvDefault);
      } catch (...) {
        CurrentExceptionResult();
      }
    }
    return FALSE;
  }

  VARIANT var;
  std::memset(&var, 0, sizeof(var));  // a bag may clear it before it answers
  try {
    if (m_bLoading) {
      V_VT(&var) = vtProp;
      HRESULT hr = m_pPropBag->Read(pszPropName, &var, m_pErrorLog);
      if (SUCCEEDED(hr)) {
        hr = VariantToProp(vtProp, var, pvProp);
        ::VariantClear(&var);
        if (SUCCEEDED(hr)) return TRUE;
        LogError(m_pErrorLog, pszPropName, hr);
        if (pvDefault) CopyDefault(vtProp, pvProp, pvDefault);
        return FALSE;
      }
      // Missing (or unreadable: the bag cannot tell us which).
      if (!pvDefault) return FALSE;
      CopyDefault(vtProp, pvProp, pvDefault);
      return TRUE;
    }

    HRESULT hr = PropToVariant(vtProp, pvProp, &var);
    if (SUCCEEDED(hr)) hr = m_pPropBag->Write(pszPropName, &var);
    ::VariantClear(&var);
    if (FAILED(hr)) {
      NoteResult(hr);
      return FALSE;
    }
    return TRUE;
  } catch (...) {
    ::VariantClear(&var);
    NoteResult(CurrentExceptionResult());
    return FALSE;
  }
}

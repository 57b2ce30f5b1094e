// The exchange base, the PX_ functions, the reset exchange and the value
// conversions the exchanges share.
#include "mfc/ole/PropExchange.h"

#include "mfc/core/OleVariant.h"

#include <new>

#include "PropExchangeValue.h"
#include "mfc/core/Exceptions.h"

namespace zel::mfc::propex {

bool IsExchangeType(VARTYPE vtProp) {
  switch (vtProp) {
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
      return true;
    default:
      return false;
  }
}

HRESULT PropToVariant(VARTYPE vtProp, const void* pvProp, VARIANT* pVar) {
  switch (vtProp) {
    case VT_BOOL:
      V_BOOL(pVar) = *static_cast<const BOOL*>(pvProp) ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case VT_I2:
      V_I2(pVar) = *static_cast<const short*>(pvProp);
      break;
    case VT_UI2:
      V_UI2(pVar) = *static_cast<const USHORT*>(pvProp);
      break;
    case VT_I4:
      V_I4(pVar) = *static_cast<const long*>(pvProp);
      break;
    case VT_UI4:
      V_UI4(pVar) = *static_cast<const ULONG*>(pvProp);
      break;
    case VT_R4:
      V_R4(pVar) = *static_cast<const float*>(pvProp);
      break;
    case VT_R8:
      V_R8(pVar) = *static_cast<const double*>(pvProp);
      break;
    case VT_BSTR: {
      const CString& str = *static_cast<const CString*>(pvProp);
      BSTR bstr = ::SysAllocStringLen(str.GetString(), static_cast<UINT>(str.GetLength()));
      if (!bstr) return E_OUTOFMEMORY;
      V_BSTR(pVar) = bstr;
      break;
    }
    default:
      return E_INVALIDARG;
  }
  V_VT(pVar) = vtProp;
  return S_OK;
}

HRESULT VariantToProp(VARTYPE vtProp, const VARIANT& var, void* pvProp) {
  if (!IsExchangeType(vtProp)) return E_INVALIDARG;
  VARIANT converted;
  ::VariantInit(&converted);
  const VARIANT* pSrc = &var;
  if (V_VT(&var) != vtProp) {
    HRESULT hr = zel::mfc::ChangeVariantType(&converted, &var, 0, vtProp);
    if (FAILED(hr)) return hr;
    pSrc = &converted;
  }
  HRESULT hr = S_OK;
  switch (vtProp) {
    case VT_BOOL:
      *static_cast<BOOL*>(pvProp) = V_BOOL(pSrc) != VARIANT_FALSE;
      break;
    case VT_I2:
      *static_cast<short*>(pvProp) = V_I2(pSrc);
      break;
    case VT_UI2:
      *static_cast<USHORT*>(pvProp) = V_UI2(pSrc);
      break;
    case VT_I4:
      *static_cast<long*>(pvProp) = V_I4(pSrc);
      break;
    case VT_UI4:
      *static_cast<ULONG*>(pvProp) = V_UI4(pSrc);
      break;
    case VT_R4:
      *static_cast<float*>(pvProp) = V_R4(pSrc);
      break;
    case VT_R8:
      *static_cast<double*>(pvProp) = V_R8(pSrc);
      break;
    case VT_BSTR:
      try {
        *static_cast<CString*>(pvProp) = zel::mfc::FromBSTR(V_BSTR(pSrc));
      } catch (...) {
        hr = CurrentExceptionResult();
      }
      break;
  }
  ::VariantClear(&converted);
  return hr;
}

void CopyDefault(VARTYPE vtProp, void* pvProp, const void* pvDefault) {
  switch (vtProp) {
    case VT_BOOL:
      *static_cast<BOOL*>(pvProp) = *static_cast<const BOOL*>(pvDefault);
      break;
    case VT_I2:
      *static_cast<short*>(pvProp) = *static_cast<const short*>(pvDefault);
      break;
    case VT_UI2:
      *static_cast<USHORT*>(pvProp) = *static_cast<const USHORT*>(pvDefault);
      break;
    case VT_I4:
      *static_cast<long*>(pvProp) = *static_cast<const long*>(pvDefault);
      break;
    case VT_UI4:
      *static_cast<ULONG*>(pvProp) = *static_cast<const ULONG*>(pvDefault);
      break;
    case VT_R4:
      *static_cast<float*>(pvProp) = *static_cast<const float*>(pvDefault);
      break;
    case VT_R8:
      *static_cast<double*>(pvProp) = *static_cast<const double*>(pvDefault);
      break;
    case VT_BSTR:
      *static_cast<CString*>(pvProp) = static_cast<LPCTSTR>(pvDefault);
      break;
    default:
      break;
  }
}

HRESULT CurrentExceptionResult() {
  try {
    throw;
  } catch (CException* e) {
    HRESULT hr = COleException::Process(e);
    e->Delete();
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace zel::mfc::propex

BOOL CPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault,
                                    BOOL bConvert) {
  ULONG ulVersion;
  BOOL bResult;
  if (m_bLoading) {
    ulVersion = dwVersionDefault;
    bResult = PX_ULong(this, L"_Version", ulVersion, dwVersionDefault);
  } else {
    ulVersion = bConvert ? dwVersionDefault : dwVersionLoaded;
    bResult = PX_ULong(this, L"_Version", ulVersion);
  }
  dwVersionLoaded = ulVersion;
  m_dwVersion = ulVersion;
  return bResult;
}

BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue) {
  return pPX->ExchangeProp(pszPropName, VT_BOOL, &bValue);
}
BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault) {
  return pPX->ExchangeProp(pszPropName, VT_BOOL, &bValue, &bDefault);
}
BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue) {
  return pPX->ExchangeProp(pszPropName, VT_I2, &sValue);
}
BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault) {
  return pPX->ExchangeProp(pszPropName, VT_I2, &sValue, &sDefault);
}
BOOL PX_UShort(CPropExchange* pPX, LPCTSTR pszPropName, USHORT& usValue) {
  return pPX->ExchangeProp(pszPropName, VT_UI2, &usValue);
}
BOOL PX_UShort(CPropExchange* pPX, LPCTSTR pszPropName, USHORT& usValue, USHORT usDefault) {
  return pPX->ExchangeProp(pszPropName, VT_UI2, &usValue, &usDefault);
}
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue) {
  return pPX->ExchangeProp(pszPropName, VT_I4, &lValue);
}
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault) {
  return pPX->ExchangeProp(pszPropName, VT_I4, &lValue, &lDefault);
}
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, ULONG& ulValue) {
  return pPX->ExchangeProp(pszPropName, VT_UI4, &ulValue);
}
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, ULONG& ulValue, ULONG ulDefault) {
  return pPX->ExchangeProp(pszPropName, VT_UI4, &ulValue, &ulDefault);
}
BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue) {
  return pPX->ExchangeProp(pszPropName, VT_R4, &floatValue);
}
BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue, float floatDefault) {
  return pPX->ExchangeProp(pszPropName, VT_R4, &floatValue, &floatDefault);
}
BOOL PX_Double(CPropExchange* pPX, LPCTSTR pszPropName, double& doubleValue) {
  return pPX->ExchangeProp(pszPropName, VT_R8, &doubleValue);
}
BOOL PX_Double(CPropExchange* pPX, LPCTSTR pszPropName, double& doubleValue,
               double doubleDefault) {
  return pPX->ExchangeProp(pszPropName, VT_R8, &doubleValue, &doubleDefault);
}
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue) {
  return pPX->ExchangeProp(pszPropName, VT_BSTR, &strValue);
}
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue,
               LPCTSTR lpszDefault) {
  // A null default is the empty text, so that the default path stays taken.
  return pPX->ExchangeProp(pszPropName, VT_BSTR, &strValue, lpszDefault ? lpszDefault : L"");
}
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue,
               const CString& strDefault) {
  return pPX->ExchangeProp(pszPropName, VT_BSTR, &strValue, strDefault.GetString());
}
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, OLE_COLOR& clrValue) {
  static_assert(sizeof(OLE_COLOR) == sizeof(long));
  return pPX->ExchangeProp(pszPropName, VT_I4, &clrValue);
}
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, OLE_COLOR& clrValue,
              OLE_COLOR clrDefault) {
  return pPX->ExchangeProp(pszPropName, VT_I4, &clrValue, &clrDefault);
}

CResetPropExchange::CResetPropExchange() : CPropExchange(TRUE) {}

BOOL CResetPropExchange::ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault,
                                         BOOL) {
  dwVersionLoaded = dwVersionDefault;
  m_dwVersion = dwVersionDefault;
  return TRUE;
}

BOOL CResetPropExchange::ExchangeProp(LPCTSTR, VARTYPE vtProp, void* pvProp,
                                      const void* pvDefault) {
  if (!zel::mfc::propex::IsExchangeType(vtProp)) {
    NoteResult(E_INVALIDARG);
    return FALSE;
  }
  if (!pvDefault) return TRUE;
  try {
    zel::mfc::propex::CopyDefault(vtProp, pvProp, pvDefault);
  } catch (...) {
    NoteResult(zel::mfc::propex::CurrentExceptionResult());
    return FALSE;
  }
  return TRUE;
}

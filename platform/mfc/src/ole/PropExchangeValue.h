// Conversions between a property (the C++ type ExchangeProp points to) and a
// VARIANT, shared by the exchanges.
#pragma once

#include <windows.h>

#include <oleauto.h>

namespace zel::mfc::propex {

// One of the types ExchangeProp knows.
bool IsExchangeType(VARTYPE vtProp);

// *pVar (VT_EMPTY on entry) receives the value as a VARIANT of type vtProp.
HRESULT PropToVariant(VARTYPE vtProp, const void* pvProp, VARIANT* pVar);

// Stores var into the property, converted to vtProp first when its type
// differs. On failure the property is untouched.
HRESULT VariantToProp(VARTYPE vtProp, const VARIANT& var, void* pvProp);

// Copies the default into the property (an LPCTSTR for VT_BSTR).
void CopyDefault(VARTYPE vtProp, void* pvProp, const void* pvDefault);

// The HRESULT of the exception being handled (call inside a catch block).
HRESULT CurrentExceptionResult();

}  // namespace zel::mfc::propex
